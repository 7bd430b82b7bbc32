// orvanta-cli stampa: each job from the command line, its file where asked, usage errors
// and failures with their exit status.
#include "print/file_in_uso.h"
#include "stampa_fixture.h"
#include "support/comando_cli.h"
#include "support/nomi_casi.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace {

using namespace orvanta::test;
namespace fs = std::filesystem;
namespace pt = orvanta::pdf::test;

class ComandoStampa : public StampaTest {
protected:
    EsitoComando Stampa(const std::string& argomenti) const
    {
        return EseguiCli(*ambiente_, "stampa " + argomenti);
    }
};

struct Caso {
    const char* argomenti;
    const char* file; // in the temporary folder
    int pagine;
    const char* testo; // found on page 1
};

class ComandoStampaLavori : public ComandoStampa, public ::testing::WithParamInterface<Caso> {};

TEST_P(ComandoStampaLavori, ScriveIlFileEnDiceIlPercorso)
{
    const Caso c = GetParam();
    fs::remove(cartella_ + c.file);
    const EsitoComando e = Stampa(c.argomenti);
    ASSERT_EQ(e.stato, 0) << e.errori;
    EXPECT_EQ(e.uscita, cartella_ + c.file + "\n");
    EXPECT_EQ(e.errori, "");
    EXPECT_EQ(PagineVerificate(cartella_ + c.file), c.pagine);
    EXPECT_NE(TestoPagine(cartella_ + c.file).at(0).find(c.testo), std::string::npos);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lavori, ComandoStampaLavori,
    ::testing::Values(Caso{"canto Purgatorio 12", "Purgatorio_12.pdf", 1, "Purgatorio - Canto XII"},
                      Caso{"versi Inferno 26 10 69", "Inferno_26.pdf", 1, "Inferno - Canto XXVI Versi 10 - 69"},
                      Caso{"versi Paradiso 33 145 145", "Paradiso_33.pdf", 1, "Verso 145"},
                      Caso{"opera", "orvanta.pdf", 103, "Ostrana Orvanta Inferno"},
                      Caso{"biografia", "vorlano.pdf", 8, "La vita e le opere"},
                      Caso{"biografia 8", "vorlano.pdf", 1, "di 1"},
                      Caso{"numeri", "numeri.pdf", 1, "Numeri della Orvanta"},
                      Caso{"inferno", "inferno.pdf", 1, "Struttura dell'Inferno"},
                      Caso{"purgatorio", "purgatorio.pdf", 1, "Struttura del Purgatorio"},
                      Caso{"paradiso", "paradiso.pdf", 1, "Struttura del Paradiso"}),
    orvanta::test::NomeDalCampo<&Caso::argomenti>());
// clang-format on

// A print reads the poem text and the biography where they lie and leaves the temporary
// folder's copies alone: a missing one stays missing, a current picture stays the very file
// it was (same inode, unchanged since).
TEST_F(ComandoStampa, NonRiscriveITestiNeLeFigureGiaAttuali)
{
    const std::vector<std::string> figure{"vorlano.gif", "curva.gif", "fregio.gif"};
    const auto identita = [&](const std::string& nome) {
        struct stat st {};
        EXPECT_EQ(::stat((cartella_ + nome).c_str(), &st), 0) << nome;
        return std::make_tuple(st.st_ino, st.st_ctim.tv_sec, st.st_ctim.tv_nsec);
    };
    for (const char* lavoro :
         {"canto Inferno 3", "versi Paradiso 1 1 3", "opera", "biografia 2", "numeri"}) {
        fs::remove(cartella_ + "orvanta.plq");
        fs::remove(cartella_ + "vorlano.plq");
        std::vector<std::tuple<ino_t, time_t, long>> prima;
        for (const std::string& f : figure)
            prima.push_back(identita(f));
        const EsitoComando e = Stampa(lavoro);
        ASSERT_EQ(e.stato, 0) << lavoro << ": " << e.errori;
        EXPECT_FALSE(fs::exists(cartella_ + "orvanta.plq")) << lavoro;
        EXPECT_FALSE(fs::exists(cartella_ + "vorlano.plq")) << lavoro;
        for (std::size_t k = 0; k < figure.size(); ++k)
            EXPECT_EQ(identita(figure[k]), prima[k]) << lavoro << ": " << figure[k];
    }
}

// The text the user installed is the one printed, read from where it is installed.
TEST_F(ComandoStampa, StampaIlTestoInstallato)
{
    fs::create_directories(ambiente_->Dati() / "orvanta");
    ScriviFile(ambiente_->Dati() / "orvanta" / "orvanta.plq",
               "\r\nprimo verso installato\r\nsecondo\r\n\r\n");
    const EsitoComando e = Stampa("canto Inferno 1");
    ASSERT_EQ(e.stato, 0) << e.errori;
    EXPECT_NE(TestoPagine(cartella_ + "Inferno_1.pdf").at(0).find("primo verso installato"),
              std::string::npos);
}

// --metrica marks the verses of the installed text, wherever it stands among the words.
TEST_F(ComandoStampa, MetricaSegnaIVersiInstallati)
{
    fs::create_directories(ambiente_->Dati() / "orvanta");
    ScriviFile(ambiente_->Dati() / "orvanta" / "orvanta.plq",
               "\r\nmi ritrovai per una selva oscura,\r\nsecondo\r\n\r\n");
    for (const char* argomenti : {"canto Inferno 1 --metrica", "--metrica versi Inferno 1 1 2"}) {
        const EsitoComando e = Stampa(argomenti);
        ASSERT_EQ(e.stato, 0) << e.errori;
        EXPECT_NE(TestoPagine(cartella_ + "Inferno_1.pdf")
                      .at(0)
                      .find("mi ri·tro·vai per u·na sel·va‿o·scu·ra,"),
                  std::string::npos)
            << argomenti;
    }
}

TEST_F(ComandoStampa, ConMenoOIlFileDove)
{
    const std::string file = (ambiente_->Radice() / "il mio canto.pdf").string();
    const EsitoComando e = Stampa("-o " + pt::Quote(file) + " canto Inferno 1");
    ASSERT_EQ(e.stato, 0) << e.errori;
    EXPECT_EQ(e.uscita, file + "\n");
    EXPECT_EQ(PagineVerificate(file), 1);
    EXPECT_FALSE(fs::exists(cartella_ + "Inferno_1.pdf"));
}

TEST_F(ComandoStampa, ErroriDUso)
{
    for (const char* argomenti :
         {"", "sonetto", "canto", "canto Inferno", "canto inferno 1", "canto Inferno 35",
          "canto Paradiso 34", "canto Inferno 1x", "versi Inferno 1 10 70", "versi Inferno 1 0 5",
          "versi Inferno 1 5 4", "versi Inferno 1 1 137", "biografia 9", "biografia -1",
          "biografia 1 2", "numeri 1", "opera -o", "opera --metrica", "biografia 3 --metrica"}) {
        const EsitoComando e = Stampa(argomenti);
        EXPECT_EQ(e.stato, 2) << argomenti;
        EXPECT_EQ(e.uscita, "") << argomenti;
        EXPECT_NE(e.errori.find("uso: orvanta-cli stampa"), std::string::npos) << argomenti;
    }
}

TEST_F(ComandoStampa, UnFallimentoEsceConUnoELaCausa)
{
    const std::string file = (ambiente_->Radice() / "manca" / "x.pdf").string();
    const EsitoComando e = Stampa("numeri -o " + pt::Quote(file));
    EXPECT_EQ(e.stato, 1);
    EXPECT_EQ(e.uscita, "");
    EXPECT_NE(e.errori.find(file), std::string::npos) << e.errori;
    // The reason in Italian, from the table the program's messages use.
    EXPECT_NE(e.errori.find(": File o cartella inesistente\n"), std::string::npos) << e.errori;
    EXPECT_FALSE(fs::exists(file));
}

// What -o may not name: usage errors exit 2, a target that cannot be written exits 1; each
// says why, and what stood there stays as it was.
TEST_F(ComandoStampa, MenoORifiutaCioCheNonSiPuoScrivere)
{
    const fs::path r = ambiente_->Radice();
    fs::create_directory(r / "cartella");
    ScriviFile(r / "sola lettura.pdf", "da non toccare");
    fs::permissions(r / "sola lettura.pdf", fs::perms::owner_read | fs::perms::group_read);
    ASSERT_EQ(mkfifo((r / "fifo.pdf").c_str(), 0600), 0);
    const struct {
        std::string argomenti;
        int stato;
        std::string detto;
    } casi[] = {
        {"numeri -o ''", 2, "-o vuole il nome di un FILE"},
        {"numeri -o " + pt::Quote((r / "cartella").string()), 1, "è una cartella"},
        {"numeri -o " + pt::Quote((r / "cartella").string() + "/"), 1, "è una cartella"},
        {"numeri -o " + pt::Quote((r / "sola lettura.pdf").string()), 1, "Permesso negato"},
        {"numeri -o " + pt::Quote((r / "fifo.pdf").string()), 1, "non è un file normale"},
        {"numeri -o /dev/null", 1, "non è un file normale"},
    };
    for (const auto& c : casi) {
        const EsitoComando e = Stampa(c.argomenti);
        EXPECT_EQ(e.stato, c.stato) << c.argomenti << ": " << e.errori;
        EXPECT_EQ(e.uscita, "") << c.argomenti;
        EXPECT_NE(e.errori.find(c.detto), std::string::npos) << c.argomenti << ": " << e.errori;
    }
    EXPECT_EQ(LeggiFile(r / "sola lettura.pdf"), "da non toccare");
    EXPECT_EQ(fs::symlink_status(r / "fifo.pdf").type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_empty(r / "cartella"));
}

// A file this process holds open stands for the viewer showing it.
TEST_F(ComandoStampa, UnFileInUsoNonSiTocca)
{
    const std::string file = cartella_ + "inferno.pdf";
    ScriviFile(file, "vecchio");
    const int fd = open(file.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    const EsitoComando e = Stampa("inferno");
    close(fd);
    EXPECT_EQ(e.stato, 1);
    // One line on a terminal: the dialog's CR would write the second sentence over the first.
    EXPECT_EQ(e.errori,
              "orvanta-cli: Il file \xC3\xA8 gi\xC3\xA0 aperto e in uso. Chiudere il file aperto e "
              "rilanciare la stampa.\n");
    EXPECT_EQ(LeggiFile(file), "vecchio");
}

// A print in the private folder is its owner's alone, as everything else there, even over
// an older print that others could read; one written elsewhere is an ordinary file.
TEST_F(ComandoStampa, NellaCartellaPrivataSoloPerIlProprietario)
{
    const fs::path altrove = ambiente_->Radice() / "altrove.pdf";
    ScriviFile(cartella_ + "Inferno_2.pdf", "vecchia");
    fs::permissions(cartella_ + "Inferno_2.pdf", static_cast<fs::perms>(0644));
    const struct {
        std::string argomenti;
        fs::path file;
        fs::perms permessi;
    } casi[] = {
        {"canto Inferno 1", cartella_ + "Inferno_1.pdf", static_cast<fs::perms>(0600)},
        {"canto Inferno 2", cartella_ + "Inferno_2.pdf", static_cast<fs::perms>(0600)},
        {"numeri -o " + pt::Quote(cartella_ + "/./numeri.pdf"), cartella_ + "numeri.pdf",
         static_cast<fs::perms>(0600)},
        {"numeri -o " + pt::Quote(altrove.string()), altrove, static_cast<fs::perms>(0644)},
    };
    for (const auto& c : casi) {
        const EsitoComando e = EseguiShell(*ambiente_, "umask 022; " + std::string(ORVANTA_CLI) +
                                                           " stampa " + c.argomenti);
        ASSERT_EQ(e.stato, 0) << c.argomenti << ": " << e.errori;
        EXPECT_EQ(fs::status(c.file).permissions(), c.permessi) << c.argomenti;
    }
}

// Without the desktop's opener the print is written all the same, and the message names
// what is missing and where the print is, not the print as if it were the file missing.
TEST_F(ComandoStampa, ApriSenzaXdgOpenNominaCioCheManca)
{
    const fs::path vuota = ambiente_->Radice() / "vuota";
    fs::create_directory(vuota);
    const EsitoComando e =
        EseguiShell(*ambiente_, "PATH=" + ParolaShell(vuota.string()) + " " +
                                    std::string(ORVANTA_CLI) + " stampa canto Inferno 3 --apri");
    EXPECT_EQ(e.stato, 1);
    const std::string file = cartella_ + "Inferno_3.pdf";
    EXPECT_EQ(e.errori, "orvanta-cli: xdg-open: File o cartella inesistente: nessun programma per "
                        "aprire i PDF; la stampa \xC3\xA8 nel file " +
                            file + "\n");
    EXPECT_EQ(PagineVerificate(file), 1);
}

} // namespace
