// The second texts the user set beside the poem, kept as UTF-8 files of their own in the
// user's data folder (fronte/NOME.txt), several side by side: their names, writing,
// listing, reading and removing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::core {

// One canto of a second text: its lines (a verse, or a paragraph of prose, never empty)
// and, when the text parts them into stanzas with blank lines, the index of each stanza's
// first line (0 first).
struct CantoAFronte {
    std::vector<std::string> righe;
    std::vector<int> strofe;
    bool operator==(const CantoAFronte&) const = default;
};

// A second text: its name, its language (a code such as "it", "en", "de-CH") and its 100
// cantos (item 0 is the first canto of the poem).
struct TestoAFronte {
    std::string nome;
    std::string lingua;
    std::vector<CantoAFronte> canti;
};

// Why a name cannot name a second text, in Italian; no value for a good name: 1 to 64
// characters of ASCII letters, digits, "-", "_" and ".", not starting with "." or "-", so
// that a name is always one plain file name in the folder and never an option.
std::optional<std::string> MotivoNomeNonValido(std::string_view nome);

// The same for a language code: letters, then subtags of letters and digits after "-".
std::optional<std::string> MotivoLinguaNonValida(std::string_view lingua);

// The folder of the second texts: CartellaDatiUtente() + "fronte/".
std::string CartellaTestiAFronte();

// Where the text named `nome` lives. Throws ErroreImportazione for a name
// MotivoNomeNonValido refuses.
std::string PercorsoTestoAFronte(std::string_view nome);

// The bytes of the file that keeps a text, and the text those bytes hold. LeggiFormato
// throws ErroreImportazione, naming the line, for bytes it did not write.
std::string FormatoAFronte(const TestoAFronte& testo);
TestoAFronte LeggiFormatoAFronte(std::string_view byte);

// Writes the text atomically to its file, replacing one of the same name. Throws
// ErroreImportazione for a bad name or language, std::system_error when it cannot write.
void SalvaTestoAFronte(const TestoAFronte& testo);

// The name and language of each text kept, by name; files that are not such texts are
// skipped.
struct VoceAFronte {
    std::string nome;
    std::string lingua;
};
std::vector<VoceAFronte> ElencoTestiAFronte();

// The text named `nome`. Throws ErroreImportazione for a bad name, one no text has, or a
// file that is no such text.
TestoAFronte LeggiTestoAFronte(std::string_view nome);

// Removes the text named `nome`; false when there was none. Throws ErroreImportazione
// for a bad name, std::system_error when it cannot remove it.
bool RimuoviTestoAFronte(std::string_view nome);

} // namespace orvanta::core
