// Reading citations: book, canto, verse, each with the forms readers use.
#include "core/testo/citazioni.h"

#include "core/testo/cantiche.h"
#include "core/testo/numero_romano.h"

#include <algorithm>
#include <array>

namespace orvanta::core {

namespace {

struct NomiLibro {
    std::string_view sigla; // the two-letter Italian abbreviation
    std::string_view breve; // the short reference's name
    std::string_view conArticolo;
    std::string_view preposizione; // "of" the book, for the messages
};

constexpr std::array<NomiLibro, 3> nomi{{
    {"if", "Inf.", "L'Inferno", "dell'Inferno"},
    {"pg", "Purg.", "Il Purgatorio", "del Purgatorio"},
    {"pd", "Par.", "Il Paradiso", "del Paradiso"},
}};

const std::string esempio = " (per esempio \xC2\xAB"
                            "Inf. V 100\xC2\xBB o \xC2\xAB"
                            "Pd 33.145\xC2\xBB)";

constexpr bool Spazio(char c)
{
    return c == ' ' || c == '\t';
}
constexpr bool Cifra(char c)
{
    return c >= '0' && c <= '9';
}
constexpr bool LetteraAscii(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr char Piccola(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c;
}
constexpr char Grande(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c;
}

// The book a word names, or -1.
int Libro(std::string_view parola)
{
    std::string piccola;
    for (const char c : parola)
        piccola += Piccola(c);
    for (std::size_t i = 0; i < nomi.size(); ++i) {
        std::string nome;
        for (const char c : Cantiche[i].nome)
            nome += Piccola(c);
        if (piccola == nomi[i].sigla || (piccola.size() >= 3 && nome.starts_with(piccola)))
            return static_cast<int>(i);
    }
    return -1;
}

// Past any canto or verse of the poem: where Decimale stops counting.
constexpr int Fuori = 1'000'000;

// A decimal numeral; values past any canto or verse are held at a bound, so that they
// read as numbers that do not exist rather than overflow.
int Decimale(std::string_view cifre)
{
    int n = 0;
    for (const char c : cifre)
        n = std::min(n * 10 + (c - '0'), Fuori);
    return n;
}

// A Roman numeral in its one proper spelling (NumeroRomano's), any case; 0 otherwise.
int Romano(std::string_view lettere)
{
    constexpr std::string_view simboli = "IVXLCDM";
    constexpr std::array<int, 7> valori{1, 5, 10, 50, 100, 500, 1000};
    std::string grande;
    int n = 0;
    for (std::size_t i = 0; i < lettere.size(); ++i) {
        const auto s = simboli.find(Grande(lettere[i]));
        if (s == std::string_view::npos || lettere.size() > 15)
            return 0;
        const auto dopo =
            i + 1 < lettere.size() ? simboli.find(Grande(lettere[i + 1])) : std::string_view::npos;
        n += dopo != std::string_view::npos && dopo > s ? -valori[s] : valori[s];
        grande += Grande(lettere[i]);
    }
    return n > 0 && n < 4000 && NumeroRomano(n) == grande ? n : 0;
}

LetturaCitazione NonSiLegge(std::string motivo)
{
    return {EsitoCitazione::NonSiLegge, {}, std::move(motivo) + esempio};
}

// The part of `testo` from `da` while `tiene` holds.
template <class Tiene>
std::string_view Tratto(std::string_view testo, std::size_t& da, Tiene tiene)
{
    const std::size_t inizio = da;
    while (da < testo.size() && tiene(testo[da]))
        ++da;
    return testo.substr(inizio, da - inizio);
}

std::string Tra(std::string_view testo)
{
    return "\xC2\xAB" + std::string(testo) + "\xC2\xBB";
}

// The text with each no-break space (U+00A0, U+202F, which a pasted citation may hold)
// as a plain blank.
std::string SpaziSemplici(std::string_view testo)
{
    std::string semplice(testo);
    for (const std::string_view insecabile : {"\xC2\xA0", "\xE2\x80\xAF"})
        for (std::size_t at; (at = semplice.find(insecabile)) != std::string::npos;)
            semplice.replace(at, insecabile.size(), " ");
    return semplice;
}

} // namespace

LetturaCitazione LeggiCitazione(std::string_view originale)
{
    const std::string semplice = SpaziSemplici(originale);
    std::string_view testo = semplice;
    while (!testo.empty() && Spazio(testo.front()))
        testo.remove_prefix(1);
    while (!testo.empty() && Spazio(testo.back()))
        testo.remove_suffix(1);
    std::size_t i = 0;
    const std::string_view parolaLibro = Tratto(testo, i, LetteraAscii);
    if (parolaLibro.empty())
        return NonSiLegge(testo.empty() ? "Scrivi un riferimento" : "Manca la cantica");
    const int libro = Libro(parolaLibro);
    if (libro < 0)
        return NonSiLegge("Cantica sconosciuta: " + Tra(parolaLibro));
    if (i < testo.size() && testo[i] == '.')
        ++i;
    Tratto(testo, i, [](char c) { return Spazio(c) || c == ','; });

    std::string_view numero = Tratto(testo, i, Cifra);
    int canto = Decimale(numero);
    if (numero.empty()) {
        numero = Tratto(testo, i, LetteraAscii);
        if (numero.empty() && i < testo.size())
            return NonSiLegge("Dopo la cantica viene il numero del canto, non " +
                              Tra(Tratto(testo, i, [](char c) {
                                  return !Spazio(c) && !Cifra(c) && !LetteraAscii(c);
                              })));
        if (numero.empty())
            return NonSiLegge("Manca il numero del canto");
        canto = Romano(numero);
        if (canto == 0)
            return NonSiLegge("Numero del canto non valido: " + Tra(numero));
    }

    // The verse, after one separator (a blank run, or a comma, full stop or colon with
    // blanks around it); the same separator alone at the end is only punctuation.
    std::optional<int> verso;
    const std::size_t primaDelSeparatore = i;
    Tratto(testo, i, Spazio);
    if (i < testo.size() && (testo[i] == ',' || testo[i] == '.' || testo[i] == ':')) {
        ++i;
        Tratto(testo, i, Spazio);
    }
    std::string_view cifre;
    if (i < testo.size()) {
        const std::size_t inizioVerso = i;
        cifre = Tratto(testo, i, Cifra);
        if (cifre.empty() || inizioVerso == primaDelSeparatore)
            return NonSiLegge("Testo in pi\xC3\xB9: " + Tra(testo.substr(inizioVerso)));
        if (i < testo.size()) {
            std::size_t dopo = i;
            Tratto(testo, dopo, Spazio);
            return NonSiLegge("Testo in pi\xC3\xB9 dopo il verso " + std::string(cifre) + ": " +
                              Tra(testo.substr(dopo)));
        }
        verso = Decimale(cifre);
    }

    LetturaCitazione lettura{EsitoCitazione::Valida, {libro, canto, verso}, {}};
    const Cantica& cantica = Cantiche[static_cast<std::size_t>(libro)];
    if (canto < 1 || canto > cantica.canti) {
        lettura.esito = EsitoCitazione::NonEsiste;
        lettura.motivo = std::string(nomi[static_cast<std::size_t>(libro)].conArticolo) + " ha " +
                         std::to_string(cantica.canti) + " canti: il canto " + std::string(numero) +
                         " non esiste";
    } else if (verso == 0) {
        lettura.esito = EsitoCitazione::NonEsiste;
        lettura.motivo = "I versi si contano da 1: il verso 0 non esiste";
    } else if (verso == Fuori) {
        // Named as typed: the bound is no number the reader wrote.
        lettura.esito = EsitoCitazione::NonEsiste;
        lettura.motivo =
            "Nessun canto ha tanti versi: il verso " + std::string(cifre) + " non esiste";
    }
    return lettura;
}

void VerificaVerso(LetturaCitazione& lettura, int versiNelCanto)
{
    const Citazione& c = lettura.citazione;
    if (lettura.esito != EsitoCitazione::Valida || !c.verso || *c.verso <= versiNelCanto)
        return;
    lettura.esito = EsitoCitazione::NonEsiste;
    lettura.motivo = "Il canto " + NumeroRomano(c.canto) + " " +
                     std::string(nomi[static_cast<std::size_t>(c.libro)].preposizione) + " ha " +
                     std::to_string(versiNelCanto) + " versi: il verso " +
                     std::to_string(*c.verso) + " non esiste";
}

std::string RiferimentoBreve(int g, std::optional<int> verso)
{
    const Riferimento r = RiferimentoCanto(g);
    std::string riferimento =
        std::string(nomi[static_cast<std::size_t>(r.libro)].breve) + " " + std::to_string(r.canto);
    if (verso)
        riferimento += " " + std::to_string(*verso);
    return riferimento;
}

} // namespace orvanta::core
