// UTF-8, the program's string encoding, as code points and back.
#pragma once

#include <string>
#include <string_view>

namespace orvanta::core {

// The code points of a UTF-8 text, appended to `out` (cleared first); a malformed byte
// becomes U+FFFD, which matches nothing of the poem.
void CodiciUtf8(std::string_view utf8, std::u32string& out);

// Code points as UTF-8.
std::string Utf8(std::u32string_view codici);

} // namespace orvanta::core
