// Roman numerals for canto numbers in prompts, headings and the clipboard header.
#pragma once

#include <string>

namespace orvanta::core {

// n from 0 to 9999 (0 gives the empty string; from 4000 on the letters "Q" and "H" stand
// for five and ten thousand). Throws std::out_of_range outside that range.
std::string NumeroRomano(int n);

} // namespace orvanta::core
