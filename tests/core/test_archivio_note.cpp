// The notes store: its operations in sequence, where it lives, and the files it must not
// write (damaged, not SQLite, from a later schema), which it leaves byte for byte as found.
#include "core/note/archivio_note.h"
#include "support/ambiente_temporaneo.h"
#include "support/nomi_casi.h"

#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace orvanta::core;
using orvanta::test::AmbienteTemporaneo;
using orvanta::test::LeggiFile;
using orvanta::test::ScriviFile;

// Opens the store at the given path, by default the one PercorsoNote gives, and records a test
// failure with the message when the result is not Pronto. It returns the moved-out archive, which
// may be null, so callers check it with ASSERT_TRUE.
std::unique_ptr<ArchivioNote> Apri(const std::string& percorso = PercorsoNote())
{
    Apertura a = ApriNote(percorso);
    EXPECT_EQ(a.esito, EsitoApertura::Pronto) << a.messaggio;
    return std::move(a.archivio);
}

// One step of a sequence and what it answers.
struct Passo {
    // Runs one operation on an open store and returns what that operation answered.
    std::function<bool(ArchivioNote&)> esegui;
    bool risposta;
};

struct CasoOperazioni {
    const char* nome;
    std::vector<Passo> passi;
    // Holds what Elenco must return after the steps, once the store has been closed and opened
    // again, so only what was persisted counts.
    std::vector<Annotazione> note, segnalibri; // what the store holds after the steps, reopened
};

// Places are given as book, canto and verse. Book 0 canto 5, then book 1, then book 2 is the order
// the listings must follow.
const PostoVerso inf5{0, 5, 100}, purg1{1, 1, 1}, par33{2, 33, 145};

Passo Nota(PostoVerso p, const char* verso, const char* testo, bool sostituisci, bool risposta)
{
    // The lambda captures by value; the two char pointers point at string literals, so they stay
    // valid for the whole run.
    return {[=](ArchivioNote& a) { return a.ScriviNota(p, verso, testo, sostituisci); }, risposta};
}
Passo Segnalibro(PostoVerso p, const char* verso, bool risposta)
{
    return {[=](ArchivioNote& a) { return a.AggiungiSegnalibro(p, verso); }, risposta};
}
Passo Togli(Genere g, PostoVerso p, bool risposta)
{
    return {[=](ArchivioNote& a) { return a.Elimina(g, p); }, risposta};
}

class Operazioni : public testing::TestWithParam<CasoOperazioni> {};

TEST_P(Operazioni, RestanoDopoLaRiapertura)
{
    // The first store lives in an inner scope, so it is destroyed before the second Apri reads
    // back what was written.
    AmbienteTemporaneo ambiente;
    {
        auto archivio = Apri();
        ASSERT_TRUE(archivio);
        // Each step's answer is compared on its own, and its index is printed on failure.
        for (std::size_t i = 0; i < GetParam().passi.size(); ++i)
            EXPECT_EQ(GetParam().passi[i].esegui(*archivio), GetParam().passi[i].risposta)
                << "passo " << i;
    }
    auto archivio = Apri();
    ASSERT_TRUE(archivio);
    EXPECT_EQ(archivio->Elenco(Genere::Nota), GetParam().note);
    EXPECT_EQ(archivio->Elenco(Genere::Segnalibro), GetParam().segnalibri);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sequenze, Operazioni, testing::Values(
    CasoOperazioni{"nota_aggiunta", {Nota(inf5, "Amor", "amore e cortesia", false, true)},
                   {{inf5, "Amor", "amore e cortesia"}}, {}},
    // Listed in the order of the poem, whatever the order they were written in.
    CasoOperazioni{"ordine_del_poema",
                   {Nota(par33, "c", "terza", true, true), Nota(inf5, "a", "prima", true, true),
                    Nota(purg1, "b", "seconda", true, true)},
                   {{inf5, "a", "prima"}, {purg1, "b", "seconda"}, {par33, "c", "terza"}}, {}},
    CasoOperazioni{"aggiungere_non_sostituisce",
                   {Nota(inf5, "a", "prima", false, true), Nota(inf5, "b", "seconda", false, false)},
                   {{inf5, "a", "prima"}}, {}},
    // Writing a note again records the verse as it reads now.
    CasoOperazioni{"modifica_sostituisce",
                   {Nota(inf5, "a", "prima", false, true), Nota(inf5, "b", "seconda", true, true)},
                   {{inf5, "b", "seconda"}}, {}},
    CasoOperazioni{"nota_eliminata",
                   {Nota(inf5, "a", "prima", false, true), Togli(Genere::Nota, inf5, true),
                    Togli(Genere::Nota, inf5, false)},
                   {}, {}},
    CasoOperazioni{"segnalibro_una_volta",
                   {Segnalibro(purg1, "b", true), Segnalibro(purg1, "b", false)}, {}, {{purg1, "b", ""}}},
    // A verse's note and bookmark are apart: removing one keeps the other.
    CasoOperazioni{"nota_e_segnalibro_indipendenti",
                   {Nota(purg1, "b", "nota", false, true), Segnalibro(purg1, "b", true),
                    Togli(Genere::Segnalibro, purg1, true)},
                   {{purg1, "b", "nota"}}, {}},
    // Text goes in as parameters: quotes and SQL are plain text, and so are bytes beyond ASCII.
    CasoOperazioni{"testo_come_parametro",
                   {Nota(inf5, "l'amor che move il sole", "'); DROP TABLE note; --", false, true),
                    Segnalibro(par33, "\"citato\" e l\xE2\x80\x99" "altro", true)},
                   {{inf5, "l'amor che move il sole", "'); DROP TABLE note; --"}},
                   {{par33, "\"citato\" e l\xE2\x80\x99" "altro", ""}}}),
    [](const auto& info) { return std::string(info.param.nome); });
// clang-format on

TEST(ArchivioNote, CercaEFiltriDiLibroECanto)
{
    AmbienteTemporaneo ambiente;
    auto archivio = Apri();
    ASSERT_TRUE(archivio);
    // Five notes, each with the text "n<canto>.<verso>", so inf5 gets "n5.100" and {0,6,1} gets
    // "n6.1".
    for (const PostoVerso p : {inf5, PostoVerso{0, 5, 1}, PostoVerso{0, 6, 1}, purg1, par33})
        archivio->ScriviNota(p, "v", "n" + std::to_string(p.canto) + "." + std::to_string(p.verso));
    // Filtering by book 0 alone keeps the three notes in book 0. Adding canto 5 keeps two, listed
    // by verse: verse 1 before verse 100.
    EXPECT_EQ(archivio->Elenco(Genere::Nota, 0).size(), 3u);
    EXPECT_EQ(archivio->Elenco(Genere::Nota, 0, 5),
              (std::vector<Annotazione>{{{0, 5, 1}, "v", "n5.1"}, {inf5, "v", "n5.100"}}));
    EXPECT_EQ(archivio->Elenco(Genere::Nota, 2).size(), 1u);
    // Cerca matches the exact place and kind. Verse 2 of the same canto has nothing, and a note is
    // not found when a bookmark is searched for.
    EXPECT_EQ(archivio->Cerca(Genere::Nota, inf5), (Annotazione{inf5, "v", "n5.100"}));
    EXPECT_EQ(archivio->Cerca(Genere::Nota, PostoVerso{0, 5, 2}), std::nullopt);
    EXPECT_EQ(archivio->Cerca(Genere::Segnalibro, inf5), std::nullopt);
}

TEST(ArchivioNote, RifiutaVersiInesistentiENoteVuote)
{
    AmbienteTemporaneo ambiente;
    auto archivio = Apri();
    ASSERT_TRUE(archivio);
    // Each of these places is outside what the store accepts: book 3 or -1, canto 35 in book 0,
    // canto 34 in book 1, canto 0 and verse 0 each make ScriviNota throw.
    for (const PostoVerso p : {PostoVerso{3, 1, 1}, PostoVerso{-1, 1, 1}, PostoVerso{0, 35, 1},
                               PostoVerso{1, 34, 1}, PostoVerso{0, 0, 1}, PostoVerso{0, 1, 0}})
        EXPECT_THROW(archivio->ScriviNota(p, "v", "n"), ErroreNote)
            << p.libro << " " << p.canto << " " << p.verso;
    EXPECT_THROW(archivio->ScriviNota(inf5, "v", ""), ErroreNote);
    // None of the refused writes left a row behind.
    EXPECT_TRUE(archivio->Elenco(Genere::Nota).empty());
}

TEST(ArchivioNote, ViveNellaCartellaDatiCreataAlPrimoUso)
{
    AmbienteTemporaneo ambiente;
    // The path is known before any file exists. The folder is checked to be absent so that the
    // test shows ApriNote creating both the folder and the file.
    EXPECT_EQ(PercorsoNote(), (ambiente.Dati() / "orvanta" / "note.sqlite").string());
    ASSERT_FALSE(fs::exists(ambiente.Dati() / "orvanta"));
    Apertura a = ApriNote();
    ASSERT_EQ(a.esito, EsitoApertura::Pronto) << a.messaggio;
    EXPECT_TRUE(fs::is_regular_file(PercorsoNote()));
}

// A store as SQLite leaves it: the schema's version and the journal mode, read with
// SQLite's own API on a separate connection.
struct Intestazione {
    int versione;
    std::string giornale;
};

Intestazione LeggiIntestazione(const std::string& percorso)
{
    sqlite3* db = nullptr;
    // Return codes are not checked. If the open or the query fails, versione stays at -1 and
    // giornale stays empty, and the caller's expectations report it.
    sqlite3_open_v2(percorso.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    Intestazione i{-1, {}};
    sqlite3_exec(
        db, "PRAGMA user_version; PRAGMA journal_mode;",
        [](void* dove, int, char** valori, char** nomi) {
            auto* i = static_cast<Intestazione*>(dove);
            if (std::string(nomi[0]) == "user_version")
                i->versione = std::stoi(valori[0]);
            else
                i->giornale = valori[0];
            // Returning 0 lets sqlite3_exec go on to the next row and statement.
            return 0;
        },
        &i, nullptr);
    sqlite3_close(db);
    return i;
}

void EseguiSql(const std::string& percorso, const char* sql)
{
    sqlite3* db = nullptr;
    // An ASSERT inside a void helper only leaves the helper, so a failed open skips the statement.
    ASSERT_EQ(sqlite3_open(percorso.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST(ArchivioNote, SchemaVersionatoInWalEUnFileVuotoSiAggiorna)
{
    AmbienteTemporaneo ambiente;
    // The folder is made here because ScriviFile writes the empty file before any store would have
    // created the folder.
    fs::create_directories(ambiente.Dati() / "orvanta");
    // An empty file is an SQLite database of version 0: the store brings it up to date.
    ScriviFile(PercorsoNote(), "");
    {
        auto archivio = Apri();
        ASSERT_TRUE(archivio);
        archivio->ScriviNota(inf5, "v", "n");
    }
    const Intestazione i = LeggiIntestazione(PercorsoNote());
    // The WAL journal mode is stored in the file itself, so a separate connection opened
    // afterwards still reads it back as "wal".
    EXPECT_GE(i.versione, 1);
    EXPECT_EQ(i.giornale, "wal");
}

struct CasoDaNonToccare {
    const char* nome;
    std::function<void(const std::string& percorso)> prepara;
    EsitoApertura esito;
};

class FileDaNonToccare : public testing::TestWithParam<CasoDaNonToccare> {};

TEST_P(FileDaNonToccare, NonVieneScrittoEPoiSiMetteDaParte)
{
    AmbienteTemporaneo ambiente;
    {
        auto archivio = Apri();
        ASSERT_TRUE(archivio);
        // 300 notes of 60 plus 40 bytes put about 30000 bytes of text in the file, well over the
        // three 4096-byte blocks that the pagina_rovinata case asserts.
        for (int v = 1; v <= 300; ++v)
            archivio->ScriviNota({0, 1, v}, std::string(60, 'v'), std::string(40, 'n'));
    }
    GetParam().prepara(PercorsoNote());
    // The bytes are taken after damaging the file, so the check below proves that opening changed
    // nothing.
    const std::string prima = LeggiFile(PercorsoNote());

    // A refused open returns the expected outcome and no archive, names the path in its message,
    // and leaves the file byte for byte as it was.
    Apertura a = ApriNote();
    EXPECT_EQ(a.esito, GetParam().esito);
    EXPECT_EQ(a.archivio, nullptr);
    EXPECT_NE(a.messaggio.find(PercorsoNote()), std::string::npos) << a.messaggio;
    EXPECT_EQ(LeggiFile(PercorsoNote()), prima);

    // MettiDaParte moves the file to a name that begins with the original path plus a suffix. The
    // contents move unchanged, and nothing is left at the original path.
    const std::string daParte = MettiDaParte(PercorsoNote());
    EXPECT_TRUE(daParte.starts_with(PercorsoNote() + ".danneggiato-20")) << daParte;
    EXPECT_EQ(LeggiFile(daParte), prima);
    EXPECT_FALSE(fs::exists(PercorsoNote()));
    // A second file put aside the same day keeps the first one.
    ScriviFile(PercorsoNote(), "altro");
    // The second file put aside gets the first name plus "-2".
    EXPECT_EQ(MettiDaParte(PercorsoNote()), daParte + "-2");
    EXPECT_EQ(LeggiFile(daParte), prima);

    // With the old file moved away, opening creates a fresh, empty store at the usual path.
    auto nuovo = Apri();
    ASSERT_TRUE(nuovo);
    EXPECT_TRUE(nuovo->Elenco(Genere::Nota).empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casi, FileDaNonToccare, testing::Values(
    CasoDaNonToccare{"testo_qualunque", [](const std::string& p) { ScriviFile(p, "appunti di lettura\n"); },
                     EsitoApertura::Danneggiato},
    CasoDaNonToccare{"pagina_rovinata",
                     [](const std::string& p) {
                         std::string byte = LeggiFile(p);
                         ASSERT_GT(byte.size(), 3 * 4096u);
                         // This overwrites the second 4096-byte block of the file from its ninth
                         // byte to its end with a pattern that changes with every byte.
                         for (std::size_t i = 4096 + 8; i < 2 * 4096; ++i)
                             byte[i] = static_cast<char>(0xA5 ^ i);
                         ScriviFile(p, byte);
                     },
                     EsitoApertura::Danneggiato},
    CasoDaNonToccare{"troncato",
                     [](const std::string& p) {
                         const std::string byte = LeggiFile(p);
                         // The copy keeps half the file plus 100 bytes, so it cuts through the
                         // stored pages.
                         ScriviFile(p, byte.substr(0, byte.size() / 2 + 100));
                     },
                     EsitoApertura::Danneggiato},
    CasoDaNonToccare{"schema_futuro", [](const std::string& p) { EseguiSql(p, "PRAGMA user_version = 99"); },
                     EsitoApertura::VersioneFutura}),
    [](const auto& info) { return std::string(info.param.nome); });
// clang-format on

struct CasoTesto {
    const char* nome;
    std::string testo;
    const char* motivo; // part of the refusal, or nullptr when the text is stored as it is
};

class TestoDellaNota : public testing::TestWithParam<CasoTesto> {};

TEST_P(TestoDellaNota, SalvatoComeScrittoORifiutatoConIlMotivo)
{
    AmbienteTemporaneo ambiente;
    auto archivio = Apri();
    ASSERT_TRUE(archivio);
    // MotivoNotaRifiutata gives the refusal without touching the store. The test then requires
    // ScriviNota to agree with it.
    const auto motivo = MotivoNotaRifiutata(GetParam().testo);
    if (!GetParam().motivo) {
        EXPECT_EQ(motivo, std::nullopt);
        EXPECT_TRUE(archivio->ScriviNota(inf5, "v", GetParam().testo));
        // An accepted text, including tabs, line breaks and the maximum length, must come back
        // exactly as written.
        EXPECT_EQ(archivio->Cerca(Genere::Nota, inf5)->testo, GetParam().testo);
        return;
    }
    ASSERT_TRUE(motivo);
    EXPECT_NE(motivo->find(GetParam().motivo), std::string::npos) << *motivo;
    try {
        archivio->ScriviNota(inf5, "v", GetParam().testo);
        ADD_FAILURE() << "salvata";
    } catch (const ErroreNote& e) {
        // The exception's message must be exactly the reason MotivoNotaRifiutata gave, not just
        // contain the expected part.
        EXPECT_EQ(e.what(), *motivo);
    }
    // After a refusal, nothing was stored.
    EXPECT_TRUE(archivio->Elenco(Genere::Nota).empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casi, TestoDellaNota, testing::Values(
    CasoTesto{"vuota", "", "vuota"},
    CasoTesto{"spazi", " \t\n\r\n ", "fatta solo di spazi"},
    CasoTesto{"byte_latin1", "caff\xE8", "il byte n. 5 (0xE8)"},
    CasoTesto{"troncato", "pi\xC3\xB9 \xC3", "il byte n. 6 (0xC3)"},
    CasoTesto{"surrogato", "a\xED\xA0\x80", "il byte n. 2 (0xED)"},
    CasoTesto{"forma_lunga", "\xC0\xAF", "il byte n. 1 (0xC0)"},
    CasoTesto{"oltre_il_limite", std::string(LunghezzaMassimaNota + 1, 'n'), "supera il limite di 4194304 byte"},
    CasoTesto{"tab_e_righe", "\tuno\tdue\n\ttre\t", nullptr},
    CasoTesto{"accenti", "perch\xC3\xA9 \xE2\x80\x9Cs\xC3\xAC\xE2\x80\x9D", nullptr},
    CasoTesto{"al_limite", std::string(LunghezzaMassimaNota, 'n'), nullptr}),
    [](const auto& info) { return std::string(info.param.nome); });
// clang-format on

struct CasoPostoRifiutato {
    const char* nome;
    std::function<void(const std::string& percorso)> prepara;
    const char* motivo;
};

class PostoRifiutato : public testing::TestWithParam<CasoPostoRifiutato> {};

// Nothing at the store's place but a file is opened: a FIFO would hang the open, a link
// that leads nowhere would make a store outside the data folder.
TEST_P(PostoRifiutato, NonSiApreESiSpiega)
{
    AmbienteTemporaneo ambiente;
    // The folder is made first so that prepara can put its entry at the store's path.
    fs::create_directories(ambiente.Dati() / "orvanta");
    GetParam().prepara(PercorsoNote());
    Apertura a = ApriNote();
    EXPECT_EQ(a.esito, EsitoApertura::NonDisponibile);
    EXPECT_EQ(a.archivio, nullptr);
    EXPECT_NE(a.messaggio.find(PercorsoNote()), std::string::npos) << a.messaggio;
    EXPECT_NE(a.messaggio.find(GetParam().motivo), std::string::npos) << a.messaggio;
    // Neither the target of the dangling link nor a WAL file next to the path may have been
    // created by the refused open.
    EXPECT_FALSE(fs::exists(ambiente.Dati() / "altrove.sqlite"));
    EXPECT_FALSE(fs::exists(PercorsoNote() + "-wal"));
}

void Socket(const std::string& percorso)
{
    // Binding a Unix socket creates a socket file at the path. The file stays after close, which
    // is the entry the case needs.
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un indirizzo{};
    indirizzo.sun_family = AF_UNIX;
    // The strict check leaves at least one zeroed byte in the zero-initialised address, and that
    // byte ends the path, since copy writes no terminator.
    ASSERT_LT(percorso.size(), sizeof indirizzo.sun_path);
    percorso.copy(indirizzo.sun_path, percorso.size());
    EXPECT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo), 0);
    ::close(s);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casi, PostoRifiutato, testing::Values(
    CasoPostoRifiutato{"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "FIFO"},
    CasoPostoRifiutato{"dispositivo", [](const std::string& p) { fs::create_symlink("/dev/null", p); }, "dispositivo"},
    CasoPostoRifiutato{"socket", Socket, "socket"},
    CasoPostoRifiutato{"cartella", [](const std::string& p) { fs::create_directory(p); }, "cartella"},
    CasoPostoRifiutato{"collegamento_vuoto",
                       [](const std::string& p) { fs::create_symlink(fs::path(p).parent_path().parent_path() / "altrove.sqlite", p); },
                       "che non esiste"}),
    [](const auto& info) { return std::string(info.param.nome); });
// clang-format on

// Where the WAL's index file cannot be made (a full disk; here a limit of 0 bytes on the
// files this process writes), the notes are still read as the file holds them, and only
// changes are refused, with the reason.
TEST(ArchivioNote, SenzaIlFileIndiceLeNoteSiLeggono)
{
    AmbienteTemporaneo ambiente;
    {
        auto archivio = Apri();
        ASSERT_TRUE(archivio);
        archivio->ScriviNota(inf5, "v", "n");
    }
    // No index file remains after the first store closes, so the next open has to create one, and
    // that creation is what the limit makes fail.
    ASSERT_FALSE(fs::exists(PercorsoNote() + "-shm"));
    rlimit prima{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &prima), 0);
    rlimit nulla = prima;
    nulla.rlim_cur = 0;
    // SIGXFSZ is ignored so that a write past the limit fails with an error instead of ending the
    // process.
    const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &nulla), 0);
    Apertura a = ApriNote();
    std::optional<std::string> rifiuto;
    // The write is tried while the limit is in force. The limit and the signal are restored before
    // any ASSERT can return early and leave them set.
    if (a.archivio) {
        try {
            a.archivio->ScriviNota(par33, "v", "n");
        } catch (const ErroreNote& e) {
            rifiuto = e.what();
        }
    }
    ::setrlimit(RLIMIT_FSIZE, &prima);
    std::signal(SIGXFSZ, segnale);
    ASSERT_EQ(a.esito, EsitoApertura::SolaLettura) << a.messaggio;
    ASSERT_TRUE(a.archivio);
    EXPECT_NE(a.messaggio.find("si possono leggere ma non modificare"), std::string::npos)
        << a.messaggio;
    EXPECT_EQ(a.archivio->Elenco(Genere::Nota), (std::vector<Annotazione>{{inf5, "v", "n"}}));
    ASSERT_TRUE(rifiuto);
    EXPECT_NE(rifiuto->find("errore di lettura o scrittura sul disco"), std::string::npos)
        << *rifiuto;
    // Even with the limit lifted, the store opened read-only still refuses changes.
    EXPECT_THROW(a.archivio->ScriviNota(par33, "v", "n"), ErroreNote);
}

} // namespace
