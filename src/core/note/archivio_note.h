// The reader's notes and bookmarks, one of each at most per verse, kept in an SQLite file
// ($XDG_DATA_HOME/orvanta/note.sqlite). Each change is one transaction that is on the
// disk before the call returns; the program and orvanta-cli may write at the same time.
// A file that is not ours to write (damaged, not SQLite, or made by a later version of
// the program) is opened for nothing and never touched.
#pragma once

#include <compare>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace orvanta::core {

// A verse by its book (0 Inferno, 1 Purgatorio, 2 Paradiso), canto within the book and
// verse, both from 1.
struct PostoVerso {
    int libro = 0;
    int canto = 0;
    int verso = 0;
    auto operator<=>(const PostoVerso&) const = default;
};

// A note or a bookmark, with the verse as it read when it was written (UTF-8): a later
// edition may change the verse, and the reader is then told so.
struct Annotazione {
    PostoVerso posto;
    std::string testoVerso;
    std::string testo; // the note; empty for a bookmark
    bool operator==(const Annotazione&) const = default;
};

enum class Genere { Nota, Segnalibro };

// What the user is told beside a note whose verse no longer reads as it did.
inline constexpr std::string_view VersoCambiato = "il verso \xC3\xA8 cambiato";

// A failure of the store, with its reason in Italian for the user.
struct ErroreNote : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The longest note the store takes, in bytes (4 MiB): far beyond any note a reader
// writes, small enough that a file given by mistake is refused rather than stored.
inline constexpr std::size_t LunghezzaMassimaNota = 4 * 1024 * 1024;

// Why a note's text cannot be stored, in Italian, or nothing: empty or only blanks, not
// UTF-8 (with the first wrong byte's place, from 1), or longer than LunghezzaMassimaNota.
// Tabs and line ends are kept as written.
std::optional<std::string> MotivoNotaRifiutata(std::string_view testo);

// Where the notes live: CartellaDatiUtente() + "note.sqlite".
std::string PercorsoNote();

class ArchivioNote;

enum class EsitoApertura {
    Pronto,         // open for reading and writing
    SolaLettura,    // readable, but the file or its folder cannot be written
    Danneggiato,    // a damaged file or not an SQLite file: left as it is
    VersioneFutura, // made by a later version of the program: left as it is
    NonDisponibile, // cannot be opened or created at all (with the reason)
};

struct Apertura {
    EsitoApertura esito = EsitoApertura::NonDisponibile;
    std::unique_ptr<ArchivioNote> archivio; // with Pronto and SolaLettura only
    std::string messaggio;                  // for the user, empty with Pronto
};

// Opens the store, creating it (and its folder) when it is missing and bringing an older
// schema up to date; a file it will not write is checked without a single byte written.
Apertura ApriNote(const std::string& percorso = PercorsoNote());

// The name a file put aside takes: percorso + ".danneggiato-" + today's date, and "-2",
// "-3", … when that name is taken.
std::string NomeDaParte(const std::string& percorso);

// Moves a file the store would not open out of the way, with its journal files, to
// NomeDaParte(percorso), so that a new store can begin. Returns the new name; throws
// ErroreNote on failure.
std::string MettiDaParte(const std::string& percorso);

class ArchivioNote {
public:
    ~ArchivioNote();
    ArchivioNote(const ArchivioNote&) = delete;
    ArchivioNote& operator=(const ArchivioNote&) = delete;

    const std::string& Percorso() const { return percorso_; }
    bool SolaLettura() const { return !motivoSolaLettura_.empty(); }

    // Writes the note of a verse with the verse's text. An existing note is replaced when
    // `sostituisci`, else left as it is and false returned. Throws ErroreNote, also for a
    // text MotivoNotaRifiutata refuses.
    bool ScriviNota(const PostoVerso& posto, std::string_view testoVerso, std::string_view testo,
                    bool sostituisci = true);
    // Adds the verse's bookmark; false when it had one already. Throws ErroreNote.
    bool AggiungiSegnalibro(const PostoVerso& posto, std::string_view testoVerso);
    // Removes the verse's note or bookmark; false when it had none. Throws ErroreNote.
    bool Elimina(Genere genere, const PostoVerso& posto);

    // The notes or bookmarks in the order of the poem: all, of one book, or of one canto.
    std::vector<Annotazione> Elenco(Genere genere, std::optional<int> libro = {},
                                    std::optional<int> canto = {}) const;
    std::optional<Annotazione> Cerca(Genere genere, const PostoVerso& posto) const;

private:
    friend Apertura ApriNote(const std::string&);
    // `motivoSolaLettura`: why changes are refused (in Italian); empty when they are not.
    ArchivioNote(sqlite3* db, std::string percorso, std::string motivoSolaLettura);
    std::vector<Annotazione> Leggi(Genere genere, std::optional<int> libro,
                                   std::optional<int> canto, std::optional<int> verso) const;
    // Runs one changing statement as its own transaction; its number of changed rows.
    int Modifica(const char* sql, const PostoVerso& posto, std::string_view testoVerso = {},
                 std::string_view testo = {});

    sqlite3* db_;
    std::string percorso_;
    std::string motivoSolaLettura_;
};

} // namespace orvanta::core
