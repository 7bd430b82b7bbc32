// The numbers page and the three structure diagrams: one page each, no page number, the
// footer's fixed right part; values aligned on their x; narrowed labels and bands.
#include "stampa_fixture.h"
#include "nomi_casi.h"

#include <regex>
#include <sstream>

namespace {

using namespace orvanta::test;
namespace pt = orvanta::pdf::test;

class StampaNumeri : public StampaTest {};

TEST_F(StampaNumeri, ValoriAllineatiEDateDaX13)
{
    const auto lavoro = Lavoro(std::string(orvanta::print::Stampe::FileNumeri));
    orvanta::print::Stampe::StampaNumeri(lavoro);
    ASSERT_EQ(PagineVerificate(lavoro.file), 1);
    const std::string pagina = TestoPagine(lavoro.file).at(0);
    EXPECT_EQ(pagina.find("pag."), std::string::npos);
    EXPECT_EQ(pagina.rfind(CreditiAttesi() + " Numeri della Orvanta Vorlano Belmurri - Ostrana Orvanta I numeri del poema ", 0),
              0u)
        << pagina;
    const auto parole = pt::WordBoxes(lavoro.file);
    EXPECT_NEAR(FineFrase(parole, "Numeri della Orvanta").XMax, Punti(19), Tolleranza);
    for (const char* valore : {"3", "100", "4.745", "14.233", "538.015"})
        EXPECT_NEAR(Parola(parole, valore).XMax, Punti(9), Tolleranza) << valore;
    for (const char* data : {"1265", "1313", "1321", "1322", "1555"})
        EXPECT_NEAR(Parola(parole, data).XMin, Punti(13), Tolleranza) << data;
    for (const char* etichetta : {"Cantiche:", "Caratteri:", "Nascita", "Prima"})
        EXPECT_NEAR(Parola(parole, etichetta).XMin, Punti(5), Tolleranza) << etichetta;
    EXPECT_NE(pt::RunCommand("pdfimages -list " + pt::Quote(lavoro.file)).Output.find(" image "), std::string::npos);
}

struct Diagramma {
    void (*stampa)(const orvanta::print::Stampe::Lavoro&);
    std::string_view file;
    const char* nome;
    const char* piede;
    std::vector<std::string> stretti; // labels drawn narrowed or widened
};

class StampaStruttura : public StampaTest, public ::testing::WithParamInterface<Diagramma> {};

// The page's content stream as "Tz" values and shown strings in order.
std::vector<std::pair<double, std::string>> TestiConScala(const std::string& contenuto)
{
    std::vector<std::pair<double, std::string>> testi;
    static const std::regex token(R"(([-\d.]+) Tz|\(((?:[^()\\]|\\.)*)\) Tj)");
    double scala = 100;
    for (auto it = std::sregex_iterator(contenuto.begin(), contenuto.end(), token); it != std::sregex_iterator(); ++it) {
        if ((*it)[1].matched)
            scala = std::stod((*it)[1]);
        else
            testi.emplace_back(scala, (*it)[2]);
    }
    return testi;
}

TEST_P(StampaStruttura, UnaPaginaConIlSuoPiede)
{
    const Diagramma d = GetParam();
    const auto lavoro = Lavoro(std::string(d.file));
    d.stampa(lavoro);
    ASSERT_EQ(PagineVerificate(lavoro.file), 1);
    const std::string pagina = TestoPagine(lavoro.file).at(0);
    EXPECT_EQ(pagina.find("pag."), std::string::npos);
    EXPECT_EQ(pagina.rfind(CreditiAttesi() + " " + d.piede + " Vorlano Belmurri - Ostrana Orvanta " + d.nome + " ", 0), 0u)
        << pagina;
    const auto parole = pt::WordBoxes(lavoro.file);
    EXPECT_NEAR(FineFrase(parole, d.piede).XMax, Punti(19), Tolleranza);
    EXPECT_NEAR(InizioFrase(parole, CreditiAttesi()).XMin, Punti(2), Tolleranza);

    // Only the named labels are drawn at a scaling other than 100.
    std::vector<std::string> stretti;
    for (const auto& [scala, testo] : TestiConScala(pt::PageContents(lavoro.file).at(0)))
        if (scala != 100)
            stretti.push_back(testo);
    EXPECT_EQ(stretti, d.stretti);
}

INSTANTIATE_TEST_SUITE_P(
    Diagrammi, StampaStruttura,
    ::testing::Values(Diagramma{orvanta::print::Stampe::StampaInferno, orvanta::print::Stampe::FileInferno, "Inferno vorlanesco", "Struttura dell'Inferno", {}},
                      Diagramma{orvanta::print::Stampe::StampaPurgatorio, orvanta::print::Stampe::FilePurgatorio, "Purgatorio vorlanesco",
                                "Struttura del Purgatorio", {"PURGATORIO", "ANTI", "PURGATORIO"}},
                      Diagramma{orvanta::print::Stampe::StampaParadiso, orvanta::print::Stampe::FileParadiso, "Paradiso vorlanesco",
                                "Struttura del Paradiso", {"EMPIREO"}}),
    orvanta::test::NomeDalCampo<&Diagramma::nome>());

class StampaInferno : public StampaTest {};

// The bands of the first six circles narrow by 1 cm a step and all stay centred on 10.5.
TEST_F(StampaInferno, LeBandeDeiPrimiCerchiCentrate)
{
    const auto lavoro = Lavoro(std::string(orvanta::print::Stampe::FileInferno));
    orvanta::print::Stampe::StampaInferno(lavoro);
    const std::string contenuto = pt::PageContents(lavoro.file).at(0);
    static const std::regex rettangolo(R"(([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+) re)");
    std::vector<std::pair<double, double>> bande; // centre and width, in points
    for (auto it = std::sregex_iterator(contenuto.begin(), contenuto.end(), rettangolo); it != std::sregex_iterator(); ++it)
        bande.emplace_back(std::stod((*it)[1]) + std::stod((*it)[3]) / 2, std::abs(std::stod((*it)[3])));
    ASSERT_GE(bande.size(), 7u);
    for (std::size_t k = 0; k <= 6; ++k) {
        EXPECT_NEAR(bande[k].first, Punti(10.5), Tolleranza) << k;
        EXPECT_NEAR(bande[k].second, Punti(15 - static_cast<double>(k)), Tolleranza) << k;
    }
}

} // namespace
