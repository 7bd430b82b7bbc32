// Canto headings and book-name lines, read by scanners that look at each byte a bounded
// number of times, so that any line, however long, costs time in proportion to it.
#include "core/importa/intestazioni.h"

#include "core/testo/cantiche.h"
#include "core/testo/numero_romano.h"

#include <array>
#include <cctype>
#include <string>

namespace orvanta::core {

namespace {

// Highest canto number any book has. Every number reader below returns 0 above it, so a heading
// such as "Canto XXXV" or "Canto 35" is not read as a heading.
constexpr int CantiMassimiPerLibro = 34;

// Ordinal words, canto 1 to 34, in the forms of today's editions.
constexpr std::array<std::string_view, CantiMassimiPerLibro> ordinali{"primo",
                                                                      "secondo",
                                                                      "terzo",
                                                                      "quarto",
                                                                      "quinto",
                                                                      "sesto",
                                                                      "settimo",
                                                                      "ottavo",
                                                                      "nono",
                                                                      "decimo",
                                                                      "undicesimo",
                                                                      "dodicesimo",
                                                                      "tredicesimo",
                                                                      "quattordicesimo",
                                                                      "quindicesimo",
                                                                      "sedicesimo",
                                                                      "diciassettesimo",
                                                                      "diciottesimo",
                                                                      "diciannovesimo",
                                                                      "ventesimo",
                                                                      "ventunesimo",
                                                                      "ventiduesimo",
                                                                      "ventitreesimo",
                                                                      "ventiquattresimo",
                                                                      "venticinquesimo",
                                                                      "ventiseiesimo",
                                                                      "ventisettesimo",
                                                                      "ventottesimo",
                                                                      "ventinovesimo",
                                                                      "trentesimo",
                                                                      "trentunesimo",
                                                                      "trentaduesimo",
                                                                      "trentatreesimo",
                                                                      "trentaquattresimo"};

// Older forms of the same words.
struct Ordinale {
    std::string_view parola;
    int valore;
};
// Checked only after the modern list fails. Each old form maps straight to its value, because
// neither splits into a tens word and a unit word.
constexpr std::array<Ordinale, 2> ordinaliAntichi{{{"undecimo", 11}, {"duodecimo", 12}}};

// Older editions also compose the ordinal from the tens and the unit: "decimoquarto",
// "vigesimo primo", "decimottavo".
constexpr std::array<Ordinale, 5> decine{
    {{"decimo", 10}, {"ventesimo", 20}, {"vigesimo", 20}, {"trentesimo", 30}, {"trigesimo", 30}}};

// Only ASCII space and tab count here. The trimmers treat the no-break space separately, as its
// two UTF-8 bytes C2 A0.
bool Spazio(char c)
{
    return c == ' ' || c == '\t';
}

// OR-ing each byte with 0x20 turns ASCII capitals into lower case, so "CANTO", "Canto" and "canto"
// all match "canto". The length test comes first so that s[i] stays in range.
bool IniziaCon(std::string_view s, std::string_view prefisso)
{
    if (s.size() < prefisso.size())
        return false;
    // ASCII letters only: the words compared are plain Italian.
    for (std::size_t i = 0; i < prefisso.size(); ++i)
        if ((s[i] | 0x20) != (prefisso[i] | 0x20))
            return false;
    return true;
}

// Looks only at the first nine modern ordinals ("primo" to "nono") and returns 0 when the word is
// not one of them.
int Unita(std::string_view parola)
{
    for (int n = 1; n <= 9; ++n)
        if (parola == ordinali[static_cast<std::size_t>(n - 1)])
            return n;
    return 0;
}

// Letters are lower-cased and spaces and hyphens dropped, so "Vigesimo primo" and "vigesimo-primo"
// both become "vigesimoprimo". Any other byte, such as a digit or a dot, makes the whole text fail
// with 0.
int NumeroOrdinale(std::string_view testo)
{
    std::string parola;
    for (const char c : testo) {
        if (std::isalpha(static_cast<unsigned char>(c)))
            parola += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (c != ' ' && c != '-')
            return 0;
    }
    for (std::size_t n = 0; n < ordinali.size(); ++n)
        if (parola == ordinali[n])
            return static_cast<int>(n + 1);
    for (const auto& o : ordinaliAntichi)
        if (parola == o.parola)
            return o.valore;
    for (const auto& d : decine) {
        // The tens word is matched without its final "o". For "decimottavo": the prefix "decim"
        // matches and resto is "ottavo". Dropping the "o" gives "ttavo", which is no unit, so the
        // retry on "ottavo" gives 8, and the result is 18. For "decimoquarto", dropping the "o"
        // leaves "quarto", so the result is 14.
        if (!parola.starts_with(d.parola.substr(0, d.parola.size() - 1)))
            continue;
        const std::string_view resto = std::string_view(parola).substr(d.parola.size() - 1);
        // The tens keep their final "o" before a consonant and lose it before "ottavo".
        int u = resto.starts_with("o") ? Unita(resto.substr(1)) : 0;
        if (u == 0)
            u = Unita(resto);
        // The first tens word that yields a unit decides the result. A sum above 34, such as
        // "trigesimo quinto" (35), gives 0 rather than trying another tens word.
        if (u > 0)
            return d.valore + u <= CantiMassimiPerLibro ? d.valore + u : 0;
    }
    return 0;
}

// Upper-cases the text and compares it with NumeroRomano(n) for n from 1 to 34. Only the exact
// forms that function produces are accepted. Texts longer than 8 bytes are turned down before any
// copy is made.
int NumeroRomanoLetto(std::string_view testo)
{
    if (testo.empty() || testo.size() > 8)
        return 0;
    std::string maiuscolo;
    for (const char c : testo)
        maiuscolo += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int n = 1; n <= CantiMassimiPerLibro; ++n)
        if (NumeroRomano(n) == maiuscolo)
            return n;
    return 0;
}

int NumeroInCifre(std::string_view testo)
{
    // Allows at most two digits, so "07" gives 7 and "100" gives 0. "0" also gives 0, the same
    // value as a failure.
    const int n = NumeroDecimale(testo, 2);
    return n <= CantiMassimiPerLibro ? n : 0;
}

// The book whose name starts the text (followed by no letter), or -1; `lunghezza` gets the
// name's length.
int LibroIniziale(std::string_view testo, std::size_t& lunghezza)
{
    // Books are tried in Cantiche order and the first one that fits wins. A name directly followed
    // by an ASCII letter is not taken, so a longer word that merely begins with a book's name is
    // not read as that book.
    for (std::size_t i = 0; i < Cantiche.size(); ++i) {
        const std::string_view nome = Cantiche[i].nome;
        if (IniziaCon(testo, nome) &&
            (testo.size() == nome.size() ||
             !std::isalpha(static_cast<unsigned char>(testo[nome.size()])))) {
            lunghezza = nome.size();
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

// Only ASCII digits are accepted, and leading zeros are allowed. The small digit limit keeps n far
// inside int. Empty text, text that is too long, or any other byte gives 0.
int NumeroDecimale(std::string_view s, std::size_t cifre)
{
    if (s.empty() || s.size() > cifre)
        return 0;
    int n = 0;
    for (const char c : s) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::string_view SenzaSpaziFinali(std::string_view riga)
{
    // Each pass removes one space, one tab or one two-byte no-break space. A mixed run such as "
    // \xC2\xA0\t" therefore goes entirely. Every pass shortens the view, so the loop ends.
    for (;;) {
        if (!riga.empty() && Spazio(riga.back()))
            riga.remove_suffix(1);
        else if (riga.ends_with("\xC2\xA0"))
            riga.remove_suffix(2);
        else
            return riga;
    }
}

std::string_view SenzaSpaziAgliEstremi(std::string_view riga)
{
    // Trims the front the same way, then hands the rest to SenzaSpaziFinali for the end.
    for (;;) {
        if (!riga.empty() && Spazio(riga.front()))
            riga.remove_prefix(1);
        else if (riga.starts_with("\xC2\xA0"))
            riga.remove_prefix(2);
        else
            return SenzaSpaziFinali(riga);
    }
}

std::optional<Intestazione> LeggiIntestazione(std::string_view riga)
{
    std::string_view resto = SenzaSpaziAgliEstremi(riga);
    std::size_t lunghezza = 0;
    // The book prefix is optional. Without one, libro stays -1 and the Intestazione returned
    // carries that -1.
    const int libro = LibroIniziale(resto, lunghezza);
    if (libro >= 0) {
        resto.remove_prefix(lunghezza);
        // Between the book and "Canto": a few marks such as " - ", ": ", ", " or " • ".
        std::size_t segni = 0;
        // Up to 8 non-alphanumeric bytes may stand between the book and "canto". In "Inferno -
        // Canto I" that is the 3 bytes of " - ". The UTF-8 bullet in " • " takes 5 bytes. Reaching
        // 9 bytes rejects the line.
        while (segni < resto.size() && segni <= 8 &&
               !std::isalnum(static_cast<unsigned char>(resto[segni])))
            ++segni;
        if (segni > 8)
            return std::nullopt;
        resto.remove_prefix(segni);
    }
    // "canto" must be followed by a space or tab. A bare "Canto", a longer word, or a no-break
    // space after it fails. The size test keeps resto[5] in range.
    if (!IniziaCon(resto, "canto") || resto.size() == 5 || !Spazio(resto[5]))
        return std::nullopt;
    resto = SenzaSpaziAgliEstremi(resto.substr(5));
    // One final "." or ":" is dropped, so "Canto primo." reads "primo".
    if (!resto.empty() && (resto.back() == '.' || resto.back() == ':'))
        resto = SenzaSpaziAgliEstremi(resto.substr(0, resto.size() - 1));
    if (resto.size() > 40)
        return std::nullopt;
    // Tried in order: digits, then Roman numerals, then ordinal words. Each returns 0 on failure.
    // For "Canto I": the digit reader gives 0 and the Roman reader gives 1.
    int numero = NumeroInCifre(resto);
    if (numero == 0)
        numero = NumeroRomanoLetto(resto);
    if (numero == 0)
        numero = NumeroOrdinale(resto);
    if (numero == 0)
        return std::nullopt;
    return Intestazione{libro, numero};
}

int SoloNomeLibro(std::string_view riga)
{
    std::string_view testo = SenzaSpaziAgliEstremi(riga);
    // Only one final dot is dropped. The book's name must then fill the whole text, so anything
    // after it gives -1.
    if (!testo.empty() && testo.back() == '.')
        testo.remove_suffix(1);
    std::size_t lunghezza = 0;
    const int libro = LibroIniziale(testo, lunghezza);
    return libro >= 0 && lunghezza == testo.size() ? libro : -1;
}

} // namespace orvanta::core
