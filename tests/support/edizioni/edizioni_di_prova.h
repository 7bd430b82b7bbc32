// Editions of the poem made at test time from a text in the program's format, in the
// layouts that public editions use: headings, title pages, front and end matter, blank
// lines, indentation, margin numbers, encodings, line ends, web pages and e-books.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orvanta::test {

// The lines of a text in the program's format, split at CR LF.
std::vector<std::string> RigheFormato(const std::string& testo);
std::string Unisci(const std::vector<std::string>& righe, const char* fine);

// The cantos of a text in the program's format, each a list of verses in UTF-8.
using Opera = std::vector<std::vector<std::string>>;
Opera LeggiOpera(const std::string& formato);

enum class Margine { Nessuno, Dopo, Prima, PrimaSenzaColonna };
// Utf8ConC1: UTF-8 whose typographic quotes and apostrophes are the C1 controls of their
// Windows-1252 bytes (those bytes converted as if they were ISO 8859-1).
enum class Codifica { Utf8, Latin1, Windows1252, Utf8ConC1 };

struct Impaginazione {
    bool frontespizio = false;    // title and author before each book's name line
    bool materiaIniziale = false; // licence, contents, introduction
    bool materiaFinale = false;   // "FINE", notes, index, the e-book's licence
    bool argomenti = false;       // a prose summary before each canto
    bool argomentiBrevi = false;  // the same in short lines, four of them (3n + 1)
    bool note = false;            // notes in square brackets after each canto
    std::function<std::string(int g)> intestazione; // none: a blank line opens each canto
    bool vuotaDopoTerzina = false;
    int vuoteFraCanti = 1;
    std::string rientro;
    std::array<std::string, 3>
        rientroTerzina; // before the first, second and third verse of a tercet
    Margine margine = Margine::Nessuno;
    bool virgoletteTipografiche = false;
    bool grafieProprie = false; // an editor's spellings: "che " for "ch'", "perchè", "e" for "ed"
    Codifica codifica = Codifica::Utf8;
    std::string fineRiga = "\n";
    // A typesetting source: markup lines opened by this sign, "CANTO 3" before a canto,
    // "TERZINA" before each tercet, "VERSO" before the closing verse, "FINE CANTO" after
    // (with vuotaDopoTerzina, a blank line after the first and before the last).
    const char* composizione = nullptr;
};

// Headings: always "Canto I"; or every form in turn (Roman numerals and ordinal words,
// any case, with the book's name before ":", "-", "," or none).
std::string IntestazioneSemplice(int g);
std::string IntestazioneVaria(int g);

// Many layouts in one: title pages, front and end matter, summaries and notes, every
// heading form, tercet blank lines, tab indentation, margin numbers, Windows-1252, CR LF.
Impaginazione ImpaginazioneMista();

std::string Edizione(const Opera& opera, const Impaginazione& impaginazione);

// A web page saved from a browser: verses in paragraphs with <br> (one per tercet), or in
// table rows with the verse number in a cell of its own; letters as named entities. Or
// the paragraphs page saved by an older editor: Windows-1252 bytes (typographic
// apostrophes among them) and no charset declared. Or paragraphs with every third verse's
// number in a span right after the verse, set in the margin by the page's style.
enum class FormaHtml { Paragrafi, Tabella, ParagrafiWindows1252, NumeriInLinea };
std::string PaginaHtml(const Opera& opera, FormaHtml forma);

// An EPUB e-book of XHTML documents (a title page, one per book, the notes), packed by
// tests/support/edizioni/crea_epub.py in the folder given; empty if it could not be made.
// With `entita`, the book declares an entity in a DTD of its own and uses it there
// ("contenitore", "pacchetto", "documenti", "risate": see crea_epub.py).
std::string Epub(const Opera& opera, const std::filesystem::path& cartella,
                 const std::string& entita = {});

// A small hostile e-book that expands to much (see crea_epub.py --ostile): "br", "spine".
std::string EpubOstile(const std::string& caso, const std::filesystem::path& cartella);

} // namespace orvanta::test
