// The charts as files: the PDF, two charts a page, read back by qpdf, poppler and mupdf with
// its labels and numbers; the SVG parsed back by Python's XML reader (each bar with its
// description and in proportion) and drawn by ImageMagick, each bar in its book's colour.
#include "core/studio/concordanza.h"
#include "core/studio/statistiche_metriche.h"
#include "print/grafici_svg.h"
#include "stampa_fixture.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

namespace {

using namespace orvanta::test;
namespace core = orvanta::core;
namespace pt = orvanta::pdf::test;

// The metre of three books, set here.
core::StatisticheMetriche Statistiche()
{
    core::StatisticheMetriche s;
    for (std::size_t l = 0; l < 3; ++l) {
        core::ContiMetrici& c = s[l];
        const int k = static_cast<int>(l) + 1;
        c.versi = 4000 + k;
        c.irregolari = 7 * k;
        c.tipi = {2500 + k, 1400 + k, 0};
        c.uscite = {3900 + k, 11 * k, 13 * k};
        c.figure = {3300 + k, 170 + k, 60 + k, 20 + k};
        c.schemi = {{"4-8-10", 800 + k}, {"2-6-10", 700 + k}, {"3-6-10", 600}};
    }
    return s;
}

std::vector<core::Grafico> Grafici()
{
    std::vector<core::Grafico> grafici = core::GraficiMetrica(Statistiche());
    std::array<int, core::NumeroCanti> perCanto{};
    perCanto[4] = 12;
    perCanto[40] = 3;
    grafici.push_back(core::GraficoDistribuzione("stelle", perCanto));
    return grafici;
}

class StampaGrafici : public StampaTest {};

TEST_F(StampaGrafici, DueGraficiAPaginaConEtichetteENumeri)
{
    const auto lavoro = Lavoro("grafici.pdf");
    const std::vector<core::Grafico> grafici = Grafici();
    orvanta::print::Stampe::StampaGrafici(lavoro, "La metrica per cantica", grafici);
    ASSERT_EQ(PagineVerificate(lavoro.file), 3);
    const std::vector<std::string> pagine = TestoPagine(lavoro.file);
    ASSERT_EQ(pagine.size(), 3u);
    for (const auto& [pagina, attesi] : std::vector<std::pair<int, std::vector<std::string>>>{
             {0,
              {"La metrica per cantica", "Tipi di endecasillabo", "Inferno", "Purgatorio",
               "Paradiso", "a maiore", "a minore", "irregolari", "2.501", "1.403", "21",
               "Uscite del verso", "sdrucciola", "3.902", "39"}},
             {1,
              {"Figure metriche", "sinalefe", "dialefe", "3.303", "172", "23", "Schemi di accenti",
               "4-8-10", "2-6-10", "3-6-10", "803", "600"}},
             {2,
              {"stelle", "nei canti: 15 occorrenze", "Inferno: 12", "Purgatorio: 3", "Paradiso: 0",
               "10", "30"}}})
        for (const std::string& atteso : attesi)
            EXPECT_NE(pagine[static_cast<std::size_t>(pagina)].find(atteso), std::string::npos)
                << "pagina " << pagina + 1 << ": " << atteso << "\n"
                << pagine[static_cast<std::size_t>(pagina)];
    // The values stand over their bars: in the chart of the types, the three books' counts
    // of "a maiore" left to right in the books' order, each above its group's name.
    const auto parole = pt::WordBoxes(lavoro.file, 1);
    const WordBox inferno = Parola(parole, "2.501"), purgatorio = Parola(parole, "2.502"),
                  paradiso = Parola(parole, "2.503"), gruppo = InizioFrase(parole, "a maiore");
    EXPECT_LT(inferno.XMax, purgatorio.XMin);
    EXPECT_LT(purgatorio.XMax, paradiso.XMin);
    EXPECT_LT(inferno.YMax, gruppo.YMin);
    EXPECT_GT(paradiso.XMax, gruppo.XMin);
}

struct Comando {
    int stato;
    std::string uscita;
};

Comando Esegui(const std::string& comando)
{
    const pt::CommandResult r = pt::RunCommand(comando, false);
    return {r.ExitCode, r.Output};
}

// Python's own XML reader lists the SVG back: a line per bar ("barra", its fill, height and
// title), per text ("testo" and the text) and per line.
constexpr const char* LettoreSvg = R"(
import sys, xml.etree.ElementTree as ET
ns = '{http://www.w3.org/2000/svg}'
radice = ET.parse(sys.argv[1]).getroot()
print('dimensioni', radice.get('width'), radice.get('height'))
for e in radice.iter():
    if e.tag == ns + 'rect' and e.find(ns + 'title') is not None:
        print('barra', e.get('fill'), e.get('height'), e.find(ns + 'title').text, sep='\t')
    elif e.tag == ns + 'text':
        print('testo', e.text, sep='\t')
)";

TEST_F(StampaGrafici, SvgLettoDaPythonEDisegnatoDaImageMagick)
{
    const std::vector<core::Grafico> grafici = Grafici();
    const std::string file = cartella_ + "grafici.svg";
    orvanta::print::ScriviSvgGrafici(file, grafici);
    const std::string lettore = cartella_ + "leggi_svg.py";
    {
        std::FILE* f = std::fopen(lettore.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(LettoreSvg, f);
        std::fclose(f);
    }
    const Comando letto = Esegui("python3 " + pt::Quote(lettore) + " " + pt::Quote(file));
    ASSERT_EQ(letto.stato, 0) << letto.uscita;
    std::istringstream righe(letto.uscita);
    std::vector<std::string> barre, testi;
    std::string dimensioni;
    std::map<std::string, double> altezze;
    for (std::string riga; std::getline(righe, riga);) {
        if (riga.starts_with("dimensioni "))
            dimensioni = riga;
        std::istringstream campi(riga);
        std::string tipo, colore, altezza, titolo;
        std::getline(campi, tipo, '\t');
        if (tipo == "barra") {
            std::getline(campi, colore, '\t');
            std::getline(campi, altezza, '\t');
            std::getline(campi, titolo);
            barre.push_back(titolo);
            altezze[titolo] = std::stod(altezza);
            // Each bar in its book's colour.
            const std::size_t libro = titolo.starts_with("Inferno")      ? 0
                                      : titolo.starts_with("Purgatorio") ? 1
                                                                         : 2;
            const core::ColoreRgb c = core::ColoriSerie[libro];
            char atteso[8];
            std::snprintf(atteso, sizeof atteso, "#%02x%02x%02x", c.r, c.g, c.b);
            EXPECT_EQ(colore, atteso) << titolo;
        } else if (tipo == "testo") {
            std::getline(campi, titolo);
            testi.push_back(titolo);
        }
    }
    EXPECT_EQ(dimensioni, "dimensioni 900 2100");
    // 3 + 3 + 4 + 3 groups (three patterns, none left for "altri") of three bars, and a
    // hundred cantos.
    EXPECT_EQ(barre.size(), 13u * 3 + 100);
    for (const char* atteso : {"Tipi di endecasillabo", "a maiore", "2.501", "Figure metriche",
                               "sineresi", "Inferno: 12", "Schemi di accenti"})
        EXPECT_NE(std::ranges::find(testi, std::string(atteso)), testi.end()) << atteso;
    EXPECT_NE(std::ranges::find(testi, "\xC2\xAB"
                                       "stelle\xC2\xBB nei canti: 15 occorrenze"),
              testi.end());
    // In proportion: in the figures' chart the tallest bar is Paradiso's sinalefe.
    const double piena = altezze.at("Paradiso, sinalefe: 3.303");
    EXPECT_NEAR(altezze.at("Inferno, dialefe: 171"), piena * 171 / 3303, 0.01);
    EXPECT_NEAR(altezze.at("Purgatorio, canto 7: 3"), altezze.at("Inferno, canto 5: 12") / 4, 0.01);
    EXPECT_EQ(altezze.at("Paradiso, canto 1: 0"), 0);

    // ImageMagick draws it 900 pixels wide with the bars in their colours: the middle of
    // Inferno's 12 in the word's chart, found in the layout.
    const core::DisegnoGrafico d = core::DisponiGrafico(grafici.back(), 900, 420, 13);
    const auto barra = std::ranges::find_if(
        d.barre, [](const core::BarraDisegnata& b) { return b.barra->valore == 12; });
    ASSERT_NE(barra, d.barre.end());
    const int x = static_cast<int>(barra->x + barra->larghezza / 2);
    const int y = static_cast<int>(420 * 4 + barra->y + barra->altezza / 2);
    const Comando pixel =
        Esegui("convert " + pt::Quote(file) + " -format '%[fx:int(255*p{" + std::to_string(x) +
               "," + std::to_string(y) + "}.r)] %[fx:int(255*p{" + std::to_string(x) + "," +
               std::to_string(y) + "}.b)] %w' info:");
    ASSERT_EQ(pixel.stato, 0) << pixel.uscita;
    int rosso = -1, blu = -1, larghezza = 0;
    std::istringstream(pixel.uscita) >> rosso >> blu >> larghezza;
    EXPECT_EQ(larghezza, 900) << pixel.uscita;
    EXPECT_NEAR(rosso, core::ColoriSerie[0].r, 3) << pixel.uscita;
    EXPECT_NEAR(blu, core::ColoriSerie[0].b, 3) << pixel.uscita;
}

// The writer fails as a whole: a folder that does not exist names the file.
TEST_F(StampaGrafici, SvgInUnaCartellaCheNonCe)
{
    const std::string file = cartella_ + "manca/grafici.svg";
    try {
        orvanta::print::ScriviSvgGrafici(file, Grafici());
        FAIL() << "scritto";
    } catch (const std::system_error& e) {
        EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(file));
}

} // namespace
