// Conversion of a user's poem text into the program's format. A canto is opened by a heading line ("Canto" and a Roman
// numeral, optionally after the book's name) when the text has headings, otherwise by a
// run of empty lines; lines holding only a book name are never verses.
#include "importa.h"

#include "cantiche.h"
#include "latin1.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <regex>
#include <vector>

namespace orvanta::core {

// The message starts with the 1-based input line, which is also kept in riga.
ErroreImportazione::ErroreImportazione(int r, const std::string& motivo)
    : std::runtime_error("riga " + std::to_string(r) + ": " + motivo), riga(r)
{
}

namespace {

// Counted in bytes after conversion to ISO 8859-1, where each character is one byte.
constexpr int LunghezzaMassimaVerso = 60;

// Typographic characters that editions use and ISO 8859-1 lacks, with their plain forms.
struct Sostituzione {
    std::string_view utf8;
    std::string_view semplice;
};
// These are replaced before ALatin1 runs, so that curly quotes, dashes and ellipses do not make
// the line fail as outside the alphabet.
constexpr std::array<Sostituzione, 16> sostituzioni{{
    {"\u2018", "'"}, {"\u2019", "'"}, {"\u201A", "'"}, {"\u201B", "'"}, {"\u2032", "'"},
    {"\u201C", "\""}, {"\u201D", "\""}, {"\u201E", "\""}, {"\u201F", "\""}, {"\u2033", "\""},
    {"\u2010", "-"}, {"\u2011", "-"}, {"\u2012", "-"}, {"\u2013", "-"}, {"\u2014", "-"},
    {"\u2026", "..."},
}};

struct SostituzioneByte {
    char byte;
    std::string_view semplice;
};
// Used only when the whole input is not valid UTF-8. Any other byte from 0x80 to 0x9F stays in the
// line, and Valida later rejects it as a control character.
constexpr std::array<SostituzioneByte, 7> sostituzioniWindows1252{{
    {'\x91', "'"}, {'\x92', "'"}, {'\x93', "\""}, {'\x94', "\""}, {'\x96', "-"}, {'\x97', "-"},
    {'\x85', "..."},
}};

// Lead bytes 0x80–0xC1 and 0xF5–0xFF are rejected. Each other lead byte must be followed by 1, 2
// or 3 bytes of the form 10xxxxxx.
bool Utf8Valido(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        if (b < 0x80)
            n = 0;
        else if (b >= 0xC2 && b <= 0xDF)
            n = 1;
        else if (b >= 0xE0 && b <= 0xEF)
            n = 2;
        else if (b >= 0xF0 && b <= 0xF4)
            n = 3;
        else
            return false;
        // The sequence would run past the end. For example, with size 3, i = 1 and n = 2, the last
        // byte needed is index 3, which is outside the string.
        if (n > 0 && i + n >= s.size())
            return false;
        for (std::size_t k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += n + 1;
    }
    return true;
}

// One line of the input, decoded to ISO 8859-1; throws for a character outside it.
std::string RigaLatin1(std::string riga, bool utf8, int numero)
{
    if (utf8) {
        // Each loop replaces every occurrence in turn, and it ends because the replacement never
        // contains the sequence being searched for.
        for (const auto& s : sostituzioni)
            for (std::size_t at; (at = riga.find(s.utf8)) != std::string::npos;)
                riga.replace(at, s.utf8.size(), s.semplice);
        auto latin1 = ALatin1(riga);
        if (!latin1)
            throw ErroreImportazione(numero, "carattere fuori dall'alfabeto ISO 8859-1");
        riga = std::move(*latin1);
    } else {
        // Texts saved on Windows put the typographic marks in the C1 range of Windows-1252.
        for (const auto& s : sostituzioniWindows1252)
            for (std::size_t at; (at = riga.find(s.byte)) != std::string::npos;)
                riga.replace(at, 1, s.semplice);
    }
    return riga;
}

bool Vuota(std::string_view riga)
{
    // An empty line also counts as blank.
    return std::all_of(riga.begin(), riga.end(), [](char c) { return c == ' ' || c == '\t'; });
}

std::string Maiuscolo(std::string_view s)
{
    std::string m(s);
    for (char& c : m)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return m;
}

std::string Ripulita(std::string_view riga)
{
    const auto primo = riga.find_first_not_of(" \t");
    const auto ultimo = riga.find_last_not_of(" \t");
    // A line made only of blanks yields an empty string.
    return primo == std::string_view::npos ? std::string()
                                           : std::string(riga.substr(primo, ultimo - primo + 1));
}

// The book a line names when it holds nothing but a book name, or -1.
int SoloNomeLibro(std::string_view riga)
{
    // The comparison trims blanks and ignores case, so "  inferno " names the same book as
    // "Inferno".
    const std::string m = Maiuscolo(Ripulita(riga));
    for (std::size_t i = 0; i < Cantiche.size(); ++i)
        if (m == Maiuscolo(Cantiche[i].nome))
            return static_cast<int>(i);
    return -1;
}

struct Intestazione {
    int libro; // -1 when the heading names no book
};

std::optional<Intestazione> LeggiIntestazione(std::string_view riga)
{
    // The book word may be followed by up to 8 characters that are not letters or digits, so
    // "Inferno - Canto I." matches. The Roman numeral's value is not checked, only its letters.
    static const std::regex modello(
        R"(^[ \t]*(?:(inferno|purgatorio|paradiso)[^a-z0-9]{0,8})?canto[ \t]+[ivxlc]+[ \t]*[.:]?[ \t]*$)",
        std::regex::icase | std::regex::optimize);
    std::match_results<std::string_view::const_iterator> m;
    if (!std::regex_match(riga.begin(), riga.end(), m, modello))
        return std::nullopt;
    return Intestazione{m[1].matched ? SoloNomeLibro(m[1].str()) : -1};
}

// rigaApertura is the 1-based line that opened the canto and is used in error messages. righe[i]
// is the input line of versi[i].
struct Canto {
    int rigaApertura;
    int libro; // the book the text says it belongs to, or -1
    std::vector<std::string> versi;
    std::vector<int> righe;
};

// CR, LF and CRLF each end a line. A final line break adds no empty line, while "a\n\nb" gives
// "a", "", "b".
std::vector<std::string> Righe(std::string_view testo)
{
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        const auto fine = testo.find_first_of("\r\n", inizio);
        if (fine == std::string_view::npos) {
            righe.emplace_back(testo.substr(inizio));
            break;
        }
        righe.emplace_back(testo.substr(inizio, fine - inizio));
        inizio = fine + 1;
        if (testo[fine] == '\r' && inizio < testo.size() && testo[inizio] == '\n')
            ++inizio;
    }
    return righe;
}

std::vector<Canto> Dividi(const std::vector<std::string>& righe)
{
    // The mode is chosen once for the whole text: a single heading line anywhere turns off
    // splitting on blank lines.
    bool conIntestazioni = false;
    for (const auto& r : righe)
        conIntestazioni = conIntestazioni || LeggiIntestazione(r).has_value();

    // The program's own format closes with a line holding only NUL: not a verse.
    std::size_t quante = righe.size();
    // Trailing blank lines go first, then a final line made only of NUL characters. This is the
    // ending ConvertiTesto writes, so its own output converts again. An empty line is not such a
    // NUL line.
    while (quante > 0 && Vuota(righe[quante - 1]))
        --quante;
    if (quante > 0 && !righe[quante - 1].empty() &&
        righe[quante - 1].find_first_not_of('\0') == std::string::npos)
        --quante;

    std::vector<Canto> canti;
    int libro = -1;
    bool aperto = false; // in the plain form, a blank line opens the next canto
    for (std::size_t i = 0; i < quante; ++i) {
        const std::string& riga = righe[i];
        const int numero = static_cast<int>(i + 1);
        // This is checked before the heading, so book-name lines are never verses in either mode.
        // They set the book for the canti that follow.
        if (const int l = SoloNomeLibro(riga); l >= 0) {
            libro = l;
            continue;
        }
        if (conIntestazioni) {
            if (const auto intestazione = LeggiIntestazione(riga)) {
                if (intestazione->libro >= 0)
                    libro = intestazione->libro;
                // A heading without a book keeps the last book seen, which may still be -1.
                canti.push_back({numero, libro, {}, {}});
                continue;
            }
            if (canti.empty() || Vuota(riga))
                continue; // front matter, and the blank lines between tercets
        } else {
            // A single blank line closes the canto, so in this form a canto's verses must stand on
            // consecutive lines.
            if (Vuota(riga)) {
                aperto = false;
                continue;
            }
            if (!aperto) {
                canti.push_back({numero, libro, {}, {}});
                aperto = true;
            }
        }
        canti.back().versi.push_back(riga);
        canti.back().righe.push_back(numero);
    }
    return canti;
}

// g is the 1-based index of the canto in the whole work.
std::string NomeCanto(int g)
{
    const Riferimento r = RiferimentoCanto(g);
    return "il canto " + std::to_string(r.canto) + " del " +
           std::string(Cantiche[static_cast<std::size_t>(r.libro)].nome);
}

// When there are too few canti, the error points to the last input line. When there are too many,
// it points to the line that opened the first extra canto.
void Valida(std::vector<Canto>& canti, bool utf8, int righeTotali)
{
    if (canti.size() != static_cast<std::size_t>(NumeroCanti))
        throw ErroreImportazione(
            canti.size() > static_cast<std::size_t>(NumeroCanti)
                ? canti[static_cast<std::size_t>(NumeroCanti)].rigaApertura
                : righeTotali,
            "il testo ha " + std::to_string(canti.size()) + " canti invece di 100 (34 + 33 + 33)");
    for (std::size_t c = 0; c < canti.size(); ++c) {
        Canto& canto = canti[c];
        const int g = static_cast<int>(c + 1);
        const int atteso = RiferimentoCanto(g).libro;
        // A book of -1 means the text named none, so position alone decides.
        if (canto.libro >= 0 && canto.libro != atteso)
            throw ErroreImportazione(
                canto.rigaApertura,
                "il canto " + std::to_string(g) + " dell'opera è nel libro " +
                    std::string(Cantiche[static_cast<std::size_t>(canto.libro)].nome) +
                    ", ma i libri hanno 34, 33 e 33 canti");
        // A canto needs 3n + 1 verses: 136 passes, 135 fails.
        if (canto.versi.size() % 3 != 1)
            throw ErroreImportazione(canto.rigaApertura,
                                     NomeCanto(g) + " ha " + std::to_string(canto.versi.size()) +
                                         " versi: un canto ne ha 3n + 1");
        for (std::size_t v = 0; v < canto.versi.size(); ++v) {
            const int numero = canto.righe[v];
            // Verses are decoded only after all the counts have passed, so count errors are
            // reported before character errors.
            std::string verso = RigaLatin1(std::move(canto.versi[v]), utf8, numero);
            if (std::any_of(verso.begin(), verso.end(), [](char ch) {
                    const auto b = static_cast<unsigned char>(ch);
                    // This rejects bytes below 0x20 (tab included, since lines are not trimmed),
                    // DEL, and 0x80–0x9F.
                    return b < 0x20 || (b >= 0x7F && b < 0xA0);
                }))
                throw ErroreImportazione(numero, "il verso contiene un carattere di controllo");
            // The length is measured after decoding, so an accented letter written in two UTF-8
            // bytes counts as one.
            if (verso.size() > static_cast<std::size_t>(LunghezzaMassimaVerso))
                throw ErroreImportazione(numero, "il verso ha " + std::to_string(verso.size()) +
                                                     " caratteri, più dei 60 ammessi");
            canto.versi[v] = std::move(verso);
        }
    }
}

} // namespace

std::string ConvertiTesto(std::string_view byte)
{
    // A UTF-8 byte order mark is dropped. The encoding is then decided for the whole file, so one
    // invalid sequence makes every line be read as single bytes.
    if (byte.substr(0, 3) == "\xEF\xBB\xBF")
        byte.remove_prefix(3);
    const bool utf8 = Utf8Valido(byte);
    const std::vector<std::string> righe = Righe(byte);
    std::vector<Canto> canti = Dividi(righe);
    Valida(canti, utf8, static_cast<int>(righe.size()));

    // The output is a leading CRLF, each verse ended by CRLF, one empty line between canti, then
    // two CRLFs and a NUL byte, which is the ending that Dividi strips.
    std::string testo = "\r\n";
    for (std::size_t c = 0; c < canti.size(); ++c) {
        if (c > 0)
            testo += "\r\n";
        for (const auto& verso : canti[c].versi)
            testo += verso + "\r\n";
    }
    testo += "\r\n\r\n";
    testo += '\0';
    return testo;
}

} // namespace orvanta::core
