// Editions of the poem for the importer's tests, made from the verses of a text in the
// program's format. The prose around the verses is the test's own.
#include "edizioni_di_prova.h"

#include "core/testo/cantiche.h"
#include "core/testo/latin1.h"
#include "core/testo/numero_romano.h"
#include "core/testo/utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace orvanta::test {

namespace {

// IntestazioneVaria indexes this list with Numero(g) - 1, so it covers canto numbers 1 to 34 only.
constexpr std::array<const char*, 34> ordinali{"primo",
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

// Words of the test's own prose, with endings as varied as a real text's, so that its
// lines rhyme no more often by chance than real prose does.
constexpr std::array<const char*, 64> parole{
    "questa",      "edizione", "elettronica", "del",       "poema",    "viene",       "offerta",
    "a",           "chi",      "legge",       "senza",     "costo",    "si",          "copia",
    "liberamente", "purché",   "resti",       "intera",    "presente", "nota",        "sulle",
    "stampe",      "il",       "curatore",    "ha",        "seguito",  "manoscritti", "migliori",
    "corretto",    "errori",   "evidenti",    "lasciando", "forme",    "antiche",     "dove",
    "suono",       "lo",       "chiedeva",    "ogni",      "canto",    "apre",        "breve",
    "sommario",    "scritto",  "in",          "prosa",     "piana",    "lettori",     "giovani",
    "numeri",      "margine",  "aiutano",     "citare",    "versi",    "luoghi",      "discussi",
    "sono",        "spiegati", "fondo",       "volume",    "con",      "rimandi",     "pagina",
    "diritti"};

// Each byte is uppercased on its own. The cast to unsigned char keeps bytes above 127 from
// reaching toupper as negative values.
std::string Maiuscolo(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The book name is looked up through the book index of canto g's reference. Numero gives the
// canto's number within its book, and Numero(g) == 1 is what marks the start of a book everywhere
// below.
std::string Libro(int g)
{
    return std::string(
        orvanta::core::Cantiche[static_cast<std::size_t>(orvanta::core::RiferimentoCanto(g).libro)]
            .nome);
}
int Numero(int g)
{
    return orvanta::core::RiferimentoCanto(g).canto;
}

// Prose of `quante` words from `seme` on, wrapped at `larghezza` characters.
std::vector<std::string> Prosa(int seme, int quante, std::size_t larghezza)
{
    // The list starts with one empty line, so the first word gets no leading blank.
    std::vector<std::string> righe{""};
    for (int i = 0; i < quante; ++i) {
        // The word index starts at seme * 7 and steps by 5, modulo 64. For example, seme 1 gives
        // "a" (7), then "si" (12). Since 5 and 64 share no factor, any 64 consecutive words use
        // every entry once.
        const std::string parola =
            parole[static_cast<std::size_t>(seme * 7 + i * 5) % parole.size()];
        // A new line starts only when the current line is not empty and the blank plus the word
        // would pass larghezza. For example, 70 + 1 + 11 = 82 > 76. A single word longer than the
        // width still gets a line of its own.
        if (!righe.back().empty() && righe.back().size() + 1 + parola.size() > larghezza)
            righe.emplace_back();
        righe.back() += (righe.back().empty() ? "" : " ") + parola;
    }
    righe.back() += ".";
    righe.front()[0] =
        static_cast<char>(std::toupper(static_cast<unsigned char>(righe.front()[0])));
    return righe;
}

void Aggiungi(std::vector<std::string>& a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
}

// The verse with typographic quotes, as word processors write them.
std::string Tipografico(const std::string& verso, bool& aperte)
{
    // aperte is passed by reference, so a quotation opened in one verse can close in a later one.
    // Double quotes alternate between opening and closing, while every apostrophe maps to the same
    // sequence.
    std::string s;
    for (const char c : verso) {
        if (c == '\'')
            s += "\xE2\x80\x99";
        else if (c == '"')
            s += (aperte = !aperte) ? "\xE2\x80\x9C" : "\xE2\x80\x9D";
        else
            s += c;
    }
    return s;
}

// Each spelling is replaced everywhere. The search resumes after the inserted text, so a
// replacement is never scanned again.
std::string Grafie(std::string verso)
{
    struct Grafia {
        std::string_view da, a;
    };
    static constexpr std::array<Grafia, 3> grafie{
        {{"ch'", "che "}, {"perch\xC3\xA9", "perch\xC3\xA8"}, {" ed ", " e "}}};
    for (const auto& g : grafie)
        for (std::size_t at = 0; (at = verso.find(g.da, at)) != std::string::npos; at += g.a.size())
            verso.replace(at, g.da.size(), g.a);
    return verso;
}

std::string Verso(std::string testo, int v, const Impaginazione& imp)
{
    if (imp.grafieProprie)
        testo = Grafie(testo);
    const std::string n = std::to_string(v);
    // Only verses 3, 6, 9 and so on carry a number.
    const bool numerato = v % 3 == 0;
    // The tercet indent is chosen by the verse's place in its tercet: verses 1, 4 and 7 all use
    // entry 0.
    testo = imp.rientroTerzina[static_cast<std::size_t>(v - 1) % 3] + testo;
    switch (imp.margine) {
    case Margine::Nessuno:
        return imp.rientro + testo;
    case Margine::Dopo:
        // The number follows the text after five blanks.
        return imp.rientro + testo + (numerato ? "     " + n : "");
    case Margine::Prima:
        // The number is left-aligned in a six-column field: verse 12 becomes "12" plus four
        // blanks. Unnumbered verses get six blanks, so every verse's text starts in the same
        // column.
        return imp.rientro + (numerato ? n + std::string(6 - n.size(), ' ') : std::string(6, ' ')) +
               testo;
    case Margine::PrimaSenzaColonna:
        // Without a column, unnumbered verses start where the numbers start.
        return imp.rientro + (numerato ? n + "   " : "") + testo;
    }
    // This is reached only when margine holds a value outside the four cases.
    return testo;
}

std::string Codificata(const std::string& utf8, Codifica codifica)
{
    // Every other encoding decodes the text one character at a time and rebuilds it byte by byte.
    if (codifica == Codifica::Utf8)
        return utf8;
    // clang-format off
    struct Segno {
        char32_t carattere;
        char byte;
    };
    static constexpr std::array<Segno, 4> segni{{
        {0x2019, '\x92'}, {0x201C, '\x93'}, {0x201D, '\x94'}, {0x2022, '\x95'}}};
    // clang-format on
    std::string byte;
    for (std::size_t i = 0; i < utf8.size();) {
        // LeggiCarattere is what advances i; the loop header does not.
        const char32_t c = orvanta::core::LeggiCarattere(utf8, i);
        const auto segno = std::find_if(segni.begin(), segni.end(),
                                        [c](const Segno& s) { return s.carattere == c; });
        // With Utf8ConC1, a character found in the table is written as the UTF-8 encoding of its
        // single-byte value; any other character is written unchanged. With Windows1252, a table
        // character becomes its one byte. Otherwise, characters below 0x100 become one byte each,
        // and anything else throws invalid_argument.
        if (codifica == Codifica::Utf8ConC1)
            orvanta::core::AggiungiUtf8(
                byte, segno != segni.end() ? static_cast<unsigned char>(segno->byte) : c);
        else if (codifica == Codifica::Windows1252 && segno != segni.end())
            byte += segno->byte;
        else if (c < 0x100)
            byte += static_cast<char>(c);
        else
            throw std::invalid_argument("not in the chosen encoding");
    }
    return byte;
}

std::vector<std::string> Indice(const Impaginazione& imp)
{
    std::vector<std::string> righe;
    // The index covers 100 cantos whatever the edition's size. Each book opens with a blank line
    // and its name in capitals. Without headings, canto g's line ends with the page number g * 7,
    // for example 28 for g = 4.
    for (int g = 1; g <= 100; ++g) {
        if (Numero(g) == 1)
            righe.insert(righe.end(), {"", Maiuscolo(Libro(g))});
        // Without headings in the text, an index line is no heading either.
        righe.push_back(imp.intestazione ? imp.intestazione(g)
                                         : "Canto " + orvanta::core::NumeroRomano(Numero(g)) +
                                               " ...... " + std::to_string(g * 7));
    }
    return righe;
}

std::vector<std::string> MateriaIniziale(const Impaginazione& imp)
{
    // The front matter is a title block, the licence prose, the index, the introduction, and prose
    // wrapped at 24 columns, closed by three blank lines.
    std::vector<std::string> r{"Ostrana Orvanta", "di Vorlano Belmurri", "", "", "Licenza", ""};
    Aggiungi(r, Prosa(1, 120, 76));
    r.insert(r.end(), {"", "Copia gratuita.", "", "Indice"});
    Aggiungi(r, Indice(imp));
    r.insert(r.end(), {"", "", "Introduzione", ""});
    Aggiungi(r, Prosa(2, 200, 76));
    r.push_back("");
    // Short lines that happen to make 3n + 1.
    Aggiungi(r, Prosa(3, 16, 24));
    r.insert(r.end(), {"", "", ""});
    return r;
}

std::vector<std::string> MateriaFinale(const Impaginazione& imp)
{
    // The end matter is FINE, five numbered notes of 40 words each, the index again, the licence
    // prose, and a short prose block at 30 columns.
    std::vector<std::string> r{"", "", "FINE", "", "", "Note", ""};
    for (int n = 1; n <= 5; ++n) {
        auto nota = Prosa(n + 10, 40, 76);
        nota.front().insert(0, std::to_string(n) + ". ");
        Aggiungi(r, nota);
        r.push_back("");
    }
    r.push_back("Indice");
    Aggiungi(r, Indice(imp));
    r.insert(r.end(), {"", "", "*** Licenza dell'edizione elettronica ***", ""});
    Aggiungi(r, Prosa(20, 150, 76));
    r.push_back("");
    Aggiungi(r, Prosa(21, 12, 30));
    r.push_back("");
    return r;
}

} // namespace

std::vector<std::string> RigheFormato(const std::string& testo)
{
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    // Lines are split on CR LF only, so a lone LF stays inside a line. The part after the last
    // separator is always kept: a text ending in CR LF gives a final empty line, and an empty text
    // gives one empty line.
    for (std::size_t at; (at = testo.find("\r\n", inizio)) != std::string::npos; inizio = at + 2)
        righe.push_back(testo.substr(inizio, at - inizio));
    righe.push_back(testo.substr(inizio));
    return righe;
}

std::string Unisci(const std::vector<std::string>& righe, const char* fine)
{
    std::string testo;
    // The separator goes between lines but not after the last one, so Unisci(RigheFormato(t),
    // "\r\n") gives back t.
    for (std::size_t i = 0; i < righe.size(); ++i)
        testo += righe[i] + (i + 1 < righe.size() ? fine : "");
    return testo;
}

Opera LeggiOpera(const std::string& formato)
{
    Opera opera;
    const auto righe = RigheFormato(formato);
    // Each empty line opens a new canto, and each other line becomes a verse of the latest canto,
    // converted by DaLatin1. The last three lines are never read. A verse before the first empty
    // line would have no canto to join.
    for (std::size_t i = 0; i + 3 < righe.size(); ++i) {
        if (righe[i].empty())
            opera.emplace_back();
        else
            opera.back().push_back(orvanta::core::DaLatin1(righe[i]));
    }
    return opera;
}

std::string IntestazioneSemplice(int g)
{
    return "Canto " + orvanta::core::NumeroRomano(Numero(g));
}

std::string IntestazioneVaria(int g)
{
    const std::string libro = Libro(g);
    const std::string romano = orvanta::core::NumeroRomano(Numero(g));
    std::string ordinale = ordinali[static_cast<std::size_t>(Numero(g) - 1)];
    // g % 9 cycles through nine heading styles, so neighbouring cantos differ. For example, g = 10
    // falls in case 1 and gives "CANTO " plus the Roman number. The ordinal is copied from the
    // list, so capitalising it in case 6 leaves the list unchanged.
    switch (g % 9) {
    case 0:
        return "Canto " + romano;
    case 1:
        return "CANTO " + romano;
    case 2:
        return "canto " + ordinale;
    case 3:
        return libro + ": Canto " + romano;
    case 4:
        return libro + " - Canto " + romano;
    case 5:
        return libro + ", canto " + romano;
    case 6:
        ordinale[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(ordinale[0])));
        return "Canto " + ordinale;
    case 7:
        return Maiuscolo(libro) + " - CANTO " + Maiuscolo(ordinale);
    default:
        // Case 8 adds leading blanks, a separator sign before "Canto" and a closing full stop.
        return "  " + libro + " \xE2\x80\xA2 Canto " + romano + ".";
    }
}

Impaginazione ImpaginazioneMista()
{
    Impaginazione i;
    // Every optional part is switched on except the short arguments, typographic quotes, spelling
    // variants and composition markers. The output is Windows-1252 with CR LF line ends.
    i.frontespizio = i.materiaIniziale = i.materiaFinale = i.argomenti = i.note = true;
    i.intestazione = IntestazioneVaria;
    i.vuotaDopoTerzina = true;
    // The loop in Edizione adds vuoteFraCanti - 1 blanks after each canto; here that is two, plus
    // the blank that opens the next canto.
    i.vuoteFraCanti = 3;
    i.rientro = "\t";
    i.margine = Margine::Prima;
    i.codifica = Codifica::Windows1252;
    i.fineRiga = "\r\n";
    return i;
}

std::string Edizione(const Opera& opera, const Impaginazione& imp)
{
    std::vector<std::string> r;
    if (imp.materiaIniziale)
        Aggiungi(r, MateriaIniziale(imp));
    // A single quote flag is shared by the whole edition, so quotations may span verses and
    // cantos.
    bool aperte = false;
    for (int g = 1; g <= static_cast<int>(opera.size()); ++g) {
        if (imp.frontespizio && Numero(g) == 1)
            r.insert(r.end(), {"", "", "Ostrana Orvanta", "di Vorlano Belmurri", "", "", "",
                               Maiuscolo(Libro(g)), "", ""});
        // A heading is followed by a blank line. Without a heading, one blank line alone separates
        // the canto from what precedes it.
        if (imp.intestazione)
            r.insert(r.end(), {imp.intestazione(g), ""});
        else
            r.push_back("");
        if (imp.argomenti) {
            // The longest word has 11 letters, so 45 words need at most 45 * 12 = 540 columns. At
            // width 1000, each argument therefore stays on one line.
            Aggiungi(r, Prosa(g, 45, 1000));
            r.push_back("");
        }
        if (imp.argomentiBrevi) {
            Aggiungi(r, Prosa(g, 18, 26));
            r.push_back("");
        }
        // Every composition marker starts with marcatura.
        const std::string marcatura = imp.composizione ? imp.composizione : "";
        if (imp.composizione)
            r.push_back(marcatura + "CANTO " + std::to_string(Numero(g)));
        if (imp.composizione && imp.vuotaDopoTerzina)
            r.push_back("");
        const auto& versi = opera[static_cast<std::size_t>(g - 1)];
        for (std::size_t v = 0; v < versi.size(); ++v) {
            // A marker opens each tercet. A lone closing verse gets VERSO instead: a canto of 4
            // verses gets TERZINA before verse 1 and VERSO before verse 4.
            if (imp.composizione && v % 3 == 0)
                r.push_back(marcatura + (v + 1 == versi.size() ? "VERSO" : "TERZINA"));
            const std::string testo =
                imp.virgoletteTipografiche ? Tipografico(versi[v], aperte) : versi[v];
            r.push_back(Verso(testo, static_cast<int>(v + 1), imp));
            if (imp.vuotaDopoTerzina && (v + 1) % 3 == 0)
                r.push_back("");
        }
        // This blank is added only when the last verse did not already close a tercet with one.
        // For example, a canto of 33 verses already ends blank, but one of 34 does not.
        if (imp.composizione && imp.vuotaDopoTerzina && !r.back().empty())
            r.push_back("");
        if (imp.composizione)
            r.push_back(marcatura + "FINE CANTO");
        if (imp.note) {
            r.push_back("");
            auto nota = Prosa(g + 50, 30, 76);
            nota.front().insert(0, "[Nota al " + IntestazioneSemplice(g) + ": ");
            nota.back() += "]";
            Aggiungi(r, nota);
        }
        // The loop starts at 1, so vuoteFraCanti = 1 adds nothing here.
        for (int i = 1; i < imp.vuoteFraCanti; ++i)
            r.push_back("");
    }
    if (imp.materiaFinale)
        Aggiungi(r, MateriaFinale(imp));
    std::string testo;
    // Each line is encoded separately and followed by fineRiga, so the last line is terminated
    // too. Codificata throws if a character does not fit the chosen encoding.
    for (const auto& riga : r)
        testo += Codificata(riga, imp.codifica) + imp.fineRiga;
    return testo;
}

namespace {

// Text as an HTML editor writes it: named entities for the accented letters and the
// guillemets, a typographic apostrophe, and no-break spaces where blanks would collapse.
std::string Html(const std::string& testo, bool xhtml)
{
    struct Entita {
        char32_t carattere;
        const char* nome;
    };
    static constexpr std::array<Entita, 9> nomi{{{0xE0, "agrave"},
                                                 {0xE8, "egrave"},
                                                 {0xE9, "eacute"},
                                                 {0xEC, "igrave"},
                                                 {0xF2, "ograve"},
                                                 {0xF3, "oacute"},
                                                 {0xF9, "ugrave"},
                                                 {0xAB, "laquo"},
                                                 {0xBB, "raquo"}}};
    std::string s;
    bool spazio = true; // a blank at the start of a line collapses too
    // A blank becomes &nbsp; when it follows another blank or starts the text, so "a  b" becomes
    // "a &nbsp;b". XHTML gets numeric references for every non-ASCII character, since named
    // entities beyond XML's own are undefined there.
    for (std::size_t i = 0; i < testo.size();) {
        const char32_t c = orvanta::core::LeggiCarattere(testo, i);
        const bool blank = c == ' ';
        if (blank)
            s += spazio ? "&nbsp;" : " ";
        else if (c == '\'')
            s += "&#8217;";
        else if (c == '"')
            s += "&quot;";
        else if (c == '&')
            s += "&amp;";
        else if (c == '<')
            s += "&lt;";
        else if (c < 0x80)
            s += static_cast<char>(c);
        else {
            const auto e = std::find_if(nomi.begin(), nomi.end(),
                                        [c](const Entita& x) { return x.carattere == c; });
            if (e != nomi.end() && !xhtml)
                s += std::string("&") + e->nome + ";";
            else
                s += "&#" + std::to_string(static_cast<unsigned>(c)) + ";";
        }
        // The flag records whether the previous character was a blank, for the next character's
        // decision.
        spazio = blank;
    }
    return s;
}

// With `numeri`, every third verse carries its number in a span right after its last
// character, which the page's style sets in the margin: the text has no blank before it.
std::string Paragrafi(const std::vector<std::string>& versi, bool xhtml, bool numeri = false)
{
    std::string s;
    // Each tercet opens a paragraph, and its other verses follow line breaks. The paragraph closes
    // after the third verse or after the canto's last verse, so a lone final verse gets a
    // paragraph of its own.
    for (std::size_t v = 0; v < versi.size(); ++v) {
        s += (v % 3 == 0 ? "<p class=\"terzina\">"
                         : std::string(xhtml ? "<br/>" : "<br>") + "\n  ") +
             Html(versi[v], xhtml);
        if (numeri && (v + 1) % 3 == 0)
            s += "<span class=\"numero\">" + std::to_string(v + 1) + "</span>";
        if (v % 3 == 2 || v + 1 == versi.size())
            s += "</p>\n";
    }
    return s;
}

std::string Tabella(const std::vector<std::string>& versi)
{
    std::string s = "<table class=\"canto\">\n";
    // The table has one row per verse, and the number cell is filled only for every third verse.
    // Verses are always escaped as HTML, not XHTML.
    for (std::size_t v = 0; v < versi.size(); ++v)
        s += "  <tr>\n    <td class=\"n\">" +
             ((v + 1) % 3 == 0 ? std::to_string(v + 1) : std::string()) + "</td>\n    <td>" +
             Html(versi[v], false) + "</td>\n  </tr>\n";
    return s + "</table>\n";
}

std::string ProsaHtml(int seme, int quante)
{
    std::string s = "<p>";
    // Each prose line is escaped separately, and the lines of the paragraph stay separated by
    // newlines.
    for (const auto& riga : Prosa(seme, quante, 76))
        s += Html(riga, false) + "\n";
    return s + "</p>\n";
}

} // namespace

std::string PaginaHtml(const Opera& opera, FormaHtml forma)
{
    // The page holds a navigation list linking to anchors c1, c2 and so on, an introduction, and
    // then, for each canto, a book heading at the book's first canto, the canto heading with its
    // anchor, and its verses.
    std::string s = "<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta charset=\"utf-8\">\n"
                    "<title>Ostrana Orvanta</title>\n<style>p.terzina { margin: 0 0 1em }</style>\n"
                    "<script>var primo = \"Canto I\";</script>\n</head>\n<body>\n<nav><ul>\n";
    for (int g = 1; g <= static_cast<int>(opera.size()); ++g)
        s += "<li><a href=\"#c" + std::to_string(g) + "\">" + Libro(g) + " - " +
             IntestazioneSemplice(g) + "</a></li>\n";
    s += "</ul></nav>\n<h1>Ostrana Orvanta</h1>\n<p>di Vorlano Belmurri</p>\n" + ProsaHtml(30, 90);
    for (int g = 1; g <= static_cast<int>(opera.size()); ++g) {
        if (Numero(g) == 1)
            s += "<h2>" + Maiuscolo(Libro(g)) + "</h2>\n";
        s += "<h3 id=\"c" + std::to_string(g) + "\">" + IntestazioneSemplice(g) + "</h3>\n";
        const auto& versi = opera[static_cast<std::size_t>(g - 1)];
        s += forma == FormaHtml::Tabella
                 ? Tabella(versi)
                 : Paragrafi(versi, false, forma == FormaHtml::NumeriInLinea);
    }
    s += "<p>FINE</p>\n<div class=\"licenza\">\n" + ProsaHtml(31, 120) +
         "</div>\n</body>\n</html>\n";
    // Only the Windows-1252 form is changed after this point.
    if (forma != FormaHtml::ParagrafiWindows1252)
        return s;
    // 23 is the length of the removed tag together with its newline.
    s.erase(s.find("<meta charset=\"utf-8\">\n"), 23);
    // Numeric apostrophe references are turned back into the character itself, so that Codificata
    // writes it as one byte. 7 is the length of the reference.
    for (std::size_t at; (at = s.find("&#8217;")) != std::string::npos;)
        s.replace(at, 7, "\xE2\x80\x99");
    return Codificata(s, Codifica::Windows1252);
}

namespace {

std::vector<std::string> DocumentiEpub(const Opera& opera)
{
    // Each part is wrapped as a complete XHTML document that declares UTF-8.
    const auto documento = [](const std::string& titolo, const std::string& corpo) {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE html>\n"
               "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"it\">\n<head><title>" +
               titolo + "</title></head>\n<body>\n" + corpo + "</body>\n</html>\n";
    };
    std::vector<std::string> documenti{
        documento("Frontespizio",
                  "<h1>Ostrana Orvanta</h1>\n<p>di Vorlano Belmurri</p>\n" + ProsaHtml(40, 80))};
    std::string corpo;
    // corpo is reset at each book's first canto and collected into a document at cantos 34 and 67
    // and at the last canto. With 100 cantos, the book has five documents, counting the title page
    // and the notes.
    for (int g = 1; g <= static_cast<int>(opera.size()); ++g) {
        if (Numero(g) == 1)
            corpo = "<h1>" + Libro(g) + "</h1>\n";
        corpo += "<h2>" + IntestazioneSemplice(g) + "</h2>\n" +
                 Paragrafi(opera[static_cast<std::size_t>(g - 1)], true);
        if (g == 34 || g == 67 || g == static_cast<int>(opera.size()))
            documenti.push_back(documento(Libro(g), corpo));
    }
    documenti.push_back(
        documento("Note", "<h1>Note</h1>\n" + ProsaHtml(41, 60) + ProsaHtml(42, 60)));
    return documenti;
}

} // namespace

namespace {

// Runs crea_epub.py with the arguments and reads the book it wrote.
std::string CreaEpub(const std::string& argomenti, const std::filesystem::path& libro)
{
    // python3 is taken from the PATH. If the script exits with a non-zero status, the result is an
    // empty string.
    const std::string comando = "python3 " + std::string(ORVANTA_SOURCE_DIR) +
                                "/tests/support/edizioni/crea_epub.py " + argomenti;
    if (std::system(comando.c_str()) != 0)
        return {};
    // If the book was not written, the stream fails and the result is empty.
    std::ifstream in(libro, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

std::string Epub(const Opera& opera, const std::filesystem::path& cartella,
                 const std::string& entita)
{
    const auto libro = cartella / "poema.epub";
    // The --entita option is passed only when entita is non-empty. The book path comes before the
    // documents.
    std::string argomenti = (entita.empty() ? "" : "--entita " + entita + " ") + libro.string();
    const auto documenti = DocumentiEpub(opera);
    for (std::size_t i = 0; i < documenti.size(); ++i) {
        // The documents are written as doc0.xhtml, doc1.xhtml and so on, and passed in that order.
        const auto p = cartella / ("doc" + std::to_string(i) + ".xhtml");
        std::ofstream(p, std::ios::binary) << documenti[i];
        argomenti += " " + p.string();
    }
    return CreaEpub(argomenti, libro);
}

std::string EpubOstile(const std::string& caso, const std::filesystem::path& cartella)
{
    const auto libro = cartella / (caso + ".epub");
    // The script is given only the case name and writes a book named after it.
    return CreaEpub("--ostile " + caso + " " + libro.string(), libro);
}

} // namespace orvanta::test
