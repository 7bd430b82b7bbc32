/*
 * Tests the import of a poem text at two levels: the conversion function ConvertiTesto called
 * directly, and the orvanta-cli importa command run as a child process through popen. The
 * conversion cases start from the program's own format, either unchanged, rebuilt as a UTF-8
 * edition, reduced to a plain Latin-1 form or broken on purpose, and check that each either
 * converts back to the same format or is refused with its line and reason. The command cases check
 * exit statuses (0 success, 1 refusal, 2 usage), the file installed under the environment's data
 * folder, the trial and undo options, and the removal of leftovers. Each test builds its own
 * AmbienteTemporaneo, and every path it checks lies under that environment's Radice or Dati
 * folder.
 */
#include "core/importa/importa.h"
#include "core/sistema/cartella_temp.h"
#include "core/sistema/risorse.h"
#include "core/testo/latin1.h"
#include "core/testo/testo_in_uso.h"
#include "support/ambiente_temporaneo.h"
#include "support/comando_cli.h"
#include "support/edizioni/edizioni_di_prova.h"
#include "support/file_ostili.h"
#include "support/nomi_casi.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace orvanta::test;

// Heading numerals indexed by canto minus one; 34 entries cover Inferno, the longest book.
const char* const romani[] = {"I",    "II",    "III",  "IV",    "V",      "VI",    "VII",
                              "VIII", "IX",    "X",    "XI",    "XII",    "XIII",  "XIV",
                              "XV",   "XVI",   "XVII", "XVIII", "XIX",    "XX",    "XXI",
                              "XXII", "XXIII", "XXIV", "XXV",   "XXVI",   "XXVII", "XXVIII",
                              "XXIX", "XXX",   "XXXI", "XXXII", "XXXIII", "XXXIV"};

// A UTF-8 rendering as an online edition has it: front matter, book names, headings,
// blank lines between tercets, typographic apostrophes, LF line ends.
std::string EdizioneUtf8(const std::string& formato)
{
    // In the format an empty line opens each canto. The loop stops three lines short of the end,
    // the same three lines the plain-form test drops, so none of them reaches the edition.
    const auto righe = RigheFormato(formato);
    // Title, author and edition lines that the conversion must recognise as front matter and drop.
    std::vector<std::string> out{"Ostrana Orvanta", "di Vorlano Belmurri", "", "Edizione di prova",
                                 ""};
    const char* libri[] = {"Inferno", "Purgatorio", "Paradiso"};
    // g numbers cantos across the whole work (1 to 100); v counts the verses of the current canto
    // so that a blank line can follow each tercet.
    int g = 0, v = 0;
    for (std::size_t i = 0; i + 3 < righe.size(); ++i) {
        if (righe[i].empty()) {
            ++g;
            v = 0;
            // Book and canto from the running number: g = 34 gives Inferno 34, g = 35 gives
            // Purgatorio 1, g = 68 gives Paradiso 1.
            const int libro = g > 67 ? 2 : g > 34 ? 1 : 0;
            const int canto = g - (libro == 2 ? 67 : libro == 1 ? 34 : 0);
            // The first canto of each book is preceded by the book's name set between blank lines.
            if (canto == 1)
                out.insert(out.end(), {"", libri[libro], ""});
            // Odd cantos get a "Book • Canto N" heading and even ones a bare "Canto N", so both
            // heading shapes are exercised: g = 1 gives "Inferno • Canto I", g = 2 gives "Canto
            // II".
            out.push_back(g % 2 ? std::string(libri[libro]) + " \xE2\x80\xA2 Canto " +
                                      romani[canto - 1]
                                : std::string("Canto ") + romani[canto - 1]);
            out.push_back("");
            continue;
        }
        // The format is Latin-1; the verse is turned into UTF-8 first and only then has its
        // straight apostrophes replaced by U+2019.
        std::string verso = orvanta::core::DaLatin1(righe[i]);
        for (std::size_t at; (at = verso.find('\'')) != std::string::npos;)
            verso.replace(at, 1, "\xE2\x80\x99");
        out.push_back(verso);
        // A blank line after every third verse. A canto of 3n + 1 verses therefore ends with one
        // verse standing alone.
        if (++v % 3 == 0)
            out.push_back("");
    }
    // LF line ends, with a newline after the last line as well.
    return Unisci(out, "\n") + "\n";
}

class Importa : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        const fs::path p =
            std::string(GetParam()) == "sostitutivo" ? TestoSostitutivo() : TestoRiferimento();
        if (p.empty())
            GTEST_SKIP() << "the reference poem text (../shared/data/reference) is absent";
        formato_ = LeggiFile(p);
    }
    std::string formato_;
};

// Input already in the program's format must come back byte for byte.
TEST_P(Importa, IlFormatoDelProgrammaPassaIntatto)
{
    EXPECT_EQ(orvanta::core::ConvertiTesto(formato_), formato_);
}

TEST_P(Importa, UnEdizioneUtf8ConIntestazioniTornaAlFormato)
{
    // The edition adds headings, book names, blank lines and curly apostrophes; the conversion has
    // to remove every one of them.
    const std::string edizione = EdizioneUtf8(formato_);
    ASSERT_NE(edizione.find("\xE2\x80\x99"),
              std::string::npos); // the test made real curly apostrophes
    EXPECT_EQ(orvanta::core::ConvertiTesto(edizione), formato_);
}

TEST_P(Importa, TestoSempliceConRigheVuoteFraICantiInLatin1)
{
    // One blank line between cantos, LF ends, no closing NUL: the plain form.
    auto righe = RigheFormato(formato_);
    // Dropping the last three lines and joining with LF gives the plain text the comment above
    // describes.
    righe.resize(righe.size() - 3);
    EXPECT_EQ(orvanta::core::ConvertiTesto(Unisci(righe, "\n") + "\n"), formato_);
}

INSTANTIATE_TEST_SUITE_P(Testi, Importa, testing::Values("sostitutivo", "riferimento"),
                         orvanta::test::NomeDelTesto());

// Broken variants of the stand-in and the line the refusal must name.
struct Guasto {
    const char* nome;
    std::function<int(std::vector<std::string>&)> guasta; // returns the expected line
    const char* motivo;
};

class TestoRifiutato : public testing::TestWithParam<Guasto> {};

// Lines are joined with CRLF. Any input that converts without throwing ErroreImportazione fails
// the test.
TEST_P(TestoRifiutato, NomeLaRigaEIlMotivo)
{
    auto righe = RigheFormato(LeggiFile(TestoSostitutivo()));
    // The lines are broken before the expected line number is taken, so the number refers to the
    // lines as broken.
    const int riga = GetParam().guasta(righe);
    try {
        orvanta::core::ConvertiTesto(Unisci(righe, "\r\n"));
        FAIL() << "accepted";
    } catch (const orvanta::core::ErroreImportazione& e) {
        EXPECT_EQ(e.riga, riga) << e.what();
        EXPECT_NE(std::string(e.what()).find(GetParam().motivo), std::string::npos) << e.what();
    }
}

// Line numbers of the stand-in: line 1 is empty, canto 1 is lines 2 to 137, line 138 opens canto 2.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Casi, TestoRifiutato,
    testing::Values(
        Guasto{"canto_di_3n_versi",
               [](auto& r) { r.erase(r.begin() + 140); return 139; }, "3n + 1"},
        Guasto{"novantanove_canti",
               [](auto& r) {
                   // Canto 2 joins canto 1 and loses a verse: 99 cantos of 3n + 1 verses... or not.
                   r.erase(r.begin() + 137, r.begin() + 139);
                   // Erasing indexes 137 and 138 removes canto 2's opening empty line and its
                   // first verse; index 136 then removes canto 1's last verse. The two cantos
                   // merge, leaving 99, and the expected line is the file's last one.
                   r.erase(r.begin() + 136);
                   // r.size() is the 1-based number of the last line.
                   return static_cast<int>(r.size());
               },
               "99 canti"},
        Guasto{"carattere_fuori_latin1",
               [](auto& r) {
                   for (auto& riga : r)
                       riga = orvanta::core::DaLatin1(riga);
                   r[9] = "Un verso con l'euro \xE2\x82\xAC";
                   return 10;
               },
               "ISO 8859-1"},
        Guasto{"verso_troppo_lungo",
               [](auto& r) { r[20] = std::string(61, 'a'); return 21; }, "60"},
        Guasto{"parole_di_windows_senza_controllo",
               [](auto& r) {
                   r[30] = "\x93virgolette\x94 e l\x92" "apostrofo";
                   r.erase(r.begin() + 140);
                   return 139;
               },
               "3n + 1"},
        Guasto{"carattere_di_controllo",
               [](auto& r) { r[30] = "un\ttab"; return 31; }, "controllo (U+0009)"},
        // A C1 control that Windows-1252 leaves unassigned stands for no mark.
        Guasto{"controllo_c1_senza_segno",
               [](auto& r) {
                   // Converted to UTF-8 as in the euro case, so the bytes C2 81 decode as the code
                   // point U+0081.
                   for (auto& riga : r)
                       riga = orvanta::core::DaLatin1(riga);
                   r[30] = "un \xC2\x81 verso";
                   return 31;
               },
               "controllo (U+0081)"}),
    [](const auto& info) { return std::string(info.param.nome); });
// clang-format on

TEST(TestoRifiutato, IntestazioneDelLibroSbagliato)
{
    // One hundred two-line cantos whose headings name the wrong book: Inferno is used up to canto
    // 35 instead of 34.
    std::string testo;
    for (int g = 1; g <= 100; ++g) {
        // g <= 35 puts 35 cantos under "Inferno", one more than the 34 the message expects.
        const char* libro = g <= 35 ? "Inferno" : g <= 67 ? "Purgatorio" : "Paradiso";
        testo += std::string(libro) + " - Canto I\nuno\n";
    }
    try {
        orvanta::core::ConvertiTesto(testo);
        FAIL() << "accepted";
    } catch (const orvanta::core::ErroreImportazione& e) {
        EXPECT_EQ(e.riga, 69); // the heading of the 35th canto
        EXPECT_NE(std::string(e.what()).find("34, 33 e 33"), std::string::npos) << e.what();
    }
}

// Runs a shell command line: its exit status, and what it printed in `uscita`.
int Comando(const std::string& riga, std::string& uscita)
{
    // popen reads only stdout; callers append 2>&1 when they need the error messages too.
    FILE* p = ::popen(riga.c_str(), "r");
    uscita.clear();
    char buf[512];
    // fread returns 0 at end of pipe, which ends the loop.
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p))
        uscita.append(buf, n);
    // WEXITSTATUS extracts the exit code from the status that pclose returns.
    return WEXITSTATUS(::pclose(p));
}

// Runs the CLI with stderr merged into stdout and returns its exit code; the output is kept only
// when uscita is given.
int Esegui(const std::string& argomenti, std::string* uscita = nullptr)
{
    std::string testo;
    const int stato = Comando(std::string(ORVANTA_CLI) + " " + argomenti + " 2>&1", testo);
    if (uscita)
        *uscita = testo;
    return stato;
}

// An installed text must be stored exactly as given, CRLF line ends included, and from then on it
// must be what the program reads.
TEST(ComandoImporta, InstallaEDaAlloraIlProgrammaLoUsa)
{
    AmbienteTemporaneo ambiente;
    auto righe = RigheFormato(LeggiFile(TestoSostitutivo()));
    righe[1] = "Un verso installato dall'utente";
    const fs::path sorgente = ambiente.Radice() / "mio.txt";
    ScriviFile(sorgente, Unisci(righe, "\r\n"));
    std::string uscita;
    // A file path with no command name in front of it is a usage error, status 2.
    ASSERT_EQ(Esegui(sorgente.string(), &uscita), 2) << uscita; // no command name: usage
    ASSERT_EQ(Esegui("importa " + sorgente.string(), &uscita), 0) << uscita;
    const fs::path installato = ambiente.Dati() / "orvanta" / "orvanta.plq";
    EXPECT_EQ(LeggiFile(installato), Unisci(righe, "\r\n"));
    // EstraiRisorsa, called here in the test process, must now yield the user's text rather than
    // the built-in one.
    ASSERT_TRUE(orvanta::core::EstraiRisorsa("orvanta.plq", orvanta::core::RisorsaPoema));
    EXPECT_EQ(LeggiFile(fs::path(orvanta::core::CartellaTemp()) / "orvanta.plq"),
              Unisci(righe, "\r\n"));
}

TEST(ComandoImporta, UnFileRifiutatoNonInstallaNulla)
{
    AmbienteTemporaneo ambiente;
    auto righe = RigheFormato(LeggiFile(TestoSostitutivo()));
    righe.erase(righe.begin() + 2);
    const fs::path sorgente = ambiente.Radice() / "rotto.txt";
    ScriviFile(sorgente, Unisci(righe, "\r\n"));
    std::string uscita;
    EXPECT_EQ(Esegui("importa " + sorgente.string(), &uscita), 1);
    EXPECT_NE(uscita.find("riga 2:"), std::string::npos) << uscita;
    // A missing file is a refusal (status 1), while importa with no file is a usage error (status
    // 2).
    EXPECT_EQ(Esegui("importa " + (ambiente.Radice() / "manca.txt").string(), &uscita), 1);
    EXPECT_EQ(Esegui("importa", &uscita), 2);
    // None of the three failed runs may leave an installed text behind.
    EXPECT_FALSE(fs::exists(ambiente.Dati() / "orvanta" / "orvanta.plq"));
}

// Files that are no edition of the poem. Each is refused with its reason and exit 1,
// and the text installed before stays as it was. The command runs under `timeout`, so
// that one which waited on a FIFO or read a device to its end fails instead of hanging.
struct FileCattivo {
    // prepara creates the hostile file inside the given folder and returns the path to pass to
    // importa.
    const char* nome;
    std::function<fs::path(const fs::path& cartella)> prepara;
    const char* motivo;
};

// Returns the path it wrote, so that each case's lambda can be a single expression.
fs::path Scrivi(const fs::path& p, const std::string& byte)
{
    ScriviFile(p, byte);
    return p;
}

// Puts a NUL after each ASCII byte, which is UTF-16LE: "Ca" becomes 'C', 0, 'a', 0.
std::string Utf16(const std::string& ascii)
{
    std::string s;
    for (const char c : ascii)
        s += std::string(1, c) + '\0';
    return s;
}

class FileRifiutato : public testing::TestWithParam<FileCattivo> {};

// A good text is installed first, so that the test can also prove a refusal leaves it untouched.
TEST_P(FileRifiutato, ConIlMotivoELaVecchiaCopiaIntatta)
{
    AmbienteTemporaneo ambiente;
    std::string uscita;
    const fs::path buono = Scrivi(ambiente.Radice() / "buono.txt", LeggiFile(TestoSostitutivo()));
    ASSERT_EQ(Esegui("importa " + buono.string(), &uscita), 0) << uscita;
    const fs::path installato = ambiente.Dati() / "orvanta" / "orvanta.plq";
    const std::string prima = LeggiFile(installato);

    // timeout ends a run that hangs with status 124, which fails the expected exit 1 instead of
    // stalling the test suite.
    const fs::path cattivo = GetParam().prepara(ambiente.Radice());
    EXPECT_EQ(
        Comando(std::string("timeout 60 ") + ORVANTA_CLI + " importa " + cattivo.string() + " 2>&1",
                uscita),
        1)
        << uscita;
    EXPECT_NE(uscita.find(GetParam().motivo), std::string::npos) << uscita;
    EXPECT_NE(uscita.find("il testo non è stato installato"), std::string::npos) << uscita;
    EXPECT_EQ(uscita.find("riga 0"), std::string::npos) << uscita;
    EXPECT_EQ(LeggiFile(installato), prima);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Casi, FileRifiutato,
    testing::Values(
        FileCattivo{"vuoto", [](const fs::path& c) { return Scrivi(c / "vuoto.txt", ""); }, "il file è vuoto"},
        FileCattivo{"solo_righe_vuote", [](const fs::path& c) { return Scrivi(c / "bianco.txt", "\n \n\t\n"); },
                    "non contiene versi"},
        FileCattivo{"utf16_con_bom",
                    [](const fs::path& c) { return Scrivi(c / "u16.txt", "\xFF\xFE" + Utf16("Canto I\nNel mezzo\n")); },
                    "UTF-16"},
        FileCattivo{"utf16_senza_bom",
                    [](const fs::path& c) { return Scrivi(c / "u16.txt", Utf16("Inferno\nCanto I\nuno\ndue\n")); },
                    "UTF-16"},
        FileCattivo{"un_solo_canto",
                    [](const fs::path& c) { return Scrivi(c / "uno.txt", "Canto I\nuno\n"); }, "1 canto invece di 100"},
        FileCattivo{"canto_di_3n_versi",
                    [](const fs::path& c) {
                        // The same 3n-verse canto as in the conversion cases, this time seen
                        // through the command, which must prefix the line number.
                        auto righe = RigheFormato(LeggiFile(TestoSostitutivo()));
                        righe.erase(righe.begin() + 140);
                        return Scrivi(c / "rotto.txt", Unisci(righe, "\r\n"));
                    },
                    "riga 139: il canto 2 dell'Inferno ha"},
        FileCattivo{"cartella", [](const fs::path& c) { fs::create_directory(c / "dir"); return c / "dir"; },
                    "è una cartella"},
        FileCattivo{"fifo",
                    [](const fs::path& c) {
                        ::mkfifo((c / "fifo").c_str(), 0600);
                        // A FIFO has no writer, so a command that opened and read it would block.
                        return c / "fifo";
                    },
                    "non è un file normale"},
        FileCattivo{"collegamento_a_una_fifo",
                    [](const fs::path& c) {
                        ::mkfifo((c / "fifo").c_str(), 0600);
                        // The link's name ends in .txt, but it is the target's type that must be
                        // checked.
                        fs::create_symlink(c / "fifo", c / "collegamento.txt");
                        return c / "collegamento.txt";
                    },
                    "non è un file normale"},
        FileCattivo{"dev_zero", [](const fs::path&) { return fs::path("/dev/zero"); }, "non è un file normale"},
        FileCattivo{"duecento_mb_radi",
                    [](const fs::path& c) {
                        // resize_file makes a sparse 200 MB file without writing data; the size
                        // alone must cause the refusal.
                        Scrivi(c / "grande.txt", "");
                        fs::resize_file(c / "grande.txt", 200ull * 1024 * 1024);
                        return c / "grande.txt";
                    },
                    "il file è di 200 MB"},
        FileCattivo{"zip_che_non_e_un_epub",
                    [](const fs::path& c) { return Scrivi(c / "libro.epub", std::string("PK\x03\x04") + std::string(100, 'x')); },
                    "EPUB"},
        FileCattivo{"pagina_web_senza_versi",
                    [](const fs::path& c) {
                        // An HTML page with a single heading and no verses is refused by its canto
                        // count, not by its format.
                        return Scrivi(c / "pagina.html", "<!DOCTYPE html><html><body><h1>Canto I</h1><p>Nulla</p></body></html>");
                    },
                    "1 canto invece di 100"}),
    [](const auto& info) { return std::string(info.param.nome); });
// clang-format on

// A typical e-book: the reports on stderr name the front matter, the title pages before
// the second and third book, and the end matter, each with its lines.
TEST(ComandoImporta, DiceSuStderrCosaHaTralasciato)
{
    AmbienteTemporaneo ambiente;
    Impaginazione i;
    i.intestazione = IntestazioneSemplice;
    i.frontespizio = i.materiaIniziale = i.materiaFinale = true;
    const fs::path libro = Scrivi(ambiente.Radice() / "libro.txt",
                                  Edizione(LeggiOpera(LeggiFile(TestoSostitutivo())), i));
    std::string errori;
    // The order of the redirections matters: 2>&1 sends stderr to the pipe first, then stdout is
    // sent to /dev/null, so only the reports are read.
    ASSERT_EQ(Comando(std::string(ORVANTA_CLI) + " importa " + libro.string() + " 2>&1 >/dev/null",
                      errori),
              0)
        << errori;
    const std::vector<std::string> righe = Righe(errori);
    // Exactly four reports: before Inferno, between each pair of books, and after Paradiso.
    ASSERT_EQ(righe.size(), 4u) << errori;
    const std::string nome = libro.string() + ": ";
    EXPECT_TRUE(righe[0].starts_with(nome + "righe 1-")) << righe[0];
    EXPECT_NE(righe[0].find(", prima del canto 1 dell'Inferno: "), std::string::npos) << righe[0];
    EXPECT_NE(righe[1].find(", fra il canto 34 dell'Inferno e il canto 1 del Purgatorio: 2 righe "
                            "che non sono versi, tralasciate"),
              std::string::npos)
        << righe[1];
    EXPECT_NE(righe[2].find(", fra il canto 33 del Purgatorio e il canto 1 del Paradiso: 2 righe"),
              std::string::npos)
        << righe[2];
    EXPECT_NE(righe[3].find(", dopo il canto 33 del Paradiso: "), std::string::npos) << righe[3];
}

// The stand-in with its first verse changed, so that two imports install different texts.
std::string Variante(const std::string& verso)
{
    // Line index 1 is canto 1's first verse.
    auto righe = RigheFormato(LeggiFile(TestoSostitutivo()));
    righe[1] = verso;
    return Unisci(righe, "\r\n");
}

// --prova reports what it would install and leaves the installed file as it was.
TEST(ComandoImporta, ProvaDiceCantiEVersiPerLibroSenzaInstallare)
{
    AmbienteTemporaneo ambiente;
    const fs::path installato = ambiente.Dati() / "orvanta" / "orvanta.plq";
    const fs::path primo = Scrivi(ambiente.Radice() / "primo.txt", Variante("Il primo"));
    const fs::path secondo = Scrivi(ambiente.Radice() / "secondo.txt", Variante("Il secondo"));
    std::string uscita;
    ASSERT_EQ(Esegui("importa --prova " + primo.string(), &uscita), 0) << uscita;
    EXPECT_FALSE(fs::exists(installato)) << uscita;
    // The counts, from the text itself.
    const Opera opera = LeggiOpera(LeggiFile(TestoSostitutivo()));
    const char* libri[] = {"Inferno", "Purgatorio", "Paradiso"};
    std::size_t g = 0, totale = 0;
    for (int l = 0; l < 3; ++l) {
        const std::size_t canti = l == 0 ? 34 : 33;
        std::size_t versi = 0;
        for (std::size_t c = 0; c < canti; ++c)
            versi += opera[g++].size();
        totale += versi;
        EXPECT_NE(uscita.find(std::string("  ") + libri[l] + ": " + std::to_string(canti) +
                              " canti, " + std::to_string(versi) + " versi\n"),
                  std::string::npos)
            << uscita;
    }
    // The total is the sum of the three books' verse counts.
    EXPECT_NE(uscita.find("si installerebbero 100 canti e " + std::to_string(totale) + " versi"),
              std::string::npos)
        << uscita;
    // A trial after an import leaves the installed text alone; a refused one says why.
    ASSERT_EQ(Esegui("importa " + primo.string(), &uscita), 0) << uscita;
    // A trial after a real import must leave the real import in place.
    ASSERT_EQ(Esegui("importa --prova " + secondo.string(), &uscita), 0) << uscita;
    EXPECT_EQ(LeggiFile(installato), Variante("Il primo"));
    const fs::path rotto = Scrivi(ambiente.Radice() / "rotto.txt", "Canto I\nuno\n");
    EXPECT_EQ(Esegui("importa --prova " + rotto.string(), &uscita), 1);
    EXPECT_NE(uscita.find("1 canto invece di 100"), std::string::npos) << uscita;
    EXPECT_EQ(LeggiFile(installato), Variante("Il primo"));
}

// Undo swaps the installed text with the one it replaced, so a second undo brings back what the
// first one removed.
TEST(ComandoImporta, AnnullaRimetteIlTestoDiPrimaEPoiQuelloTolto)
{
    AmbienteTemporaneo ambiente;
    const fs::path installato = ambiente.Dati() / "orvanta" / "orvanta.plq";
    const fs::path primo = Scrivi(ambiente.Radice() / "primo.txt", Variante("Il primo"));
    const fs::path secondo = Scrivi(ambiente.Radice() / "secondo.txt", Variante("Il secondo"));
    std::string uscita;
    // With nothing imported yet there is nothing to undo, and the command exits 1.
    EXPECT_EQ(Esegui("importa --annulla", &uscita), 1);
    EXPECT_NE(uscita.find("nessuna importazione da annullare"), std::string::npos) << uscita;
    ASSERT_EQ(Esegui("importa " + primo.string(), &uscita), 0) << uscita;
    ASSERT_EQ(Esegui("importa " + secondo.string(), &uscita), 0) << uscita;
    ASSERT_EQ(LeggiFile(installato), Variante("Il secondo"));
    ASSERT_EQ(Esegui("importa --annulla", &uscita), 0) << uscita;
    EXPECT_EQ(LeggiFile(installato), Variante("Il primo"));
    ASSERT_EQ(Esegui("importa --annulla", &uscita), 0) << uscita;
    EXPECT_EQ(LeggiFile(installato), Variante("Il secondo"));
    // A refused import keeps nothing: the undo still goes back to the same text.
    const fs::path rotto = Scrivi(ambiente.Radice() / "rotto.txt", "Canto I\nuno\n");
    // A refused import must not become the thing an undo goes back to.
    EXPECT_EQ(Esegui("importa " + rotto.string(), &uscita), 1);
    ASSERT_EQ(Esegui("importa --annulla", &uscita), 0) << uscita;
    EXPECT_EQ(LeggiFile(installato), Variante("Il primo"));
}

// Undoing the first import removes the installed file; the program then falls back to the built-in
// poem.
TEST(ComandoImporta, AnnullareLaPrimaImportazioneRimetteIlTestoIncorporato)
{
    AmbienteTemporaneo ambiente;
    const fs::path installato = ambiente.Dati() / "orvanta" / "orvanta.plq";
    const fs::path primo = Scrivi(ambiente.Radice() / "primo.txt", Variante("Il primo"));
    std::string uscita;
    ASSERT_EQ(Esegui("importa " + primo.string(), &uscita), 0) << uscita;
    ASSERT_EQ(Esegui("importa --annulla", &uscita), 0) << uscita;
    // With no installed file, the extracted resource must equal ORVANTA_POEM_FILE.
    EXPECT_FALSE(fs::exists(installato));
    ASSERT_TRUE(orvanta::core::EstraiRisorsa("orvanta.plq", orvanta::core::RisorsaPoema));
    EXPECT_EQ(LeggiFile(fs::path(orvanta::core::CartellaTemp()) / "orvanta.plq"),
              LeggiFile(ORVANTA_POEM_FILE));
    // Undoing again brings back the import that the previous undo removed.
    ASSERT_EQ(Esegui("importa --annulla", &uscita), 0) << uscita;
    EXPECT_EQ(LeggiFile(installato), Variante("Il primo"));
}

// What a killed import left beside the installed text (its ".orvanta.plq.part-" files, no
// writer holding them) goes at the next command that writes there; a file of another
// shape stays.
TEST(ComandoImporta, AvanziDiUnImportazioneInterrottaRimossi)
{
    // Each of the three commands writes into the data folder; the leftovers are recreated before
    // each one.
    AmbienteTemporaneo ambiente;
    const fs::path cartella = ambiente.Dati() / "orvanta";
    const fs::path primo = Scrivi(ambiente.Radice() / "primo.txt", Variante("Il primo"));
    for (const std::string& comando :
         {"importa " + primo.string(), std::string("importa --annulla"),
          std::string("note aggiungi 'Inf 1 1' nota")}) {
        fs::create_directories(cartella);
        // Hidden names starting with ".orvanta.plq." and containing ".part-" are the leftovers
        // that must go.
        for (const char* nome : {".orvanta.plq.part-AbCdEf", ".orvanta.plq.precedente.part-QwErTy"})
            ScriviFile(cartella / nome, "testo interrotto");
        // Without the leading dot the name has another shape, and this file must survive.
        ScriviFile(cartella / "orvanta.plq.part-AbCdEf", "non nostro");
        std::string uscita;
        ASSERT_EQ(Esegui(comando, &uscita), 0) << comando << "\n" << uscita;
        std::set<std::string> restano;
        for (const auto& f : fs::directory_iterator(cartella))
            if (f.path().filename().string().find(".part-") != std::string::npos)
                restano.insert(f.path().filename().string());
        // Only the file without the leading dot may remain after each command.
        EXPECT_EQ(restano, std::set<std::string>{"orvanta.plq.part-AbCdEf"}) << comando;
    }
}

TEST(ComandoImporta, UsoSbagliato)
{
    // Options that conflict, a missing file, an unknown option and too many arguments all count as
    // usage errors.
    for (const char* argomenti : {"importa --annulla x.txt", "importa --prova",
                                  "importa --prova a b", "importa --altro x.txt", "importa a b"}) {
        std::string uscita;
        EXPECT_EQ(Esegui(argomenti, &uscita), 2) << argomenti;
        EXPECT_NE(uscita.find("uso: orvanta-cli importa"), std::string::npos) << uscita;
    }
}

// Whatever stands at the installed text's place and cannot be used: the companion says so,
// and what it is, and answers from the built-in text.
class TestoInstallatoInutilizzabile : public testing::TestWithParam<FileOstile> {};

// The installed path is replaced by a hostile file; both the in-process check and the CLI must
// name the reason, and the CLI must still answer from the built-in text.
TEST_P(TestoInstallatoInutilizzabile, IlCompagnoLoDiceEUsaIlTestoIncorporato)
{
    AmbienteTemporaneo ambiente;
    const fs::path installato = ambiente.Dati() / "orvanta" / "orvanta.plq";
    fs::create_directories(installato.parent_path());
    // errore is the errno the check is expected to meet. motivi.at throws for any errno missing
    // from the map.
    GetParam().crea(installato);
    // clang-format off
    const std::map<int, std::string> motivi{
        {EINVAL, "non è un file normale"}, {ENXIO, "non è un file normale"},
        {EISDIR, "è una cartella"}, {EFBIG, "è più grande dei 4 MB"}};
    // clang-format on
    const std::string atteso = "il testo installato " + installato.string() +
                               " non si può usare (" + motivi.at(GetParam().errore);
    // value_or("") turns a missing warning into a failed search rather than a crash.
    EXPECT_NE(orvanta::core::TestoInstallatoInutilizzabile().value_or("").find(
                  motivi.at(GetParam().errore)),
              std::string::npos);
    std::string uscita;
    // timeout guards against a read that blocks on a FIFO or a device.
    EXPECT_EQ(Comando(std::string("timeout 60 ") + ORVANTA_CLI + " verso 'Inf. I 1' 2>&1", uscita),
              0)
        << uscita;
    EXPECT_NE(uscita.find(atteso), std::string::npos) << uscita;
    EXPECT_NE(uscita.find("si usa il testo incorporato"), std::string::npos) << uscita;
    // A search too, whatever it finds in the built-in text.
    Comando(std::string("timeout 60 ") + ORVANTA_CLI + " cerca stelle 2>&1", uscita);
    EXPECT_NE(uscita.find(atteso), std::string::npos) << uscita;
}

INSTANTIATE_TEST_SUITE_P(Casi, TestoInstallatoInutilizzabile, testing::ValuesIn(FileOstili()),
                         [](const auto& info) { return std::string(info.param.nome); });

// An empty file, a good text and no file at all each produce no warning.
TEST(TestoInstallatoInutilizzabile, NessunAvvisoPerUnTestoBuonoVuotoOAssente)
{
    AmbienteTemporaneo ambiente;
    const fs::path installato = ambiente.Dati() / "orvanta" / "orvanta.plq";
    fs::create_directories(installato.parent_path());
    for (const char* contenuto : {"", "buono", "assente"}) {
        // Removing first means that the "assente" pass leaves no file in place.
        fs::remove(installato);
        if (std::string(contenuto) == "buono")
            ScriviFile(installato, LeggiFile(TestoSostitutivo()));
        else if (std::string(contenuto) == "")
            ScriviFile(installato, "");
        EXPECT_FALSE(orvanta::core::TestoInstallatoInutilizzabile().has_value()) << contenuto;
        std::string uscita;
        EXPECT_EQ(Comando(std::string(ORVANTA_CLI) + " verso 'Inf. I 1' 2>&1", uscita), 0);
        EXPECT_EQ(uscita.find("non si può usare"), std::string::npos) << contenuto << uscita;
    }
}

} // namespace
