// The rhyme of a verse: its last two letters, folded to lower case without accents.
#include "rima.h"

#include "utf8.h"

#include <cctype>

namespace Ostrana {

namespace {

// ISO 8859-1 letters U+00C0 to U+00FF without their accents; '.' where there is no letter.
constexpr std::string_view senzaAccenti =
    "aaaaaaaceeeeiiiidnooooo.ouuuuyts"
    "aaaaaaaceeeeiiiidnooooo.ouuuuyty";

char LetteraPiana(char32_t c)
{
    if (c < 0x80)
        return std::isalpha(static_cast<int>(c)) ? static_cast<char>(std::tolower(static_cast<int>(c)))
                                                 : '.';
    if (c >= 0xC0 && c <= 0xFF)
        return senzaAccenti[c - 0xC0];
    return '.';
}

} // namespace

std::string ChiaveRima(std::string_view verso)
{
    char penultima = '.', ultima = '.';
    for (std::size_t i = 0; i < verso.size();) {
        const char l = LetteraPiana(LeggiCarattere(verso, i));
        if (l != '.') {
            penultima = ultima;
            ultima = l;
        }
    }
    std::string chiave;
    for (const char c : {penultima, ultima})
        if (c != '.')
            chiave += c;
    return chiave;
}

} // namespace Ostrana
