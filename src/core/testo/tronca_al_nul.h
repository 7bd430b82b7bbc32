// Text up to its first NUL: what a text control shows of a string that carries NUL
// characters (the biography file and the old start-up value both end with some).
#pragma once

#include <string_view>

namespace orvanta::core {

// The part before the first NUL character, or the whole text when it has none.
constexpr std::string_view TroncaAlNul(std::string_view testo)
{
    return testo.substr(0, testo.find('\0'));
}

} // namespace orvanta::core
