// The numbers page and the three structure diagrams: one page each, no page number, the
// footer's fixed right part; figures counted from the text and aligned on their x;
// narrowed labels, labels inside their bands and boxes, in the regular face.
#include "core/testo/cifre_opera.h"
#include "stampa_fixture.h"
#include "support/conta_testo.h"
#include "support/nomi_casi.h"

#include <filesystem>
#include <regex>
#include <sstream>

namespace {

using namespace orvanta::test;
namespace pt = orvanta::pdf::test;

class StampaNumeri : public StampaTest, public ::testing::WithParamInterface<std::string> {};

// The figures counted from the text, with a dot between thousands, each ending at x 9;
// the dates from x 13; the labels from x 5.
TEST_P(StampaNumeri, CifreDelTestoEDateDaX13)
{
    const auto testo = TestoDelPoema(GetParam());
    if (testo.empty())
        GTEST_SKIP() << "the reference text ../shared/data/reference/orvanta.plq is absent";
    std::filesystem::copy_file(testo, cartella_ + "orvanta.plq",
                               std::filesystem::copy_options::overwrite_existing);
    const auto righe = orvanta::print::Stampe::CaricaOpera(cartella_);
    ASSERT_TRUE(righe.has_value());
    const auto lavoro = Lavoro(std::string(orvanta::print::Stampe::FileNumeri));
    orvanta::print::Stampe::StampaNumeri(lavoro, orvanta::core::ContaCifre(*righe));
    ASSERT_EQ(PagineVerificate(lavoro.file), 1);
    const std::string pagina = TestoPagine(lavoro.file).at(0);
    EXPECT_EQ(pagina.find("pag."), std::string::npos);
    EXPECT_EQ(
        pagina.rfind(
            CreditiAttesi() +
                " Numeri della Orvanta Vorlano Belmurri - Ostrana Orvanta I numeri del poema ",
            0),
        0u)
        << pagina;
    const auto parole = pt::WordBoxes(lavoro.file);
    EXPECT_NEAR(FineFrase(parole, "Numeri della Orvanta").XMax, Punti(19), Tolleranza);
    const CifreDelTesto attese = ContaIlFile(testo);
    const std::vector<std::pair<std::string, std::string>> valori = {
        {"Cantiche:", "3"},
        {"Canti:", orvanta::core::ConMigliaia(attese.canti)},
        {"Terzine:", orvanta::core::ConMigliaia(attese.terzine)},
        {"Versi:", orvanta::core::ConMigliaia(attese.versi)},
        {"Caratteri:", orvanta::core::ConMigliaia(attese.caratteri)}};
    for (const auto& [etichetta, valore] : valori) {
        const WordBox v = Parola(parole, valore);
        EXPECT_NEAR(v.XMax, Punti(9), Tolleranza) << valore;
        EXPECT_NEAR(v.YMin, Parola(parole, etichetta).YMin, Tolleranza) << etichetta;
        EXPECT_NEAR(Parola(parole, etichetta).XMin, Punti(5), Tolleranza) << etichetta;
    }
    EXPECT_EQ(attese.canti, 100);
    EXPECT_EQ(attese.versi, 14233);
    EXPECT_EQ(attese.terzine, 4711);
    EXPECT_EQ(pagina.find("4.745"), std::string::npos);
    for (const char* data : {"1265", "1313", "1321", "1322", "1555"})
        EXPECT_NEAR(Parola(parole, data).XMin, Punti(13), Tolleranza) << data;
    EXPECT_NE(pt::RunCommand("pdfimages -list " + pt::Quote(lavoro.file)).Output.find(" image "),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Testi, StampaNumeri, TestiDelPoema, orvanta::test::NomeDelTesto());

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
    for (auto it = std::sregex_iterator(contenuto.begin(), contenuto.end(), token);
         it != std::sregex_iterator(); ++it) {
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
    EXPECT_EQ(pagina.rfind(CreditiAttesi() + " " + d.piede +
                               " Vorlano Belmurri - Ostrana Orvanta " + d.nome + " ",
                           0),
              0u)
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

// The rectangles of a page's content stream, in points from the top-left corner.
struct Rettangolo {
    double x0, y0, x1, y1;
    bool Contiene(double x, double y) const { return x > x0 && x < x1 && y > y0 && y < y1; }
    double Area() const { return (x1 - x0) * (y1 - y0); }
};

std::vector<Rettangolo> Rettangoli(const std::string& contenuto)
{
    static const std::regex re(R"(([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+) re)");
    std::vector<Rettangolo> r;
    for (auto it = std::sregex_iterator(contenuto.begin(), contenuto.end(), re);
         it != std::sregex_iterator(); ++it) {
        const double x = std::stod((*it)[1]), y = std::stod((*it)[2]), w = std::stod((*it)[3]),
                     h = std::stod((*it)[4]);
        r.push_back(
            {std::min(x, x + w), std::min(y, y + h), std::max(x, x + w), std::max(y, y + h)});
    }
    return r;
}

// Every label stands inside the band or box its middle lies in and runs into no other: a
// label that a band's or box's middle is not in keeps out of it. The labels are in the
// regular face of the family they fall back to; the titles keep their bold italic.
TEST_P(StampaStruttura, EtichetteDentroLeLoroScatole)
{
    const Diagramma d = GetParam();
    const auto lavoro = Lavoro(std::string(d.file));
    d.stampa(lavoro);
    const auto rettangoli = Rettangoli(pt::PageContents(lavoro.file).at(0));
    ASSERT_FALSE(rettangoli.empty());
    constexpr double margine = 0.3; // points
    for (const WordBox& w : pt::WordBoxes(lavoro.file)) {
        const double cx = (w.XMin + w.XMax) / 2, cy = (w.YMin + w.YMax) / 2;
        const Rettangolo* scatola = nullptr;
        for (const Rettangolo& r : rettangoli)
            if (r.Contiene(cx, cy) && (!scatola || r.Area() < scatola->Area()))
                scatola = &r;
        if (scatola) {
            EXPECT_GE(w.XMin, scatola->x0 - margine) << w.Text;
            EXPECT_LE(w.XMax, scatola->x1 + margine)
                << w.Text << " runs " << (w.XMax - scatola->x1) * 2.54 / 72 << " cm past its box";
            EXPECT_GE(w.YMin, scatola->y0 - margine) << w.Text;
            EXPECT_LE(w.YMax, scatola->y1 + margine) << w.Text;
        }
        for (const Rettangolo& r : rettangoli) {
            if (r.Contiene(cx, cy))
                continue;
            const double larghezza = std::min(w.XMax, r.x1) - std::max(w.XMin, r.x0);
            const double altezza = std::min(w.YMax, r.y1) - std::max(w.YMin, r.y0);
            EXPECT_FALSE(larghezza > margine && altezza > margine) << w.Text << " runs into a box";
        }
    }
    const std::string fonts = pt::RunCommand("pdffonts " + pt::Quote(lavoro.file)).Output;
    EXPECT_TRUE(std::regex_search(fonts, std::regex(R"(\nArial\s+Type 1\s)"))) << fonts;
    EXPECT_TRUE(std::regex_search(fonts, std::regex(R"(\nArial,BoldItalic\s+Type 1\s)"))) << fonts;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Diagrammi, StampaStruttura,
    ::testing::Values(Diagramma{orvanta::print::Stampe::StampaInferno, orvanta::print::Stampe::FileInferno, "Inferno vorlanesco", "Struttura dell'Inferno", {}},
                      Diagramma{orvanta::print::Stampe::StampaPurgatorio, orvanta::print::Stampe::FilePurgatorio, "Purgatorio vorlanesco",
                                "Struttura del Purgatorio", {"PURGATORIO", "ANTI", "PURGATORIO"}},
                      Diagramma{orvanta::print::Stampe::StampaParadiso, orvanta::print::Stampe::FileParadiso, "Paradiso vorlanesco",
                                "Struttura del Paradiso", {"EMPIREO"}}),
    orvanta::test::NomeDalCampo<&Diagramma::nome>());
// clang-format on

class StampaInferno : public StampaTest {};

// The bands of the first six circles narrow by 1 cm a step and all stay centred on 10.5.
TEST_F(StampaInferno, LeBandeDeiPrimiCerchiCentrate)
{
    const auto lavoro = Lavoro(std::string(orvanta::print::Stampe::FileInferno));
    orvanta::print::Stampe::StampaInferno(lavoro);
    const std::string contenuto = pt::PageContents(lavoro.file).at(0);
    static const std::regex rettangolo(R"(([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+) re)");
    std::vector<std::pair<double, double>> bande; // centre and width, in points
    for (auto it = std::sregex_iterator(contenuto.begin(), contenuto.end(), rettangolo);
         it != std::sregex_iterator(); ++it)
        bande.emplace_back(std::stod((*it)[1]) + std::stod((*it)[3]) / 2,
                           std::abs(std::stod((*it)[3])));
    ASSERT_GE(bande.size(), 7u);
    for (std::size_t k = 0; k <= 6; ++k) {
        EXPECT_NEAR(bande[k].first, Punti(10.5), Tolleranza) << k;
        EXPECT_NEAR(bande[k].second, Punti(15 - static_cast<double>(k)), Tolleranza) << k;
    }
}

} // namespace
