// How a search compares characters: in capitals, as the program upper-cases them, and on
// request without accents; what a letter is, so that a hit can be held to whole words.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace orvanta::core {

// The two ways a search can forgive: "Ignora accenti" and "Parola intera".
struct OpzioniRicerca {
    bool senzaAccenti = false; // à á â ä ... match their base letter
    bool parolaIntera = false; // a hit must not cut a word
    bool operator==(const OpzioniRicerca&) const = default;
};

// The key a character is compared by: its capital (the letters of ISO 8859-1, which is
// all the poem uses; ÿ becomes Ÿ and µ the Greek capital mu, as a locale upper-casing
// gives them) and, without accents, the capital of its base letter ("é" and "E" both E).
char32_t Piega(char32_t c, bool senzaAccenti);

// The same key for each byte of an ISO 8859-1 text, as a byte: ÿ and µ, whose capitals
// lie outside the set, stand for themselves, since no other byte shares their capital.
using TabellaPiegatura = std::array<unsigned char, 256>;
const TabellaPiegatura& Piegatura(bool senzaAccenti);

// The searched text (UTF-8) as the bytes of Piegatura; no value when it holds a
// character that no ISO 8859-1 byte folds to, so that it can match nothing in the poem.
std::optional<std::string> PiegaCercato(std::string_view utf8, bool senzaAccenti);

// A letter of ISO 8859-1 (A-Z, a-z, À-ÿ but × and ÷), or Ÿ, the key of ÿ. Words are runs
// of letters: an apostrophe, a blank or any other character ends them. Keys of letters
// are letters and keys of the rest are not, so the test works on keys as on the text.
constexpr bool Lettera(char32_t c)
{
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
           (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7) || c == 0x178;
}

// The small letter of an ISO 8859-1 byte (capitals A-Z and À-Þ); other bytes unchanged.
constexpr unsigned char Minuscola(unsigned char b)
{
    return (b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)
               ? static_cast<unsigned char>(b + 0x20)
               : b;
}

// First occurrence of `cercato` in `testo` from `da`, both already folded; with
// `parolaIntera` only one that cuts no word in two: no letter right before a hit that
// begins with a letter, none right after one that ends with a letter ("ch'" is whole
// in "ch'a", "amor" in "l'amor,"). Lines
// are short and the first letter of a word common, so each place is tried by its first
// and last character before the rest, without a call per candidate.
template <class Carattere>
std::size_t TrovaPiegato(std::basic_string_view<Carattere> testo,
                         std::basic_string_view<Carattere> cercato, std::size_t da,
                         bool parolaIntera)
{
    using Testo = std::basic_string_view<Carattere>;
    const std::size_t m = cercato.size();
    if (m == 0 || da > testo.size() || testo.size() - da < m)
        return Testo::npos;
    const auto lettera = [](Carattere c) {
        return Lettera(static_cast<std::make_unsigned_t<Carattere>>(c));
    };
    const Carattere primo = cercato[0], ultimo = cercato[m - 1];
    for (std::size_t p = da; p + m <= testo.size(); ++p) {
        const std::size_t fine = p + m;
        if (testo[p] != primo || testo[fine - 1] != ultimo ||
            testo.substr(p + 1, m - 1) != cercato.substr(1))
            continue;
        const bool tagliaPrima = p > 0 && lettera(testo[p - 1]) && lettera(testo[p]);
        const bool tagliaDopo =
            fine < testo.size() && lettera(testo[fine]) && lettera(testo[fine - 1]);
        if (!parolaIntera || (!tagliaPrima && !tagliaDopo))
            return p;
    }
    return Testo::npos;
}

} // namespace orvanta::core
