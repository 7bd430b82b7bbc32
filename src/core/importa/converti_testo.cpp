// Conversion of an edition of the poem into the program's format: the edition's lines
// (from a plain text, a web page or an e-book), the cantos found among them, and each
// verse checked and written in ISO 8859-1.
#include "core/importa/edizione.h"
#include "core/importa/importa.h"
#include "core/testo/utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace orvanta::core {

// The message gets a "riga N: " prefix only when r is positive; 0 stands for the whole file, so
// the reason is shown alone, while riga keeps r either way.
ErroreImportazione::ErroreImportazione(int r, const std::string& motivo)
    : std::runtime_error(r > 0 ? "riga " + std::to_string(r) + ": " + motivo : motivo), riga(r)
{
}

namespace {

// Counted in output bytes of ISO 8859-1, after substitutions, so a "…" in a verse counts as three.
constexpr std::size_t LunghezzaMassimaVerso = 60;

// Typographic characters that editions use and ISO 8859-1 lacks, with their plain forms.
struct Sostituzione {
    char32_t carattere;
    std::string_view semplice;
};
// These are the only characters above U+00FF a verse may hold; AggiungiVerso refuses any other.
constexpr std::array<Sostituzione, 16> sostituzioni{{
    {0x2018, "'"},
    {0x2019, "'"},
    {0x201A, "'"},
    {0x201B, "'"},
    {0x2032, "'"},
    {0x201C, "\""},
    {0x201D, "\""},
    {0x201E, "\""},
    {0x201F, "\""},
    {0x2033, "\""},
    {0x2010, "-"},
    {0x2011, "-"},
    {0x2012, "-"},
    {0x2013, "-"},
    {0x2014, "-"},
    {0x2026, "..."},
}};

// "U+0092".
std::string CodiceUnicode(char32_t c)
{
    char codice[16];
    std::snprintf(codice, sizeof codice, "U+%04X", static_cast<unsigned>(c));
    return codice;
}

bool Stampabile(unsigned char b)
{
    return b >= 0x20 && b < 0x7F;
}

// Appends one verse in ISO 8859-1, checked; `numero` is its line in the edition.
void AggiungiVerso(std::string& testo, std::string_view verso, int numero)
{
    const std::size_t inizio = testo.size();
    // Runs of printable ASCII are copied with one append; a character is decoded only at a byte
    // outside 0x20–0x7E.
    for (std::size_t i = 0; i < verso.size();) {
        std::size_t j = i;
        while (j < verso.size() && Stampabile(static_cast<unsigned char>(verso[j])))
            ++j;
        testo.append(verso.substr(i, j - i));
        if (j == verso.size())
            break;
        i = j;
        // LeggiCarattere moves i past the character; CarattereDelTesto maps 0x80–0x9F through
        // Windows-1252 and throws on control characters, tabs included.
        const char32_t c = CarattereDelTesto(LeggiCarattere(verso, i), numero);
        // Up to U+00FF a code point is its own ISO 8859-1 byte, so U+00E8 "è" is written as byte
        // 0xE8.
        if (c < 0x100) {
            testo += static_cast<char>(c);
            continue;
        }
        const auto s = std::find_if(sostituzioni.begin(), sostituzioni.end(),
                                    [c](const Sostituzione& x) { return x.carattere == c; });
        if (s == sostituzioni.end())
            throw ErroreImportazione(numero, "carattere fuori dall'alfabeto ISO 8859-1");
        testo += s->semplice;
    }
    // The length is what this call appended since inizio: 58 characters and one "…" make 61 and
    // throw.
    if (const std::size_t lunghezza = testo.size() - inizio; lunghezza > LunghezzaMassimaVerso)
        throw ErroreImportazione(numero, "il verso ha " + std::to_string(lunghezza) +
                                             " caratteri, più dei 60 ammessi");
    // Each verse ends with CR LF, whatever line ends the edition used.
    testo += "\r\n";
}

bool PaginaWeb(std::string_view byte)
{
    if (byte.starts_with("\xEF\xBB\xBF"))
        byte.remove_prefix(3);
    const auto primo = byte.find_first_not_of(" \t\r\n");
    // Only text whose first non-blank byte is "<" can be a page; up to 1024 bytes from there are
    // lowercased and searched for an html, doctype or body tag.
    if (primo == std::string_view::npos || byte[primo] != '<')
        return false;
    std::string inizio(byte.substr(primo, 1024));
    for (char& c : inizio)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return inizio.find("<html") != std::string::npos ||
           inizio.find("<!doctype html") != std::string::npos ||
           inizio.find("<body") != std::string::npos;
}

} // namespace

char32_t CarattereDelTesto(char32_t c, int numero)
{
    // A code point in 0x80–0x9F is read as a Windows-1252 byte: U+0092 becomes U+2019; the five
    // unassigned ones stay controls and are refused below.
    if (c >= 0x80 && c < 0xA0)
        c = CarattereWindows1252(static_cast<unsigned char>(c));
    if (c < 0x20 || (c >= 0x7F && c < 0xA0))
        throw ErroreImportazione(numero, "la riga contiene un carattere di controllo (" +
                                             CodiceUnicode(c) + ")");
    return c;
}

std::vector<Riga> RigheEdizione(std::string_view byte)
{
    // "PK\x03\x04" opens a ZIP archive, which an EPUB is; after it a web page is tried, and
    // anything else is read as plain text.
    if (byte.starts_with("PK\x03\x04"))
        return RigheEpub(byte);
    if (PaginaWeb(byte))
        return RigheHtml(byte);
    return RigheTesto(byte);
}

std::string ConvertiTesto(std::string_view byte, std::vector<Scarto>* scarti)
{
    Poema poema = TrovaCanti(RigheEdizione(byte));
    // The output opens with CR LF, puts one more CR LF between cantos, and ends with two CR LF and
    // a NUL byte kept inside the string.
    std::string testo = "\r\n";
    testo.reserve(byte.size());
    for (std::size_t c = 0; c < poema.canti.size(); ++c) {
        if (c > 0)
            testo += "\r\n";
        const CantoTrovato& canto = poema.canti[c];
        for (std::size_t v = 0; v < canto.versi.size(); ++v)
            AggiungiVerso(testo, canto.versi[v], canto.righe[v]);
    }
    testo += "\r\n\r\n";
    testo += '\0';
    // scarti may be null, and then the left-out parts are dropped.
    if (scarti)
        *scarti = std::move(poema.scarti);
    return testo;
}

} // namespace orvanta::core
