// The rhyme of a verse: its last two letters, folded to lower case without accents,
// read from the end of the line.
#include "core/studio/rima.h"

#include "core/testo/utf8.h"

namespace orvanta::core {

namespace {

// ISO 8859-1 letters U+00C0 to U+00FF without their accents; '.' where there is no letter.
constexpr std::string_view senzaAccenti = "aaaaaaaceeeeiiiidnooooo.ouuuuyts"
                                          "aaaaaaaceeeeiiiidnooooo.ouuuuyty";

char LetteraPiana(char32_t c)
{
    if (c < 0x80) {
        const char minuscola = static_cast<char>(c | 0x20);
        return minuscola >= 'a' && minuscola <= 'z' ? minuscola : '.';
    }
    if (c >= 0xC0 && c <= 0xFF)
        return senzaAccenti[c - 0xC0];
    return '.';
}

} // namespace

std::uint16_t ChiaveRima(std::string_view verso)
{
    std::uint16_t chiave = 0;
    int lettere = 0;
    for (std::size_t fine = verso.size(); fine > 0 && lettere < 2;) {
        // Back to the first byte of the character that ends at `fine`; a byte that starts
        // no well-formed character there counts alone.
        std::size_t inizio = fine - 1;
        while (inizio > 0 && fine - inizio < 4 &&
               (static_cast<unsigned char>(verso[inizio]) & 0xC0) == 0x80)
            --inizio;
        std::size_t dopo = inizio;
        char32_t c = LeggiCarattere(verso, dopo);
        if (dopo != fine) {
            inizio = fine - 1;
            c = static_cast<unsigned char>(verso[inizio]);
        }
        if (const char l = LetteraPiana(c); l != '.')
            chiave = static_cast<std::uint16_t>(chiave | static_cast<unsigned char>(l)
                                                             << (8 * lettere++));
        fine = inizio;
    }
    return lettere == 2 ? chiave : 0;
}

} // namespace orvanta::core
