// Importing a poem text brought by the user: a file in the program's own format, or an
// edition of the poem (plain text, saved web page or EPUB e-book), validated and
// rewritten in the program's format.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::core {

// A refused text: the 1-based line of the input it concerns (0 when the refusal is about
// the whole file) and the reason, in Italian.
class ErroreImportazione : public std::runtime_error {
public:
    ErroreImportazione(int riga, const std::string& motivo);
    int riga;
};

// A part of the edition left out because it holds no verse of the poem: its first and
// last line and a sentence saying where it was and how many lines it held.
struct Scarto {
    int prima;
    int ultima;
    std::string descrizione;
};

// The largest file the importer reads: the poem is about half a megabyte as text, a few
// as a saved web page.
inline constexpr std::size_t DimensioneMassimaEdizione = 8 * 1024 * 1024;

// The bytes of an edition's file: a regular file of at most DimensioneMassimaEdizione
// bytes, so that a FIFO, a device or a huge file is refused before anything waits or fills
// memory. Throws ErroreImportazione saying what stands there instead, std::system_error
// when it cannot be read.
std::string LeggiEdizione(const std::string& percorso);

// Converts the bytes of an edition into the program's poem format (ISO 8859-1, CR LF, an
// empty line before each canto, two after the last, a NUL line). When `scarti` is given,
// it receives what was left out (front matter, gaps between cantos, end matter).
// Throws ErroreImportazione when the text is not a valid poem.
std::string ConvertiTesto(std::string_view byte, std::vector<Scarto>* scarti = nullptr);

struct Importazione {
    std::string destinazione; // where it was installed (empty for a trial)
    std::vector<Scarto> scarti;
    std::array<int, 3> canti{}; // by book
    std::array<int, 3> versi{};
};

// Reads a regular file of at most DimensioneMassimaEdizione bytes and converts it, as
// ImportaTesto does, without installing it: what an import would install and leave out.
Importazione ProvaTesto(const std::string& percorso);

// Reads a regular file of at most DimensioneMassimaEdizione bytes, converts it and
// installs it for the user (PercorsoTestoUtente), atomically, after keeping the text it
// replaces (PercorsoTestoPrecedente: empty when none was installed). Throws
// ErroreImportazione or std::system_error; then nothing is installed.
Importazione ImportaTesto(const std::string& percorso);

// Where an import keeps the text it replaced: one generation.
std::string PercorsoTestoPrecedente();

// Puts back the text the last import replaced (none: the built-in text serves again) and
// keeps the one it takes away in its place, so that a second call undoes the first.
// Returns the path of the user's text. Throws ErroreImportazione when no import kept a
// text, std::system_error when a file cannot be written.
std::string AnnullaImportazione();

} // namespace orvanta::core
