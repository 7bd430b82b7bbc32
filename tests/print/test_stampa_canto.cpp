// The canto and verse prints: columns, tercet rows, numbers, headings and the page frame,
// as the readers place them.
#include "core/testo/cantiche.h"
#include "core/testo/numero_romano.h"
#include "core/testo/testo_poema.h"
#include "stampa_fixture.h"
#include "support/nomi_casi.h"

#include <filesystem>

namespace {

using namespace orvanta::test;
namespace pt = orvanta::pdf::test;

// Verses that are single words the readers cannot confuse with numbers: "r1", "r2", ...
std::vector<std::string> Versi(int n)
{
    std::vector<std::string> versi;
    for (int v = 1; v <= n; ++v)
        versi.push_back("r" + std::to_string(v));
    return versi;
}

std::string R(int v)
{
    return "r" + std::to_string(v);
}

// True when the number v stands at x (in centimetres) on the row of `verso`.
bool Numerato(const std::vector<WordBox>& parole, int v, double x, const WordBox& verso)
{
    return std::any_of(parole.begin(), parole.end(), [&](const WordBox& p) {
        return p.Text == std::to_string(v) && std::abs(p.XMin - Punti(x)) < Tolleranza &&
               std::abs(p.YMax - verso.YMax) < Punti(0.1);
    });
}

void AttesoCentrato(const std::vector<WordBox>& parole, const std::string& frase)
{
    const double centro = (InizioFrase(parole, frase).XMin + FineFrase(parole, frase).XMax) / 2;
    EXPECT_NEAR(centro, Punti(10.5), Tolleranza) << frase;
}

// The frame of a one-page canto or verse print.
void CorniceDiUnaPagina(const std::string& file, const std::string& intestazione)
{
    const auto parole = pt::WordBoxes(file);
    AttesoCentrato(parole, "Vorlano Belmurri - Ostrana Orvanta");
    AttesoCentrato(parole, intestazione);
    EXPECT_NEAR(FineFrase(parole, "pag. 1").XMax, Punti(18.5), Tolleranza);
    EXPECT_NEAR(FineFrase(parole, "di 1").XMax, Punti(19), Tolleranza);
    EXPECT_NEAR(InizioFrase(parole, CreditiAttesi()).XMin, Punti(2), Tolleranza);
}

class StampaCanto : public StampaTest {};

// A verse wider than its column is narrowed to end before the numbers of the next one (the
// "72" on its row), at its font size; the verses after it are drawn at full width again.
TEST_F(StampaCanto, UnVersoTroppoLargoSiStringeNellaSuaColonna)
{
    auto versi = Versi(136);
    versi[11] = "Wide " + std::string(40, 'W');
    const auto lavoro = Lavoro("largo.pdf");
    orvanta::print::Stampe::StampaCanto(lavoro, "Purgatorio", 7, versi);
    ASSERT_EQ(PagineVerificate(lavoro.file), 1);
    const auto parole = pt::WordBoxes(lavoro.file);
    const WordBox largo = FineFrase(parole, versi[11]);
    const WordBox numero = Parola(parole, "72");
    EXPECT_NEAR(largo.YMax, numero.YMax, Punti(0.1));
    EXPECT_LT(largo.XMax, numero.XMin);
    EXPECT_GT(largo.XMax, numero.XMin - Punti(0.2)); // narrowed to its room, not beyond it
    const std::string contenuto = pt::PageContents(lavoro.file).at(0);
    const std::size_t tz = contenuto.find(" Tz");
    ASSERT_NE(tz, std::string::npos);
    EXPECT_LT(std::stod(contenuto.substr(contenuto.rfind('\n', tz) + 1)), 100);
    const std::size_t dopo = contenuto.find("100 Tz", tz);
    ASSERT_NE(dopo, std::string::npos);
    EXPECT_NE(contenuto.substr(tz, dopo - tz).find(" 8 Tf"), std::string::npos);
    EXPECT_EQ(contenuto.find(" Tz", dopo + 6), std::string::npos);
    EXPECT_NEAR(InizioFrase(parole, R(13)).XMin, Punti(2.5), Tolleranza);
}

TEST_F(StampaCanto, TreColonneDiSessantaVersiConRigheVuoteDopoLeTerzine)
{
    const auto lavoro = Lavoro(orvanta::print::Stampe::FileCanto("Inferno", 26));
    EXPECT_EQ(lavoro.file, cartella_ + "Inferno_26.pdf");
    orvanta::print::Stampe::StampaCanto(lavoro, "Inferno", 26, Versi(136));
    ASSERT_EQ(PagineVerificate(lavoro.file), 1);
    CorniceDiUnaPagina(lavoro.file, "Inferno - Canto XXVI");

    const auto parole = pt::WordBoxes(lavoro.file);
    const WordBox primo = Parola(parole, R(1));
    for (int v = 1; v <= 136; ++v) {
        const int colonna = (v - 1) / 60;
        const int indice = (v - 1) % 60;
        // Rows of the column: the verse's place plus one empty row after each tercet.
        const int riga = indice + indice / 3;
        const WordBox verso = Parola(parole, R(v));
        EXPECT_NEAR(verso.XMin, Punti(6 * colonna + 2.5), Tolleranza) << v;
        EXPECT_NEAR(verso.YMin - primo.YMin, Punti(0.3 * riga), Tolleranza) << v;
        EXPECT_EQ(Numerato(parole, v, 6 * colonna + 1.8, verso), orvanta::core::FineTerzina(v))
            << v;
    }
}

TEST_F(StampaCanto, UnCantoVuotoHaSoloCorniceEIntestazione)
{
    const auto lavoro = Lavoro(orvanta::print::Stampe::FileCanto("Paradiso", 33));
    orvanta::print::Stampe::StampaCanto(lavoro, "Paradiso", 33, {});
    ASSERT_EQ(PagineVerificate(lavoro.file), 1);
    CorniceDiUnaPagina(lavoro.file, "Paradiso - Canto XXXIII");
}

TEST(NomiDeiFile, LibroTrattinoBassoCantoInDecimale)
{
    EXPECT_EQ(orvanta::print::Stampe::FileCanto("Inferno", 1), "Inferno_1.pdf");
    EXPECT_EQ(orvanta::print::Stampe::FileCanto("Purgatorio", 12), "Purgatorio_12.pdf");
    EXPECT_EQ(orvanta::print::Stampe::FileCanto("Paradiso", 33), "Paradiso_33.pdf");
}

struct Selezione {
    int primo, ultimo;
    const char* riga; // the selection line
};

class StampaVersi : public StampaTest, public ::testing::WithParamInterface<Selezione> {};

// The selection is one column at x 8 from y 4, the numbers at x 7, the empty rows after
// the tercets of the canto (not of the selection).
TEST_P(StampaVersi, UnaColonnaDaYQuattro)
{
    const Selezione s = GetParam();
    const auto lavoro = Lavoro(orvanta::print::Stampe::FileCanto("Purgatorio", 3));
    orvanta::print::Stampe::StampaVersi(lavoro, "Purgatorio", 3, s.primo, s.ultimo, Versi(136));
    ASSERT_EQ(PagineVerificate(lavoro.file), 1);
    CorniceDiUnaPagina(lavoro.file, "Purgatorio - Canto III");
    const auto parole = pt::WordBoxes(lavoro.file);
    AttesoCentrato(parole, s.riga);

    const WordBox primo = Parola(parole, R(s.primo + 1));
    int vuote = 0;
    for (int i = s.primo; i <= s.ultimo; ++i) {
        const WordBox verso = Parola(parole, R(i + 1));
        EXPECT_NEAR(verso.XMin, Punti(8), Tolleranza) << i;
        EXPECT_NEAR(verso.YMin - primo.YMin, Punti(0.3 * (i - s.primo + vuote)), Tolleranza) << i;
        EXPECT_EQ(Numerato(parole, i + 1, 7, verso), orvanta::core::FineTerzina(i + 1)) << i;
        if (orvanta::core::FineTerzina(i + 1))
            ++vuote;
    }
    // Nothing outside the selection.
    for (int v : {s.primo, s.ultimo + 2})
        EXPECT_TRUE(std::none_of(parole.begin(), parole.end(), [&](const WordBox& p) {
            return p.Text == R(v);
        })) << v;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Selezioni, StampaVersi,
                         ::testing::Values(Selezione{9, 9, "Verso 10"}, Selezione{9, 20, "Versi 10 - 21"},
                                           Selezione{1, 5, "Versi 2 - 6"}, Selezione{0, 59, "Versi 1 - 60"},
                                           Selezione{76, 135, "Versi 77 - 136"}),
                         orvanta::test::NomeDalCampo<&Selezione::riga>());
// clang-format on

TEST_F(StampaCanto, UnaSelezioneFuoriDalCantoNonScriveNulla)
{
    const auto lavoro = Lavoro(orvanta::print::Stampe::FileCanto("Inferno", 1));
    for (const auto& [primo, ultimo] : {std::pair{-1, 3}, {5, 4}, {100, 136}})
        EXPECT_THROW(
            orvanta::print::Stampe::StampaVersi(lavoro, "Inferno", 1, primo, ultimo, Versi(136)),
            std::out_of_range);
    EXPECT_FALSE(std::filesystem::exists(lavoro.file));
}

TEST_F(StampaCanto, UnFileNonScrivibileSiFermaSenzaLasciareNulla)
{
    const auto lavoro = Lavoro("manca/Inferno_1.pdf");
    EXPECT_THROW(orvanta::print::Stampe::StampaCanto(lavoro, "Inferno", 1, Versi(3)),
                 std::system_error);
    EXPECT_FALSE(std::filesystem::exists(cartella_ + "manca"));
}

class StampaCantoDelPoema : public StampaTest, public ::testing::WithParamInterface<std::string> {};

// Every verse of the first and last canto of each book is on the page, in order.
TEST_P(StampaCantoDelPoema, OgniVersoSullaPagina)
{
    const std::filesystem::path testo = TestoDelPoema(GetParam());
    if (testo.empty())
        GTEST_SKIP() << "the reference text ../shared/data/reference/orvanta.plq is absent";
    for (const int g : {1, 34, 35, 67, 68, 100}) {
        const auto versi = orvanta::core::LeggiCanto(testo.string(), g);
        ASSERT_TRUE(versi && !versi->empty()) << g;
        const orvanta::core::Riferimento r = orvanta::core::RiferimentoCanto(g);
        const std::string libro(orvanta::core::Cantiche[static_cast<std::size_t>(r.libro)].nome);
        const auto lavoro = Lavoro(orvanta::print::Stampe::FileCanto(libro, r.canto));
        orvanta::print::Stampe::StampaCanto(lavoro, libro, r.canto, *versi);
        ASSERT_EQ(PagineVerificate(lavoro.file), 1) << g;
        const std::string pagina = TestoPagine(lavoro.file).at(0);
        EXPECT_NE(pagina.find(libro + " - Canto " + orvanta::core::NumeroRomano(r.canto)),
                  std::string::npos)
            << g;
        std::size_t dopo = 0;
        for (std::size_t i = 0; i < versi->size(); ++i) {
            const std::string verso = Normalizzato((*versi)[i]);
            const std::size_t at = pagina.find(verso, dopo);
            ASSERT_NE(at, std::string::npos) << g << " verse " << i + 1 << ": " << verso;
            dopo = at + verso.size();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Testi, StampaCantoDelPoema, TestiDelPoema, orvanta::test::NomeDelTesto());

} // namespace
