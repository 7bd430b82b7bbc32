// The notes store over SQLite's C API.
#include "core/note/archivio_note.h"

#include "core/sistema/librerie_al_bisogno.h"
#include "core/sistema/motivi_errore.h"
#include "core/sistema/risorse.h"
#include "core/testo/cantiche.h"
#include "core/testo/utf8.h"

#include <array>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

// SQLite is loaded when the notes are first opened.
#define SQL(f) AL_BISOGNO(LibreriaSqlite, f)

namespace orvanta::core {

namespace {

namespace fs = std::filesystem;

// The schema's version in PRAGMA user_version, and the steps that bring a store from the
// version before each up to it, run in order in one transaction.
struct Migrazione {
    int versione;
    const char* sql;
};

constexpr std::array<Migrazione, 1> migrazioni{{
    {1, "CREATE TABLE note ("
        "  libro INTEGER NOT NULL CHECK (libro BETWEEN 0 AND 2),"
        "  canto INTEGER NOT NULL CHECK (canto >= 1),"
        "  verso INTEGER NOT NULL CHECK (verso >= 1),"
        "  testo_verso TEXT NOT NULL,"
        "  testo TEXT NOT NULL CHECK (testo <> ''),"
        "  modificata INTEGER NOT NULL DEFAULT (CAST(strftime('%s', 'now') AS INTEGER)),"
        "  PRIMARY KEY (libro, canto, verso)) WITHOUT ROWID;"
        "CREATE TABLE segnalibri ("
        "  libro INTEGER NOT NULL CHECK (libro BETWEEN 0 AND 2),"
        "  canto INTEGER NOT NULL CHECK (canto >= 1),"
        "  verso INTEGER NOT NULL CHECK (verso >= 1),"
        "  testo_verso TEXT NOT NULL,"
        "  creato INTEGER NOT NULL DEFAULT (CAST(strftime('%s', 'now') AS INTEGER)),"
        "  PRIMARY KEY (libro, canto, verso)) WITHOUT ROWID;"},
}};

constexpr int VersioneSchema = migrazioni.back().versione;

// How long a writer waits for another one (the program and orvanta-cli at once).
constexpr int AttesaMassimaMs = 10000;

// The statements of each kind of entry: its table and the columns it reads.
struct SqlGenere {
    const char* elenco;
    const char* elimina;
};

constexpr SqlGenere sqlNote{"SELECT libro, canto, verso, testo_verso, testo FROM note"
                            " WHERE (?1 IS NULL OR libro = ?1) AND (?2 IS NULL OR canto = ?2) AND "
                            "(?3 IS NULL OR verso = ?3)"
                            " ORDER BY libro, canto, verso",
                            "DELETE FROM note WHERE libro = ?1 AND canto = ?2 AND verso = ?3"};
constexpr SqlGenere sqlSegnalibri{
    "SELECT libro, canto, verso, testo_verso, '' FROM segnalibri"
    " WHERE (?1 IS NULL OR libro = ?1) AND (?2 IS NULL OR canto = ?2) AND (?3 IS NULL OR verso = "
    "?3)"
    " ORDER BY libro, canto, verso",
    "DELETE FROM segnalibri WHERE libro = ?1 AND canto = ?2 AND verso = ?3"};

const SqlGenere& Sql(Genere genere)
{
    return genere == Genere::Nota ? sqlNote : sqlSegnalibri;
}

constexpr const char* sqlAggiungiNota = "INSERT INTO note (libro, canto, verso, testo_verso, "
                                        "testo) VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT DO NOTHING";
constexpr const char* sqlScriviNota =
    "INSERT INTO note (libro, canto, verso, testo_verso, testo) VALUES (?1, ?2, ?3, ?4, ?5)"
    " ON CONFLICT (libro, canto, verso) DO UPDATE SET"
    " testo_verso = excluded.testo_verso, testo = excluded.testo, modificata = excluded.modificata";
constexpr const char* sqlAggiungiSegnalibro =
    "INSERT INTO segnalibri (libro, canto, verso, testo_verso) VALUES (?1, ?2, ?3, ?4) ON CONFLICT "
    "DO NOTHING";

struct Motivo {
    int codice;
    const char* testo;
};

// SQLite's primary result codes a user can meet, in Italian.
constexpr std::array<Motivo, 9> motivi{{
    {SQLITE_READONLY, "il file o la sua cartella non si possono scrivere"},
    {SQLITE_FULL, "il disco \xC3\xA8 pieno"},
    {SQLITE_IOERR, "errore di lettura o scrittura sul disco"},
    {SQLITE_CANTOPEN, "il file non si pu\xC3\xB2 aprire"},
    {SQLITE_PERM, "permesso negato"},
    {SQLITE_BUSY, "il file \xC3\xA8 occupato da un altro programma da troppo tempo"},
    {SQLITE_LOCKED, "il file \xC3\xA8 occupato da un altro programma da troppo tempo"},
    {SQLITE_CORRUPT, "il file \xC3\xA8 danneggiato"},
    {SQLITE_NOTADB, "il file non \xC3\xA8 un archivio di note"},
}};

// The reason of a failed call in Italian, with the system's own reason when it gave one.
std::string Motivazione(sqlite3* db, int codice)
{
    const int primario = codice & 0xFF;
    std::string testo = std::string("errore di SQLite n. ") + std::to_string(codice);
    for (const Motivo& m : motivi)
        if (m.codice == primario)
            testo = m.testo;
    const int sistema = db ? SQL(sqlite3_system_errno)(db) : 0;
    if (sistema != 0 && (primario == SQLITE_IOERR || primario == SQLITE_CANTOPEN ||
                         primario == SQLITE_FULL || primario == SQLITE_READONLY))
        testo += " (" + MotivoErrore(sistema) + ")";
    return testo;
}

bool Danneggiato(int codice)
{
    return (codice & 0xFF) == SQLITE_CORRUPT || (codice & 0xFF) == SQLITE_NOTADB;
}

// A failure of one call, remembered with its code so that opening can tell a damaged file
// from one it may not write.
struct Fallimento {
    int codice;
    std::string motivo;
};

struct Istruzione {
    sqlite3_stmt* s = nullptr;
    ~Istruzione()
    {
        if (s)
            SQL(sqlite3_finalize)(s);
    }
};

void Esegui(sqlite3* db, const char* sql)
{
    if (const int rc = SQL(sqlite3_exec)(db, sql, nullptr, nullptr, nullptr); rc != SQLITE_OK)
        throw Fallimento{rc, Motivazione(db, rc)};
}

// The one integer a pragma gives.
int Intero(sqlite3* db, const char* sql)
{
    Istruzione i;
    int rc = SQL(sqlite3_prepare_v2)(db, sql, -1, &i.s, nullptr);
    if (rc == SQLITE_OK)
        rc = SQL(sqlite3_step)(i.s);
    if (rc != SQLITE_ROW)
        throw Fallimento{rc, Motivazione(db, rc)};
    return SQL(sqlite3_column_int)(i.s, 0);
}

// The first row of PRAGMA quick_check: "ok", or what is wrong.
std::string Controllo(sqlite3* db)
{
    Istruzione i;
    int rc = SQL(sqlite3_prepare_v2)(db, "PRAGMA quick_check(1)", -1, &i.s, nullptr);
    if (rc == SQLITE_OK)
        rc = SQL(sqlite3_step)(i.s);
    if (rc != SQLITE_ROW)
        throw Fallimento{rc, Motivazione(db, rc)};
    const auto* testo = SQL(sqlite3_column_text)(i.s, 0);
    return testo ? reinterpret_cast<const char*>(testo) : "";
}

void Lega(sqlite3_stmt* s, int indice, std::string_view testo)
{
    SQL(sqlite3_bind_text)
    (s, indice, testo.data(), static_cast<int>(testo.size()), SQLITE_TRANSIENT);
}

void LegaPosto(sqlite3_stmt* s, const PostoVerso& posto)
{
    SQL(sqlite3_bind_int)(s, 1, posto.libro);
    SQL(sqlite3_bind_int)(s, 2, posto.canto);
    SQL(sqlite3_bind_int)(s, 3, posto.verso);
}

void VerificaPosto(const PostoVerso& p)
{
    if (p.libro < 0 || p.libro > 2 || p.canto < 1 ||
        p.canto > Cantiche[static_cast<std::size_t>(p.libro)].canti || p.verso < 1)
        throw ErroreNote("Verso inesistente: libro " + std::to_string(p.libro) + ", canto " +
                         std::to_string(p.canto) + ", verso " + std::to_string(p.verso));
}

// Brings the schema up to date inside one write transaction, which also settles which of
// several processes opening a new store at once creates its tables.
void Aggiorna(sqlite3* db)
{
    Esegui(db, "BEGIN IMMEDIATE");
    try {
        const int versione = Intero(db, "PRAGMA user_version");
        for (const Migrazione& m : migrazioni)
            if (m.versione > versione)
                Esegui(db, m.sql);
        if (versione < VersioneSchema)
            Esegui(db, ("PRAGMA user_version = " + std::to_string(VersioneSchema)).c_str());
        Esegui(db, "COMMIT");
    } catch (...) {
        SQL(sqlite3_exec)(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// A byte's two hexadecimal digits.
std::string Esadecimale(unsigned char b)
{
    static constexpr char cifre[] = "0123456789ABCDEF";
    return {cifre[b >> 4], cifre[b & 15]};
}

// A path as the path of a file: URI, every byte but letters, digits, "/" and "-._~" escaped.
std::string Uri(const std::string& percorso)
{
    std::string uri;
    for (const char c : percorso) {
        const auto b = static_cast<unsigned char>(c);
        if (std::isalnum(b) != 0 || std::string_view("/-._~").find(c) != std::string_view::npos) {
            uri += c;
        } else {
            uri += '%' + Esadecimale(b);
        }
    }
    return uri;
}

struct Connessione {
    sqlite3* db = nullptr;
    ~Connessione()
    {
        if (db)
            SQL(sqlite3_close_v2)(db);
    }
};

// What opening the file found: a connection ready for the store, or why there is none.
struct Prova {
    EsitoApertura esito;
    std::string messaggio;
    Connessione connessione;
    std::string motivoSolaLettura; // why a readable file cannot be changed
};

// How the file is opened, in the order tried: for writing; for reading; and read as it
// stands (SQLite's "immutable"), when even reading fails because the WAL's index file
// beside it cannot be made (a full disk, a folder no one may write).
enum class Modo { Scrittura, Lettura, Fisso };

// Opens the file and checks it without writing a byte; for writing, then makes it ready
// (journal, durability, schema). Throws Fallimento.
void ApriEVerifica(Prova& prova, const std::string& percorso, Modo modoApertura)
{
    sqlite3*& db = prova.connessione.db;
    const bool scrivere = modoApertura == Modo::Scrittura;
    const int modo = scrivere ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    // In a folder no one may write, no one can change the file either: it is read as it
    // stands at once.
    const bool fisso = modoApertura == Modo::Fisso ||
                       (!scrivere && ::access(fs::path(percorso).parent_path().c_str(), W_OK) != 0);
    const std::string nome = fisso ? "file:" + Uri(percorso) + "?immutable=1" : percorso;
    if (const int rc = SQL(sqlite3_open_v2)(nome.c_str(), &db,
                                            modo | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
        rc != SQLITE_OK)
        throw Fallimento{rc, Motivazione(db, rc)};
    SQL(sqlite3_extended_result_codes)(db, 1);
    SQL(sqlite3_busy_timeout)(db, AttesaMassimaMs);
    const int versione = Intero(db, "PRAGMA user_version");
    if (versione > VersioneSchema) {
        prova.esito = EsitoApertura::VersioneFutura;
        prova.messaggio =
            "Il file delle note " + percorso +
            " \xC3\xA8 stato scritto da una versione pi\xC3\xB9 recente del programma: "
            "le note non si possono mostrare n\xC3\xA9 modificare.";
        return;
    }
    if (const std::string esito = Controllo(db); esito != "ok")
        throw Fallimento{SQLITE_CORRUPT, Motivazione(db, SQLITE_CORRUPT)};
    if (!scrivere || SQL(sqlite3_db_readonly)(db, "main") == 1) {
        if (versione < VersioneSchema)
            throw Fallimento{SQLITE_READONLY, Motivazione(db, SQLITE_READONLY)};
        prova.esito = EsitoApertura::SolaLettura;
        prova.motivoSolaLettura = Motivazione(db, SQLITE_READONLY);
        prova.messaggio = "Le note di " + percorso +
                          " si possono leggere ma non modificare: " + prova.motivoSolaLettura + ".";
        return;
    }
    // WAL lets readers and one writer work at once; FULL syncs the log at each commit, so
    // that a change the call reported is on the disk even if the power goes.
    Intero(db, "PRAGMA journal_mode = WAL");
    Esegui(db, "PRAGMA synchronous = FULL");
    Esegui(db, "PRAGMA foreign_keys = ON");
    if (versione < VersioneSchema)
        Aggiorna(db);
    prova.esito = EsitoApertura::Pronto;
}

std::string Oggi()
{
    const std::time_t adesso = std::time(nullptr);
    std::tm locale{};
    localtime_r(&adesso, &locale);
    char data[16];
    std::strftime(data, sizeof data, "%Y-%m-%d", &locale);
    return data;
}

// SQLite's journal files beside the store.
constexpr std::array<const char*, 3> suffissi{"", "-wal", "-shm"};

struct TipoFile {
    mode_t tipo;
    const char* nome;
};

// clang-format off
constexpr std::array<TipoFile, 5> tipiRifiutati{{
    {S_IFIFO, "una FIFO (pipe con nome)"},
    {S_IFCHR, "un dispositivo a caratteri"},
    {S_IFBLK, "un dispositivo a blocchi"},
    {S_IFSOCK, "un socket"},
    {S_IFDIR, "una cartella"},
}};
// clang-format on

// Why the store's place cannot hold the store, or nothing. Another kind of file there
// would make SQLite's open block (a FIFO with no writer) or read what is not a file, and
// a link that leads nowhere would make a new store wherever it points: each is told
// before anything opens it.
std::optional<std::string> PostoRifiutato(const std::string& percorso)
{
    struct stat s {};
    if (::lstat(percorso.c_str(), &s) != 0)
        return std::nullopt;
    const bool collegamento = S_ISLNK(s.st_mode);
    if (collegamento && ::stat(percorso.c_str(), &s) != 0) {
        std::error_code errore;
        return "\xC3\xA8 un collegamento a " + fs::read_symlink(percorso, errore).string() +
               ", che non esiste";
    }
    for (const TipoFile& t : tipiRifiutati)
        if ((s.st_mode & S_IFMT) == t.tipo)
            return collegamento ? "porta a " + std::string(t.nome) + ", non a un file"
                                : "\xC3\xA8 " + std::string(t.nome) + ", non un file";
    return std::nullopt;
}

} // namespace

std::optional<std::string> MotivoNotaRifiutata(std::string_view testo)
{
    if (testo.find_first_not_of(" \t\n\r\v\f") == std::string_view::npos)
        return std::string("La nota \xC3\xA8 vuota o fatta solo di spazi: non si salva.");
    if (testo.size() > LunghezzaMassimaNota)
        return "La nota supera il limite di " + std::to_string(LunghezzaMassimaNota) +
               " byte (4 MiB).";
    if (const std::size_t at = PrimoByteNonValido(testo); at != std::string_view::npos) {
        return "La nota non \xC3\xA8 testo UTF-8 valido: il byte n. " + std::to_string(at + 1) +
               " (0x" + Esadecimale(static_cast<unsigned char>(testo[at])) +
               ") non forma un carattere.";
    }
    return std::nullopt;
}

std::string PercorsoNote()
{
    return CartellaDatiUtente() + "note.sqlite";
}

Apertura ApriNote(const std::string& percorso)
{
    if (const auto motivo = PostoRifiutato(percorso))
        return {EsitoApertura::NonDisponibile, nullptr,
                "Il posto delle note " + percorso + " " + *motivo +
                    ": le note non si possono mostrare n\xC3\xA9 modificare."};
    std::error_code errore;
    const bool esiste = fs::exists(percorso, errore);
    if (!esiste) {
        const fs::path cartella = fs::path(percorso).parent_path();
        fs::create_directories(cartella, errore);
        if (errore)
            return {EsitoApertura::NonDisponibile, nullptr,
                    "Impossibile creare la cartella delle note " + cartella.string() + ": " +
                        MotivoErrore(errore.value()) + "."};
    }
    Apertura apertura;
    std::string motivoLettura; // why reading alone failed, when it did
    for (const Modo modo : {Modo::Scrittura, Modo::Lettura, Modo::Fisso}) {
        Prova prova{EsitoApertura::NonDisponibile, {}, {}, {}};
        try {
            ApriEVerifica(prova, percorso, modo);
        } catch (const std::runtime_error& e) { // SQLite itself could not be loaded
            return {EsitoApertura::NonDisponibile, nullptr,
                    "Impossibile aprire le note " + percorso + ": " + e.what() + "."};
        } catch (const Fallimento& f) {
            if (Danneggiato(f.codice))
                return {EsitoApertura::Danneggiato, nullptr,
                        "Il file delle note " + percorso +
                            " \xC3\xA8 danneggiato o non \xC3\xA8 un archivio di note: " +
                            "le note non si possono mostrare n\xC3\xA9 modificare."};
            apertura = {EsitoApertura::NonDisponibile, nullptr,
                        "Impossibile aprire le note " + percorso + ": " + f.motivo + "."};
            if (!esiste)
                return apertura;
            // A file another program holds too long is not read past its writer.
            const int primario = f.codice & 0xFF;
            if (modo == Modo::Lettura && (primario == SQLITE_BUSY || primario == SQLITE_LOCKED))
                return apertura;
            if (modo == Modo::Lettura)
                motivoLettura = f.motivo;
            continue;
        }
        apertura.esito = prova.esito;
        apertura.messaggio = std::move(prova.messaggio);
        if (modo == Modo::Fisso && !motivoLettura.empty()) {
            prova.motivoSolaLettura = motivoLettura;
            apertura.messaggio = "Le note di " + percorso +
                                 " si possono leggere ma non modificare: " + motivoLettura + ".";
        }
        if (prova.esito == EsitoApertura::Pronto || prova.esito == EsitoApertura::SolaLettura)
            apertura.archivio.reset(new ArchivioNote(std::exchange(prova.connessione.db, nullptr),
                                                     percorso, std::move(prova.motivoSolaLettura)));
        return apertura;
    }
    return apertura;
}

std::string NomeDaParte(const std::string& percorso)
{
    const std::string base = percorso + ".danneggiato-" + Oggi();
    std::string destinazione = base;
    std::error_code errore;
    for (int n = 2; fs::exists(destinazione, errore) || fs::exists(destinazione + "-wal", errore);
         ++n)
        destinazione = base + "-" + std::to_string(n);
    return destinazione;
}

std::string MettiDaParte(const std::string& percorso)
{
    const std::string destinazione = NomeDaParte(percorso);
    std::error_code errore;
    for (const char* suffisso : suffissi) {
        const std::string da = percorso + suffisso;
        if (!fs::exists(da, errore))
            continue;
        fs::rename(da, destinazione + suffisso, errore);
        if (errore)
            throw ErroreNote("Impossibile spostare " + da + ": " + MotivoErrore(errore.value()));
    }
    return destinazione;
}

ArchivioNote::ArchivioNote(sqlite3* db, std::string percorso, std::string motivoSolaLettura)
    : db_(db), percorso_(std::move(percorso)), motivoSolaLettura_(std::move(motivoSolaLettura))
{
}

ArchivioNote::~ArchivioNote()
{
    SQL(sqlite3_close_v2)(db_);
}

int ArchivioNote::Modifica(const char* sql, const PostoVerso& posto, std::string_view testoVerso,
                           std::string_view testo)
{
    VerificaPosto(posto);
    const auto errore = [this](int rc) {
        return ErroreNote("Modifica non salvata nelle note " + percorso_ + ": " +
                          Motivazione(db_, rc) + ".");
    };
    if (SolaLettura())
        throw ErroreNote("Modifica non salvata nelle note " + percorso_ + ": " +
                         motivoSolaLettura_ + ".");
    // One statement in autocommit: its own transaction, which takes the write lock before
    // it reads and so waits for other writers rather than failing.
    Istruzione i;
    int rc = SQL(sqlite3_prepare_v2)(db_, sql, -1, &i.s, nullptr);
    if (rc != SQLITE_OK)
        throw errore(rc);
    LegaPosto(i.s, posto);
    if (SQL(sqlite3_bind_parameter_count)(i.s) >= 4)
        Lega(i.s, 4, testoVerso);
    if (SQL(sqlite3_bind_parameter_count)(i.s) >= 5)
        Lega(i.s, 5, testo);
    rc = SQL(sqlite3_step)(i.s);
    if (rc != SQLITE_DONE)
        throw errore(rc);
    return SQL(sqlite3_changes)(db_);
}

bool ArchivioNote::ScriviNota(const PostoVerso& posto, std::string_view testoVerso,
                              std::string_view testo, bool sostituisci)
{
    if (const auto motivo = MotivoNotaRifiutata(testo))
        throw ErroreNote(*motivo);
    return Modifica(sostituisci ? sqlScriviNota : sqlAggiungiNota, posto, testoVerso, testo) > 0;
}

bool ArchivioNote::AggiungiSegnalibro(const PostoVerso& posto, std::string_view testoVerso)
{
    return Modifica(sqlAggiungiSegnalibro, posto, testoVerso) > 0;
}

bool ArchivioNote::Elimina(Genere genere, const PostoVerso& posto)
{
    return Modifica(Sql(genere).elimina, posto) > 0;
}

std::vector<Annotazione> ArchivioNote::Elenco(Genere genere, std::optional<int> libro,
                                              std::optional<int> canto) const
{
    return Leggi(genere, libro, canto, std::nullopt);
}

std::optional<Annotazione> ArchivioNote::Cerca(Genere genere, const PostoVerso& posto) const
{
    auto trovate = Leggi(genere, posto.libro, posto.canto, posto.verso);
    if (trovate.empty())
        return std::nullopt;
    return std::move(trovate.front());
}

std::vector<Annotazione> ArchivioNote::Leggi(Genere genere, std::optional<int> libro,
                                             std::optional<int> canto,
                                             std::optional<int> verso) const
{
    Istruzione i;
    int rc = SQL(sqlite3_prepare_v2)(db_, Sql(genere).elenco, -1, &i.s, nullptr);
    const std::array<std::optional<int>, 3> filtri{libro, canto, verso};
    for (int f = 0; rc == SQLITE_OK && f < 3; ++f)
        rc = filtri[f] ? SQL(sqlite3_bind_int)(i.s, f + 1, *filtri[f]) : SQLITE_OK;
    std::vector<Annotazione> voci;
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = SQL(sqlite3_step)(i.s);
        if (rc != SQLITE_ROW)
            break;
        const auto testo = [&](int colonna) {
            const auto* t = reinterpret_cast<const char*>(SQL(sqlite3_column_text)(i.s, colonna));
            return std::string(t ? t : "",
                               static_cast<std::size_t>(SQL(sqlite3_column_bytes)(i.s, colonna)));
        };
        voci.push_back({{SQL(sqlite3_column_int)(i.s, 0), SQL(sqlite3_column_int)(i.s, 1),
                         SQL(sqlite3_column_int)(i.s, 2)},
                        testo(3),
                        testo(4)});
    }
    if (rc != SQLITE_DONE)
        throw ErroreNote("Impossibile leggere le note " + percorso_ + ": " + Motivazione(db_, rc) +
                         ".");
    return voci;
}

} // namespace orvanta::core
