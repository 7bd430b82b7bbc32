// The pieces of the importer between the bytes of an edition and the poem: the lines
// each reader (plain text, web page, e-book) takes out of the file, and the structure
// that finds the cantos among them.
#pragma once

#include "core/importa/importa.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanta::core {

// One line of an edition with something on it, in UTF-8, with the line of the file it
// comes from (1-based) and how many blank lines (empty, or blanks only) stood before it:
// those are counted rather than kept, so that a file of blank lines costs no memory.
struct Riga {
    std::string testo;
    int numero;
    int vuotePrima = 0;
};

// The character a Windows-1252 byte stands for: a typographic mark for most bytes of 0x80
// to 0x9F (the five unassigned ones stay the control characters of those codes), the same
// code as ISO 8859-1 for the others.
char32_t CarattereWindows1252(unsigned char b);

// Whether a line is blank: nothing but spaces, tabs and no-break spaces.
bool RigaVuota(std::string_view riga);

// The most lines with something on them that an edition may have: the poem has 14,233
// verses, and a whole edition with its front matter, summaries and notes a few tens of
// thousands of lines. More is no edition of the poem, and would only fill the memory.
inline constexpr std::size_t RigheMassime = 200000;

// Refuses an edition whose line `numero` is the one over RigheMassime.
[[noreturn]] void TroppeRighe(int numero);

// The lines of a text file in UTF-8, ISO 8859-1 or Windows-1252 with LF, CR LF or CR
// ends. Throws ErroreImportazione for an empty file, for UTF-16 and for more than
// RigheMassime lines.
std::vector<Riga> RigheTesto(std::string_view byte);

// The lines a browser would show for a saved web page (or an XHTML document): a line
// for each <br>, paragraph, heading, list item and table row, table cells apart by a
// tab, an empty line between blocks. Numbers are the lines of the page.
std::vector<Riga> RigheHtml(std::string_view byte);

// The same for an XHTML document, read by the XML parser while it is well-formed (which
// is quicker), else as a web page.
std::vector<Riga> RigheXhtml(std::string_view byte);

// The lines of the XHTML documents of an EPUB e-book, in its reading order, an empty
// line between documents; numbers count the lines of the extracted text. A document the
// spine names again is read once.
std::vector<Riga> RigheEpub(std::string_view byte);

// The poem as found in an edition: 100 cantos of verses (UTF-8, margin numbers, the
// canto's common indentation and the one by place in the tercet taken off) with the lines
// they came from.
struct CantoTrovato {
    std::vector<std::string> versi;
    std::vector<int> righe;
    std::vector<int> strofe{}; // a second text's stanzas: where each starts, when two or more
};

struct Poema {
    std::vector<CantoTrovato> canti;
    std::vector<Scarto> scarti;
    bool prosa = false; // a second text in prose: a line for each paragraph
};

// Finds the 100 cantos by the poem's structure. Throws ErroreImportazione, naming the
// line, when the edition does not hold them.
Poema TrovaCanti(const std::vector<Riga>& righe);

// The cantos of a second text (a translation, another edition), found by their headings
// alone, since its lines need neither rhyme nor keep the poem's counts: each the lines
// after its heading up to a strong break, without notes, margin numbers and (in a text of
// verse) prose summaries. Throws ErroreImportazione, naming the line, when the text has
// no headings or they do not give 100 cantos in the three books.
Poema TrovaCantiAFronte(const std::vector<Riga>& righe);

// The lines of an edition's bytes, by what they are: an EPUB e-book, a web page, a text.
std::vector<Riga> RigheEdizione(std::string_view byte);

// A character of an edition's line (at line `numero`) as the text means it: a C1 control
// stands for its Windows-1252 mark (e-books convert those bytes as if they were ISO
// 8859-1). Throws ErroreImportazione for any other control character.
char32_t CarattereDelTesto(char32_t c, int numero);

// "il canto 5 dell'Inferno", "il canto 3 del Purgatorio" for the global index g.
std::string NomeCanto(int g);

} // namespace orvanta::core
