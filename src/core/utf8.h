// Small UTF-8 helpers of the importer, which works on UTF-8 text until it writes the
// poem in ISO 8859-1.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvanta::core {

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool Utf8Valido(std::string_view s);

// The character at s[i], moving i past it; a byte that starts no well-formed character
// is taken alone, as the character of the same value.
char32_t LeggiCarattere(std::string_view s, std::size_t& i);

void AggiungiUtf8(std::string& s, char32_t c);

// Characters (not bytes) in s.
std::size_t Caratteri(std::string_view s);

} // namespace orvanta::core
