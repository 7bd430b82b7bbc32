// The notes and bookmarks from the command line and the store under real processes: the
// commands and their exit statuses, the PDF export, a writer killed at any moment, twenty
// writers at once, a folder that cannot be written and a disk that fills up.
#include "core/note/archivio_note.h"
#include "posto_di_prova.h"
#include "support/ambiente_temporaneo.h"
#include "support/comando_cli.h"
#include "support/pdf_readers.h"

#include <cctype>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace orvanta::test;
using orvanta::core::Genere;

struct Passo {
    const char* argomenti;
    int stato;
    const char* uscita; // the whole standard output, or nullptr to leave it unchecked
    const char* errore; // what standard error holds ("" for nothing)
};

// One sequence a user types, each command with what it answers, in one store.
TEST(ComandoNote, SequenzaDiComandi)
{
    AmbienteTemporaneo ambiente;
    const Passo passi[] = {
        {"note elenca", 0, "", ""},
        {"note aggiungi 'Inf. V 100' 'amore e cortesia'", 0, "", ""},
        {"note aggiungi 'Inferno 5, 100' 'altro'", 1, "", "Inf. 5 100 ha gi\xC3\xA0 una nota"},
        {"note aggiungi 'Par 33 145' 'la fine'", 0, "", ""},
        {"note aggiungi 'Purg. I 1' 'prima riga\nseconda riga'", 0, "", ""},
        {"note elenca", 0, nullptr, ""},
        {"note elenca --libro Purg", 0, nullptr, ""},
        {"note aggiungi --sostituisci 'Inf 5 100' \"l'amor che move\"", 0, "", ""},
        {"note elenca --libro inferno", 0, nullptr, ""},
        {"note elimina 'Par 33 145'", 0, "", ""},
        {"note elimina 'Par 33 145'", 1, "", "Par. 33 145 non ha una nota"},
        {"segnalibri aggiungi 'Pd 33.145'", 0, "", ""},
        {"segnalibri aggiungi 'Pd 33.145'", 1, "", "ha gi\xC3\xA0 un segnalibro"},
        {"segnalibri elimina 'If 1 1'", 1, "", "non ha un segnalibro"},
        {"segnalibri elenca --libro Par", 0, nullptr, ""},
        // Citations that do not read, verses the text lacks, and wrong usage.
        {"note aggiungi 'Cocito 1 1' testo", 2, "", "orvanta-cli: "},
        {"note aggiungi 'Inf. XL 1' testo", 1, "", "orvanta-cli: "},
        {"note aggiungi 'Inf. I 900' testo", 1, "", "orvanta-cli: "},
        {"note aggiungi 'Inf. I' testo", 2, "", "deve nominare un verso"},
        {"note aggiungi 'Inf. I 1' ''", 2, "", "uso: orvanta-cli note"},
        {"note aggiungi 'Inf. I 1'", 2, "", "uso: orvanta-cli note"},
        {"note elenca --libro Cocito", 2, "", "libro sconosciuto: Cocito"},
        {"note elimina --libro Inf 'Inf 1 1'", 2, "", "uso: orvanta-cli note"},
        {"segnalibri aggiungi --sostituisci 'Inf 1 1'", 2, "", "uso: orvanta-cli segnalibri"},
        {"note sposta 'Inf 1 1'", 2, "", "uso: orvanta-cli note"},
        {"segnalibri", 2, "", "uso: orvanta-cli segnalibri"},
    };
    std::vector<std::string> uscite;
    for (const Passo& p : passi) {
        const EsitoComando e = EseguiCli(ambiente, p.argomenti);
        EXPECT_EQ(e.stato, p.stato) << p.argomenti << "\n" << e.errori;
        if (p.uscita) {
            EXPECT_EQ(e.uscita, p.uscita) << p.argomenti;
        }
        EXPECT_NE(e.errori.find(p.errore), std::string::npos) << p.argomenti << "\n" << e.errori;
        if (*p.errore == '\0') {
            EXPECT_EQ(e.errori, "") << p.argomenti;
        }
        uscite.push_back(e.uscita);
    }
    // The verses' words come from the text in use, which these lines do not repeat.
    EXPECT_TRUE(uscite[5].starts_with(
        "Inf. 5 100\tamore e cortesia\nPurg. 1 1\tprima riga\n\tseconda riga\n"
        "Par. 33 145\tla fine\n"))
        << uscite[5];
    EXPECT_EQ(uscite[6], "Purg. 1 1\tprima riga\n\tseconda riga\n");
    EXPECT_EQ(uscite[8], "Inf. 5 100\tl'amor che move\n");
    const EsitoComando verso = EseguiCli(ambiente, "verso 'Par 33 145'");
    EXPECT_EQ(uscite[14], "Par. 33 145\t" + verso.uscita.substr(0, verso.uscita.find('\n')) + "\n");
}

// A note written for words the verse no longer has (another edition installed since) is
// listed with the words it was written for, never dropped or moved.
TEST(ComandoNote, VersoCambiatoDopoUnAltraEdizione)
{
    AmbienteTemporaneo ambiente;
    {
        auto a = orvanta::core::ApriNote();
        ASSERT_TRUE(a.archivio) << a.messaggio;
        a.archivio->ScriviNota({0, 1, 1}, "un verso di un'altra edizione", "la mia nota");
        a.archivio->AggiungiSegnalibro({0, 1, 2}, "un altro verso");
    }
    for (const char* comando : {"note elenca", "segnalibri elenca"}) {
        const EsitoComando e = EseguiCli(ambiente, comando);
        EXPECT_EQ(e.stato, 0) << e.errori;
        EXPECT_NE(e.uscita.find("\t(il verso \xC3\xA8 cambiato: era \xC2\xAB"), std::string::npos)
            << e.uscita;
    }
    EXPECT_NE(EseguiCli(ambiente, "note elenca").uscita.find("Inf. 1 1\tla mia nota\n"),
              std::string::npos);
}

std::string Comando(const std::string& riga)
{
    std::string uscita;
    if (std::FILE* p = ::popen(riga.c_str(), "r")) {
        char blocco[4096];
        for (std::size_t n; (n = std::fread(blocco, 1, sizeof blocco, p)) > 0;)
            uscita.append(blocco, n);
        ::pclose(p);
    }
    return uscita;
}

TEST(ComandoNote, EsportaInPdf)
{
    AmbienteTemporaneo ambiente;
    // Enough notes in one canto to fill more than a page, and one in each other book.
    for (int v = 1; v <= 60; ++v)
        ASSERT_EQ(EseguiCli(ambiente, "note aggiungi 'Inf III " + std::to_string(v) +
                                          "' 'osservazione " + std::to_string(v) + "'")
                      .stato,
                  0);
    ASSERT_EQ(EseguiCli(ambiente, "note aggiungi 'Purg 2 4' 'nel purgatorio'").stato, 0);
    ASSERT_EQ(EseguiCli(ambiente, "note aggiungi 'Par 10 7' \"una nota lunga che va a capo: " +
                                      std::string(30, 'x') +
                                      std::string(" parola").append(40 * 7, ' ') + "fine\"")
                  .stato,
              0);
    const auto pdf = ambiente.Radice() / "note.pdf";
    const EsitoComando e = EseguiCli(ambiente, "note esporta -o " + pdf.string());
    ASSERT_EQ(e.stato, 0) << e.errori;
    EXPECT_EQ(e.uscita, pdf.string() + "\n");
    EXPECT_EQ(std::system(("qpdf --check " + pdf.string() + " >/dev/null").c_str()), 0);
    const std::string testo = Comando("pdftotext -layout " + pdf.string() + " -");
    const std::string verso3 = EseguiCli(ambiente, "verso 'Inf III 3'").uscita;
    for (const std::string& atteso :
         {std::string("Note di lettura"), std::string("Inferno"), std::string("Canto III"),
          std::string("Purgatorio"), std::string("Canto II"), std::string("Paradiso"),
          std::string("Canto X"), std::string("osservazione 60"), std::string("nel purgatorio"),
          std::string("fine"), std::string("pag. 2 di "), verso3.substr(0, verso3.find('\n'))})
        EXPECT_NE(testo.find(atteso), std::string::npos) << atteso;
    // Each note after its tercet: verse 3, then the note of verse 1.
    EXPECT_LT(testo.find(verso3.substr(0, verso3.find('\n'))), testo.find("osservazione 1\n"));
    EXPECT_EQ(Comando("mutool show " + pdf.string() +
                      " outline | cut -f2- | tr -d '\\t#=&' | cut -d'\"' -f2"),
              "Ostrana Orvanta\nInferno\nCanto III\nPurgatorio\nCanto II\nParadiso\nCanto X\n");
    // Without -o the file goes to the temporary folder.
    const EsitoComando senza = EseguiCli(ambiente, "note esporta");
    EXPECT_EQ(senza.stato, 0) << senza.errori;
    EXPECT_EQ(senza.uscita, (ambiente.Runtime() / "orvanta" / "note.pdf").string() + "\n");
}

// Every character of a note reaches the PDF, what the print fonts lack drawn with the
// fonts that have it, and pdftotext gives the note back as it was written.
TEST(ComandoNote, EsportaOgniCarattere)
{
    AmbienteTemporaneo ambiente;
    const std::string nota = "Unicode: Ω ж 日本 € “q” 𐌀 Łódź ἄειδε";
    ASSERT_EQ(EseguiCli(ambiente, "note aggiungi 'Inf I 1' '" + nota + "'").stato, 0);
    const auto pdf = ambiente.Radice() / "note.pdf";
    const EsitoComando e = EseguiCli(ambiente, "note esporta -o " + pdf.string());
    ASSERT_EQ(e.stato, 0) << e.errori;
    EXPECT_EQ(e.errori, "");
    EXPECT_EQ(std::system(("qpdf --check " + pdf.string() + " >/dev/null").c_str()), 0);
    const std::string testo = Comando("pdftotext " + pdf.string() + " -");
    EXPECT_NE(testo.find(nota), std::string::npos) << testo;
}

// A note longer than the room left goes on over the next pages, every line above the
// bottom of the text's room (27.2 cm, where the footer's band begins): 80 lines, and a
// paragraph of 5,000 characters, each word numbered so that a lost one shows.
TEST(ComandoNote, UnaNotaLungaProsegueNellePagineDopo)
{
    AmbienteTemporaneo ambiente;
    std::string righe;
    for (int i = 1; i <= 80; ++i)
        righe += "riga" + std::to_string(i) + "\n";
    std::string paragrafo;
    int parole = 0;
    while (paragrafo.size() < 5000)
        paragrafo += "parola" + std::to_string(++parole) + " ";
    ASSERT_EQ(EseguiCli(ambiente, "note aggiungi 'Inf I 1' '" + righe + "'").stato, 0);
    ASSERT_EQ(EseguiCli(ambiente, "note aggiungi 'Inf I 2' '" + paragrafo + "'").stato, 0);
    const auto pdf = ambiente.Radice() / "note.pdf";
    const EsitoComando e = EseguiCli(ambiente, "note esporta -o " + pdf.string());
    ASSERT_EQ(e.stato, 0) << e.errori;
    constexpr double FondoTesto = 27.2 * 72 / 2.54;
    int riga = 0, parola = 0;
    std::set<std::size_t> pagineConRighe;
    const auto pagine = orvanta::pdf::test::WordBoxesOfPages(pdf);
    for (std::size_t pagina = 0; pagina < pagine.size(); ++pagina)
        for (const auto& w : pagine[pagina]) {
            if (w.Text.starts_with("riga")) {
                EXPECT_EQ(w.Text, "riga" + std::to_string(++riga));
                pagineConRighe.insert(pagina);
            } else if (w.Text.starts_with("parola")) {
                EXPECT_EQ(w.Text, "parola" + std::to_string(++parola));
            } else {
                continue;
            }
            EXPECT_LT(w.YMax, FondoTesto) << w.Text << " on page " << pagina + 1;
        }
    EXPECT_EQ(riga, 80);
    EXPECT_EQ(parola, parole);
    EXPECT_EQ(pagineConRighe.size(), 2u);
}

struct CasoTesto {
    const char* nome;
    std::string comando; // after "orvanta-cli note aggiungi 'Inf 1 1' ", with the shell's input
    int stato;
    const char* errore; // what standard error holds ("" for nothing)
    const char* elenco; // the whole listing afterwards
};

class TestoDellaNota : public testing::TestWithParam<CasoTesto> {};

// A note's text given as an argument, on standard input or in a file: kept as written
// (tabs, lines), or refused with its reason and nothing stored.
TEST_P(TestoDellaNota, SiSalvaOSiSpiega)
{
    AmbienteTemporaneo ambiente;
    ScriviFile(ambiente.Radice() / "nota.txt", "dal file\tcon tab\nseconda riga\n");
    const std::string cli = std::string(ORVANTA_CLI) + " note aggiungi ";
    std::string comando = GetParam().comando;
    for (std::size_t at; (at = comando.find("CLI ")) != std::string::npos;)
        comando.replace(at, 4, cli);
    const EsitoComando e =
        EseguiShell(ambiente, "cd " + ambiente.Radice().string() + " && " + comando);
    EXPECT_EQ(e.stato, GetParam().stato) << e.errori;
    EXPECT_NE(e.errori.find(GetParam().errore), std::string::npos) << e.errori;
    if (*GetParam().errore == '\0') {
        EXPECT_EQ(e.errori, "");
    }
    EXPECT_EQ(EseguiCli(ambiente, "note elenca").uscita, GetParam().elenco);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casi, TestoDellaNota, testing::Values(
    CasoTesto{"tab_in_argomento", "CLI 'Inf 1 1' \"$(printf 'uno\\tdue')\"", 0, "", "Inf. 1 1\tuno\tdue\n"},
    CasoTesto{"da_stdin", "printf 'letta\\tda stdin\\n' | CLI 'Inf 1 1' -", 0, "", "Inf. 1 1\tletta\tda stdin\n"},
    CasoTesto{"da_file", "CLI --file nota.txt 'Inf 1 1'", 0, "", "Inf. 1 1\tdal file\tcon tab\n\tseconda riga\n"},
    CasoTesto{"file_mancante", "CLI --file manca.txt 'Inf 1 1'", 1, "impossibile leggere manca.txt", ""},
    CasoTesto{"file_e_testo", "CLI --file nota.txt 'Inf 1 1' altro", 2, "uso: orvanta-cli note", ""},
    CasoTesto{"spazi", "CLI 'Inf 1 1' ' \t  '", 2, "vuota o fatta solo di spazi", ""},
    CasoTesto{"spazi_da_stdin", "printf ' \\n\\t\\n' | CLI 'Inf 1 1' -", 2, "vuota o fatta solo di spazi", ""},
    CasoTesto{"stdin_vuoto", "CLI 'Inf 1 1' - </dev/null", 2, "vuota o fatta solo di spazi", ""},
    CasoTesto{"utf8_rotto", "printf 'caff\\350 amaro' | CLI 'Inf 1 1' -", 2, "il byte n. 5 (0xE8)", ""},
    CasoTesto{"utf8_troncato", "CLI 'Inf 1 1' \"$(printf 'ok \\303')\"", 2, "il byte n. 4 (0xC3)", ""},
    CasoTesto{"al_limite", "head -c 4194304 /dev/zero | tr '\\0' x | CLI 'Inf 1 1' - && " + std::string(ORVANTA_CLI) + " note elimina 'Inf 1 1'",
              0, "", ""},
    CasoTesto{"oltre_il_limite", "head -c 4194305 /dev/zero | tr '\\0' x | CLI 'Inf 1 1' -", 2, "supera il limite di 4194304 byte", ""}),
    [](const auto& info) { return std::string(info.param.nome); });
// clang-format on

// A note of 2 MiB in many lines, given on standard input, comes back whole from the store
// and every line of it is in the PDF.
TEST(ComandoNote, NotaDiDueMegaDaStdinNelPdf)
{
    AmbienteTemporaneo ambiente;
    std::string nota = "prima\triga";
    int righe = 1;
    while (nota.size() < 2 * 1024 * 1024)
        nota += "\nriga " + std::to_string(++righe) + " " + std::string(60, 'x');
    const auto file = ambiente.Radice() / "lunga.txt";
    ScriviFile(file, nota);
    const EsitoComando e =
        EseguiCli(ambiente, "note aggiungi 'Inf 1 1' - < " + ParolaShell(file.string()));
    ASSERT_EQ(e.stato, 0) << e.errori;
    std::string elenco = nota;
    for (auto at = elenco.find('\n'); at != std::string::npos; at = elenco.find('\n', at + 2))
        elenco.insert(at + 1, "\t");
    EXPECT_EQ(EseguiCli(ambiente, "note elenca").uscita, "Inf. 1 1\t" + elenco + "\n");

    const auto pdf = ambiente.Radice() / "note.pdf";
    ASSERT_EQ(EseguiCli(ambiente, "note esporta -o " + pdf.string()).stato, 0);
    const std::string testo = Comando("pdftotext " + pdf.string() + " -");
    EXPECT_NE(testo.find("prima riga\n"), std::string::npos);
    std::size_t dove = 0;
    for (int r = 2; r <= righe; ++r) {
        const std::string cercata = "riga " + std::to_string(r);
        dove = testo.find(cercata, dove);
        ASSERT_NE(dove, std::string::npos) << cercata;
        dove += cercata.size();
        ASSERT_FALSE(std::isdigit(static_cast<unsigned char>(testo[dove]))) << cercata;
    }
}

// What a killed export or print left in a folder (a ".NAME.part-" file no writer holds)
// goes at the next command that writes there; the folder's other files stay.
TEST(ComandoNote, AvanziDiScrittureInterrotteRimossi)
{
    AmbienteTemporaneo ambiente;
    ASSERT_EQ(EseguiCli(ambiente, "note aggiungi 'Inf 1 1' nota").stato, 0);
    const fs::path cartella = ambiente.Radice() / "uscite";
    const fs::path temporanea = ambiente.Runtime() / "orvanta";
    const struct {
        std::string comando;
        fs::path cartella;
    } casi[] = {
        {"note esporta -o " + ParolaShell((cartella / "note.pdf").string()), cartella},
        {"note esporta", temporanea},
        {"stampa numeri", temporanea},
    };
    for (const auto& caso : casi) {
        fs::create_directories(caso.cartella);
        for (const char* nome : {".note.pdf.part-AbCdEf", ".numeri.pdf.part-QwErTy"})
            ScriviFile(caso.cartella / nome, "%PDF-1.4 interrotto");
        ScriviFile(caso.cartella / "mio.pdf.part-AbCdEf", "non nostro");
        const EsitoComando e = EseguiCli(ambiente, caso.comando);
        ASSERT_EQ(e.stato, 0) << caso.comando << "\n" << e.errori;
        std::set<std::string> restano;
        for (const auto& f : fs::directory_iterator(caso.cartella))
            if (f.path().filename().string().find(".part-") != std::string::npos)
                restano.insert(f.path().filename().string());
        EXPECT_EQ(restano, std::set<std::string>{"mio.pdf.part-AbCdEf"}) << caso.comando;
    }
}

// Runs the writer as a child whose standard output comes back through a pipe.
struct Scrittore {
    pid_t pid;
    std::FILE* uscita;
};

Scrittore AvviaScrittore(long primo, long quanti, std::size_t lunghezza = 40,
                         const char* prefisso = "")
{
    int tubo[2];
    EXPECT_EQ(::pipe(tubo), 0);
    const std::string comando = std::string(prefisso) + "exec " + ORVANTA_SCRITTORE_NOTE + " " +
                                std::to_string(primo) + " " + std::to_string(quanti) + " " +
                                std::to_string(lunghezza);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(tubo[1], 1);
        ::close(tubo[0]);
        ::close(tubo[1]);
        ::execl("/bin/sh", "sh", "-c", comando.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(tubo[1]);
    return {pid, ::fdopen(tubo[0], "r")};
}

// The numbers the writer printed (each a note the store had taken), up to `fino` of them
// (0: until it ends); its exit status, or -signal when `uccidi` ended it with SIGKILL.
std::pair<std::vector<long>, int> Raccogli(Scrittore s, std::size_t fino = 0)
{
    std::vector<long> prese;
    long n;
    while ((fino == 0 || prese.size() < fino) && std::fscanf(s.uscita, "%ld", &n) == 1)
        prese.push_back(n);
    if (fino != 0)
        ::kill(s.pid, SIGKILL);
    // What was printed before the signal is an acknowledgement too.
    while (std::fscanf(s.uscita, "%ld", &n) == 1)
        prese.push_back(n);
    std::fclose(s.uscita);
    int stato = 0;
    ::waitpid(s.pid, &stato, 0);
    return {prese, WIFSIGNALED(stato) ? -WTERMSIG(stato) : WEXITSTATUS(stato)};
}

// The store as SQLite's own shell finds it, then every acknowledged note by its text.
void VerificaPresenti(const AmbienteTemporaneo& ambiente, const std::vector<long>& prese,
                      std::size_t lunghezza = 40)
{
    const EsitoComando controllo = EseguiShell(
        ambiente, "sqlite3 " + orvanta::core::PercorsoNote() + " 'PRAGMA integrity_check'");
    EXPECT_EQ(controllo.uscita, "ok\n") << controllo.errori;
    auto a = orvanta::core::ApriNote();
    ASSERT_TRUE(a.archivio) << a.messaggio;
    const auto note = a.archivio->Elenco(Genere::Nota);
    for (const long n : prese) {
        const auto nota = a.archivio->Cerca(Genere::Nota, PostoDiProva(n));
        ASSERT_TRUE(nota) << "nota " << n << " perduta";
        EXPECT_EQ(nota->testo, NotaDiProva(n, lunghezza));
    }
}

TEST(ArchivioSottoProcessi, ScrittoreUccisoNonPerdeNulla)
{
    AmbienteTemporaneo ambiente;
    std::vector<long> tutte;
    long primo = 0;
    // Killed after a different number of notes each time, so at different points of a write.
    for (const std::size_t dopo : {1u, 7u, 23u, 41u, 60u}) {
        const auto [prese, stato] = Raccogli(AvviaScrittore(primo, 0), dopo);
        EXPECT_EQ(stato, -SIGKILL);
        ASSERT_GE(prese.size(), dopo);
        tutte.insert(tutte.end(), prese.begin(), prese.end());
        primo = prese.back() + 50;
        VerificaPresenti(ambiente, tutte);
    }
}

TEST(ArchivioSottoProcessi, VentiScrittoriInsieme)
{
    AmbienteTemporaneo ambiente;
    std::vector<Scrittore> scrittori;
    for (long p = 0; p < 20; ++p)
        scrittori.push_back(AvviaScrittore(p * 50, 50));
    std::vector<long> tutte;
    for (const Scrittore& s : scrittori) {
        const auto [prese, stato] = Raccogli(s);
        EXPECT_EQ(stato, 0);
        EXPECT_EQ(prese.size(), 50u);
        tutte.insert(tutte.end(), prese.begin(), prese.end());
    }
    EXPECT_EQ(std::set<long>(tutte.begin(), tutte.end()).size(), 1000u);
    VerificaPresenti(ambiente, tutte);
    auto a = orvanta::core::ApriNote();
    ASSERT_TRUE(a.archivio);
    EXPECT_EQ(a.archivio->Elenco(Genere::Nota).size(), 1000u);
}

// Runs a command as a user without the right to write what root may: as root (where
// permissions do not hold) as "nobody", for whom the test's files are made over.
std::string ComeUtente(const AmbienteTemporaneo& ambiente)
{
    if (::geteuid() != 0)
        return "";
    EXPECT_EQ(std::system(("chown -R 65534:65534 " + ambiente.Radice().string()).c_str()), 0);
    return "setpriv --reuid=65534 --regid=65534 --clear-groups ";
}

TEST(ArchivioSottoProcessi, CartellaDiSolaLettura)
{
    AmbienteTemporaneo ambiente;
    ASSERT_EQ(EseguiCli(ambiente, "note aggiungi 'Inf 1 1' 'prima nota'").stato, 0);
    ASSERT_EQ(EseguiCli(ambiente, "segnalibri aggiungi 'Inf 1 2'").stato, 0);
    const std::string utente = ComeUtente(ambiente);
    const fs::path cartella = ambiente.Dati() / "orvanta";
    fs::permissions(cartella, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string cli = utente + ORVANTA_CLI + " ";

    const EsitoComando elenco = EseguiShell(ambiente, cli + "note elenca");
    EXPECT_EQ(elenco.stato, 0) << elenco.errori;
    EXPECT_EQ(elenco.uscita, "Inf. 1 1\tprima nota\n");
    for (const char* modifica : {"note aggiungi 'Inf 1 5' 'seconda'", "note elimina 'Inf 1 1'",
                                 "segnalibri elimina 'Inf 1 2'"}) {
        const EsitoComando e = EseguiShell(ambiente, cli + modifica);
        EXPECT_EQ(e.stato, 1) << modifica;
        EXPECT_NE(e.errori.find("non si possono scrivere"), std::string::npos) << e.errori;
    }
    // A folder that cannot be made: nothing to show, and a reason.
    fs::permissions(ambiente.Dati(), fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(cartella, fs::perms::owner_all);
    fs::rename(cartella, ambiente.Radice() / "spostata");
    const EsitoComando nessuna = EseguiShell(ambiente, cli + "note elenca");
    EXPECT_EQ(nessuna.stato, 1);
    EXPECT_NE(nessuna.errori.find("Impossibile creare la cartella delle note"), std::string::npos)
        << nessuna.errori;
    fs::permissions(ambiente.Dati(), fs::perms::owner_all);
    fs::rename(ambiente.Radice() / "spostata", cartella);
    const EsitoComando dopo = EseguiCli(ambiente, "note elenca");
    EXPECT_EQ(dopo.uscita, "Inf. 1 1\tprima nota\n");
}

// A disk that fills up, made by a limit on the size of the files the writer may write.
TEST(ArchivioSottoProcessi, DiscoPienoNonPerdeNulla)
{
    AmbienteTemporaneo ambiente;
    const auto [primeDue, statoPrime] = Raccogli(AvviaScrittore(0, 2, 3000));
    ASSERT_EQ(statoPrime, 0);
    // 256 blocks of 512 bytes: the journal's index fits, the notes soon do not.
    const Scrittore s = AvviaScrittore(2, 0, 3000, "trap '' XFSZ; ulimit -f 256; ");
    const auto [prese, stato] = Raccogli(s);
    EXPECT_EQ(stato, 1);
    std::vector<long> tutte = primeDue;
    tutte.insert(tutte.end(), prese.begin(), prese.end());
    VerificaPresenti(ambiente, tutte, 3000);
}

} // namespace
