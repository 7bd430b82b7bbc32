// Roman numerals, digit by digit, with one row of symbols per decimal place.
#include "core/testo/numero_romano.h"

#include <array>
#include <stdexcept>

namespace orvanta::core {

namespace {

struct Simboli {
    char uno, cinque, dieci;
};

// Indexed by the number of digits left, units first.
constexpr std::array<Simboli, 4> simboli{{
    {'I', 'V', 'X'},
    {'X', 'L', 'C'},
    {'C', 'D', 'M'},
    {'M', 'Q', 'H'},
}};

} // namespace

std::string NumeroRomano(int n)
{
    if (n < 0 || n > 9999)
        throw std::out_of_range("NumeroRomano: " + std::to_string(n) + " is outside 0 to 9999");
    const std::string cifre = n == 0 ? std::string() : std::to_string(n);
    std::string romano;
    for (std::size_t i = 0; i < cifre.size(); ++i) {
        const Simboli& s = simboli[cifre.size() - i - 1];
        const int d = cifre[i] - '0';
        if (d == 9) {
            romano += s.uno;
            romano += s.dieci;
        } else if (d == 4) {
            romano += s.uno;
            romano += s.cinque;
        } else {
            if (d >= 5)
                romano += s.cinque;
            romano.append(static_cast<std::size_t>(d % 5), s.uno);
        }
    }
    return romano;
}

} // namespace orvanta::core
