// The companion's charts, --grafico FILE of metrica --statistiche and concordanza, run as a
// user runs them: SVG or PDF by the extension, the counts the listing prints read back
// from the file, and the wrong uses and unwritable places refused in Italian with no file.
#include "support/ambiente_temporaneo.h"
#include "support/comando_cli.h"
#include "support/pdf_readers.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace orvanta::test;
namespace pt = orvanta::pdf::test;

struct CasoErrore {
    const char* argomenti; // FILE stands for a file in the test's folder
    int stato;
    const char* errore; // what the message holds
};

TEST(ComandiGrafici, UsiSbagliatiELuoghiNonScrivibili)
{
    AmbienteTemporaneo ambiente;
    const fs::path cartella = ambiente.Radice() / "grafici";
    fs::create_directories(cartella / "una cartella.svg");
    // clang-format off
    for (const auto& [argomenti, stato, errore] : {
             CasoErrore{"metrica --statistiche --grafico FILE/x.png", 2,
                        "orvanta-cli: il grafico si scrive in un file .svg o .pdf, non in"},
             CasoErrore{"metrica --statistiche --grafico FILE/senza", 2,
                        "il grafico si scrive in un file .svg o .pdf"},
             CasoErrore{"concordanza giglio --grafico FILE/x.svg.txt", 2,
                        "il grafico si scrive in un file .svg o .pdf"},
             CasoErrore{"metrica --grafico FILE/x.svg", 2, "uso: orvanta-cli metrica"},
             CasoErrore{"metrica --cerca dialefe --grafico FILE/x.svg", 2, "uso: orvanta-cli metrica"},
             CasoErrore{"metrica --statistiche --grafico", 2, "manca il valore di --grafico"},
             CasoErrore{"concordanza giglio --grafico", 2, "manca il valore di --grafico"},
             CasoErrore{"metrica --statistiche --grafico FILE/manca/x.svg", 1,
                        "/manca/x.svg: File o cartella inesistente"},
             CasoErrore{"concordanza giglio --grafico FILE/manca/x.pdf", 1,
                        "/manca/x.pdf"},
             CasoErrore{"metrica --statistiche --grafico 'FILE/una cartella.svg'", 1,
                        "una cartella.svg è una cartella: --grafico vuole il nome di un file"},
         }) {
        // clang-format on
        const std::string riga =
            std::regex_replace(argomenti, std::regex("FILE"), cartella.string());
        const EsitoComando e = EseguiCli(ambiente, riga);
        EXPECT_EQ(e.stato, stato) << riga;
        EXPECT_NE(e.errori.find(errore), std::string::npos) << riga << ": " << e.errori;
        // A usage error writes nothing at all; a failed file, the listing only.
        if (stato == 2)
            EXPECT_EQ(e.uscita, "") << riga;
        EXPECT_EQ(std::distance(fs::directory_iterator(cartella), fs::directory_iterator()), 1)
            << riga;
    }
}

// The counts per canto of a concordance listing: its lines begin "Inf. 5 12".
std::map<std::string, int> PerCanto(const std::string& listato)
{
    std::map<std::string, int> conti;
    const std::regex riga(R"(^(Inf|Purg|Par)\. (\d+) \d+ )");
    std::istringstream in(listato);
    for (std::string r; std::getline(in, r);) {
        std::smatch m;
        if (std::regex_search(r, m, riga)) {
            const std::string libro = m[1] == "Inf"    ? "Inferno"
                                      : m[1] == "Purg" ? "Purgatorio"
                                                       : "Paradiso";
            ++conti[libro + ", canto " + m[2].str()];
        }
    }
    return conti;
}

// The SVG of a word holds a bar a canto, described with the count the listing has for it.
TEST(ComandiGrafici, ConcordanzaInSvgConIConteggiDelListato)
{
    AmbienteTemporaneo ambiente;
    const fs::path file = ambiente.Radice() / "giglio.SVG";
    const EsitoComando e = EseguiCli(ambiente, "concordanza giglio --grafico " + file.string());
    ASSERT_EQ(e.stato, 0) << e.errori;
    const std::map<std::string, int> attesi = PerCanto(e.uscita);
    ASSERT_FALSE(attesi.empty()) << e.uscita;
    const pt::CommandResult letto = pt::RunCommand(
        "python3 -c \"import sys, xml.etree.ElementTree as ET\n"
        "for t in ET.parse(sys.argv[1]).getroot().iter('{http://www.w3.org/2000/svg}title'):"
        " print(t.text)\" " +
            pt::Quote(file.string()),
        false);
    ASSERT_EQ(letto.ExitCode, 0) << letto.Output;
    std::istringstream titoli(letto.Output);
    int barre = 0, contati = 0;
    for (std::string t; std::getline(titoli, t); ++barre) {
        const auto duepunti = t.rfind(": ");
        ASSERT_NE(duepunti, std::string::npos) << t;
        const int n = std::stoi(t.substr(duepunti + 2));
        const auto atteso = attesi.find(t.substr(0, duepunti));
        EXPECT_EQ(n, atteso == attesi.end() ? 0 : atteso->second) << t;
        contati += n > 0;
    }
    EXPECT_EQ(barre, 100);
    EXPECT_EQ(contati, static_cast<int>(attesi.size()));
}

// The PDFs: each passes qpdf --check and opens in mupdf; the numbers the listing prints are
// read back from the page by poppler.
TEST(ComandiGrafici, PdfConINumeriDelListato)
{
    AmbienteTemporaneo ambiente;
    const fs::path metrica = ambiente.Radice() / "metrica.pdf";
    const EsitoComando m =
        EseguiCli(ambiente, "metrica --statistiche --grafico " + pt::Quote(metrica.string()));
    ASSERT_EQ(m.stato, 0) << m.errori;
    const fs::path parola = ambiente.Radice() / "giglio.pdf";
    const EsitoComando c =
        EseguiCli(ambiente, "concordanza giglio --grafico " + pt::Quote(parola.string()));
    ASSERT_EQ(c.stato, 0) << c.errori;
    for (const auto& [file, pagine] : {std::pair{metrica, 2}, std::pair{parola, 1}}) {
        EXPECT_EQ(pt::QpdfProblems(file), "") << file;
        EXPECT_EQ(pt::MutoolPageCount(file), pagine) << file;
    }
    // "Inferno: 4711 versi, 3 irregolari\n  tipo: a maiore 2900 a minore 1808": the number
    // of a maiore of each book over a bar, with a dot between thousands.
    const std::regex libro(R"((\w+): \d+ versi, (\d+) irregolari\n  tipo: a maiore (\d+) )");
    std::string testo;
    for (const auto& parole : pt::WordBoxesOfPages(metrica))
        for (const auto& p : parole)
            testo += p.Text + " ";
    int libri = 0;
    for (auto i = std::sregex_iterator(m.uscita.begin(), m.uscita.end(), libro);
         i != std::sregex_iterator(); ++i, ++libri) {
        const long maiore = std::stol((*i)[3]);
        const std::string scritto = maiore >= 1000 ? std::to_string(maiore / 1000) + "." +
                                                         (*i)[3].str().substr((*i)[3].length() - 3)
                                                   : (*i)[3].str();
        EXPECT_NE(testo.find(" " + scritto + " "), std::string::npos) << scritto << "\n" << testo;
        EXPECT_NE(testo.find((*i)[1].str()), std::string::npos);
    }
    EXPECT_EQ(libri, 3) << m.uscita;
    for (const char* atteso : {"Tipi di endecasillabo", "Uscite del verso", "Figure metriche",
                               "Schemi di accenti", "a minore", "sinalefe"})
        EXPECT_NE(testo.find(atteso), std::string::npos) << atteso;
    // The word's page: each book's count as the listing prints it.
    std::string pagina;
    for (const auto& p : pt::WordBoxes(parola))
        pagina += p.Text + " ";
    const std::regex conteggio(R"((Inferno|Purgatorio|Paradiso): (\d+)\n)");
    int trovati = 0;
    for (auto i = std::sregex_iterator(c.uscita.begin(), c.uscita.end(), conteggio);
         i != std::sregex_iterator(); ++i, ++trovati)
        EXPECT_NE(pagina.find((*i)[1].str() + ": " + (*i)[2].str()), std::string::npos)
            << (*i)[0] << "\n"
            << pagina;
    EXPECT_EQ(trovati, 3);
}

} // namespace
