// ISO 8859-1 <-> UTF-8: the poem and biography files are single-byte text, the program's
// strings are UTF-8, so every character must cross unchanged both ways.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanta::core {

// Every byte is a character of ISO 8859-1, so decoding cannot fail.
std::string DaLatin1(std::string_view latin1);

// The same, appended to `utf8`.
void AggiungiDaLatin1(std::string& utf8, std::string_view latin1);

// Empty optional when the text holds a character outside ISO 8859-1 or is not UTF-8.
std::optional<std::string> ALatin1(std::string_view utf8);

} // namespace orvanta::core
