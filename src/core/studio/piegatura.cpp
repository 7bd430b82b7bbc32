// Character keys for the searches: capitals, and base letters when accents are ignored.
#include "core/studio/piegatura.h"

#include "core/testo/utf8.h"

namespace orvanta::core {

namespace {

// The base letter of each capital from À (0xC0) to Þ (0xDE); letters that are not a base
// letter with a mark (Æ, Ð, Þ) and the sign × stand for themselves.
constexpr std::u32string_view basiMaiuscole =
    U"AAAAAA\u00C6CEEEEIIII\u00D0NOOOOO\u00D7OUUUUY\u00DE";

constexpr char32_t Maiuscola(char32_t c)
{
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 0x20;
    if (c == 0xFF) // y with diaeresis: its capital lies outside the set
        return 0x178;
    if (c == 0xB5) // micro sign: the Greek capital mu, as a locale upper-casing gives it
        return 0x39C;
    return c;
}

constexpr char32_t Base(char32_t c)
{
    if (c >= 0xC0 && c < 0xC0 + basiMaiuscole.size())
        return basiMaiuscole[c - 0xC0];
    return c == 0x178 ? U'Y' : c;
}

constexpr TabellaPiegatura Tabella(bool senzaAccenti)
{
    TabellaPiegatura t{};
    for (char32_t b = 0; b < 256; ++b) {
        const char32_t k = senzaAccenti ? Base(Maiuscola(b)) : Maiuscola(b);
        t[b] = static_cast<unsigned char>(k < 256 ? k : b);
    }
    return t;
}

constexpr TabellaPiegatura conAccenti = Tabella(false);
constexpr TabellaPiegatura senzaAccentiTab = Tabella(true);

} // namespace

char32_t Piega(char32_t c, bool senzaAccenti)
{
    return senzaAccenti ? Base(Maiuscola(c)) : Maiuscola(c);
}

const TabellaPiegatura& Piegatura(bool senzaAccenti)
{
    return senzaAccenti ? senzaAccentiTab : conAccenti;
}

std::optional<std::string> PiegaCercato(std::string_view utf8, bool senzaAccenti)
{
    std::u32string codici;
    CodiciUtf8(utf8, codici);
    std::string byte;
    byte.reserve(codici.size());
    for (const char32_t c : codici) {
        const char32_t k = Piega(c, senzaAccenti);
        // Keys are their own keys, so a key inside the set is the byte that stands for it.
        if (k < 256)
            byte += static_cast<char>(k);
        else if (k == Piega(0xFF, senzaAccenti))
            byte += '\xFF';
        else if (k == Piega(0xB5, senzaAccenti))
            byte += '\xB5';
        else
            return std::nullopt;
    }
    return byte;
}

} // namespace orvanta::core
