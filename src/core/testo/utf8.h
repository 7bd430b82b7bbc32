// UTF-8, the program's string encoding: checking it, reading it a character at a time or
// as code points, and writing code points back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvanta::core {

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool Utf8Valido(std::string_view s);

// Where the first byte that starts no well-formed character is; npos when there is none.
std::size_t PrimoByteNonValido(std::string_view s);

// The character at s[i], moving i past it; a byte that starts no well-formed character
// is taken alone, as the character of the same value (the importer reads stray Latin-1
// bytes that way).
char32_t LeggiCarattere(std::string_view s, std::size_t& i);

// The code points of a UTF-8 text, appended to `out` (cleared first); a byte that starts
// no well-formed character becomes U+FFFD, which matches nothing of the poem.
void CodiciUtf8(std::string_view utf8, std::u32string& out);

void AggiungiUtf8(std::string& s, char32_t c);

// Code points as UTF-8.
std::string Utf8(std::u32string_view codici);

// Characters (not bytes) in s.
std::size_t Caratteri(std::string_view s);

} // namespace orvanta::core
