// The random tercet: the draws, the first-character rule, the verses shown and the
// reference line.
#include "core/testo/terzina_casuale.h"
#include "support/ambiente_temporaneo.h"
#include "support/nomi_casi.h"

#include <deque>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {

using namespace orvanta::test;
using orvanta::core::Terzina;

// Answers the draws from a script and records the ranges it was asked for.
class GeneratoreScritto final : public orvanta::core::GeneratoreCasuale {
public:
    explicit GeneratoreScritto(std::deque<int> valori) : valori_(std::move(valori)) {}
    int Estrai(int minimo, int massimo) override
    {
        intervalli.emplace_back(minimo, massimo);
        const int v = valori_.front();
        valori_.pop_front();
        return v;
    }
    std::vector<std::pair<int, int>> intervalli;

private:
    std::deque<int> valori_;
};

struct CasoApertura {
    const char* nome;
    const char* verso;
    bool apre;
};

class Apertura : public testing::TestWithParam<CasoApertura> {};

TEST_P(Apertura, PrimoCarattereFinoAlCodice96)
{
    EXPECT_EQ(orvanta::core::ApreTerzina(GetParam().verso), GetParam().apre) << GetParam().verso;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casi, Apertura,
                         testing::Values(CasoApertura{"Maiuscola", "Nel mezzo", true},
                                         CasoApertura{"Spazio", " E io", true},
                                         CasoApertura{"Virgolette", "\"Or va", true},
                                         CasoApertura{"Parentesi", "(se", true},
                                         CasoApertura{"Codice96", "`", true},
                                         CasoApertura{"Minuscola", "che la", false},
                                         CasoApertura{"UnaLettera", "a", false},
                                         CasoApertura{"Caporali", "\xC2\xAB" "Tu", false},
                                         CasoApertura{"EGrave", "\xC3\xA8 ver", false},
                                         CasoApertura{"EGraveMaiuscola", "\xC3\x88 ver", false}, // code 200
                                         CasoApertura{"Vuoto", "", false}),
                         orvanta::test::NomeDalCampo<&CasoApertura::nome>());
// clang-format on

const std::vector<std::string> cantoProva{"Primo verso", "Secondo", "Terzo", "Quarto"};

struct CasoTerzina {
    int cantoCasuale;
    int k;
    const char* testo;
    const char* riferimento;
};

class Composizione : public testing::TestWithParam<CasoTerzina> {};

TEST_P(Composizione, VersiERiferimento)
{
    const Terzina t = orvanta::core::TerzinaDa(GetParam().cantoCasuale, cantoProva, GetParam().k);
    EXPECT_EQ(t.testoTerzina, GetParam().testo);
    EXPECT_EQ(t.riferimento, GetParam().riferimento);
    EXPECT_EQ(t.versoScelto, GetParam().k);
    EXPECT_EQ(t.versi, cantoProva);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Casi, Composizione,
    testing::Values(
        CasoTerzina{1, 1, "Secondo\r\nTerzo\r\nQuarto\r\n", "Inferno, Canto 1, versi 2-4"},
        // The second-to-last verse: two verses, an empty line, still three numbers.
        CasoTerzina{34, 2, "Terzo\r\nQuarto\r\n\r\n", "Inferno, Canto 34, versi 3-5"},
        // The last verse alone, two empty lines, one number.
        CasoTerzina{35, 3, "Quarto\r\n\r\n\r\n", "Purgatorio, Canto 1, verso 4"},
        CasoTerzina{67, 1, "Secondo\r\nTerzo\r\nQuarto\r\n", "Purgatorio, Canto 33, versi 2-4"},
        CasoTerzina{68, 3, "Quarto\r\n\r\n\r\n", "Paradiso, Canto 1, verso 4"},
        CasoTerzina{100, 2, "Terzo\r\nQuarto\r\n\r\n", "Paradiso, Canto 33, versi 3-5"}),
    orvanta::test::NomeDalCampo<&CasoTerzina::riferimento>());
// clang-format on

TEST(SelezionaVersi, EstrazioniNeiLoroIntervalliEMinuscoleEstratteDiNuovo)
{
    AmbienteTemporaneo ambiente;
    const auto file = ambiente.Radice() / "poema.plq";
    // The literal's own size, so that the NUL that ends the file is written and nothing after it.
    static constexpr char poema[] = "\r\nPrimo\r\nsecondo\r\n\xAB"
                                    "terzo\r\nQuarto\r\nquinto\r\n"
                                    "\r\nAltro\r\n\r\n\r\n\0";
    ScriviFile(file, std::string(poema, sizeof poema - 1));
    // Canto 1, then verse 2 (lower case), verse 3 (guillemet), verse 4 (capital).
    GeneratoreScritto generatore({1, 1, 2, 3});
    const auto t = orvanta::core::SelezionaVersi(file.string(), generatore);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->versoScelto, 3);
    EXPECT_EQ(t->testoTerzina, "Quarto\r\nquinto\r\n\r\n");
    EXPECT_EQ(t->riferimento, "Inferno, Canto 1, versi 4-6");
    const std::vector<std::pair<int, int>> attesi{{1, 100}, {1, 4}, {1, 4}, {1, 4}};
    EXPECT_EQ(generatore.intervalli, attesi);
}

TEST(SelezionaVersi, CantoSenzaVersoCheApraNonGiraPerSempre)
{
    AmbienteTemporaneo ambiente;
    const auto file = ambiente.Radice() / "poema.plq";
    ScriviFile(file, "\r\nPrimo\r\nsecondo\r\nterzo\r\n");
    GeneratoreScritto generatore({1});
    const auto t = orvanta::core::SelezionaVersi(file.string(), generatore);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->versoScelto, 0);
    EXPECT_EQ(t->testoTerzina, "Primo\r\nsecondo\r\nterzo\r\n");
    EXPECT_EQ(generatore.intervalli.size(), 1u);
}

TEST(SelezionaVersi, FileMancante)
{
    AmbienteTemporaneo ambiente;
    GeneratoreScritto generatore({1});
    EXPECT_FALSE(
        orvanta::core::SelezionaVersi((ambiente.Radice() / "manca.plq").string(), generatore)
            .has_value());
}

// Many draws on the stand-in text through a seeded generator: every canto comes up, the
// rule holds at every draw, verse 1 never opens, and both reference forms occur.
TEST(SelezionaVersi, MoltiSorteggiSulTesto)
{
    orvanta::core::GeneratoreUniforme generatore(20261216u);
    std::set<int> canti;
    bool unVerso = false, treVersi = false;
    for (int i = 0; i < 3000; ++i) {
        const auto t = orvanta::core::SelezionaVersi(TestoSostitutivo().string(), generatore);
        ASSERT_TRUE(t.has_value());
        canti.insert(t->cantoCasuale);
        const int n = static_cast<int>(t->versi.size());
        ASSERT_GE(t->versoScelto, 1);
        ASSERT_LT(t->versoScelto, n);
        ASSERT_TRUE(orvanta::core::ApreTerzina(t->versi[static_cast<std::size_t>(t->versoScelto)]));
        const bool ultimo = t->versoScelto == n - 1;
        unVerso |= ultimo;
        treVersi |= !ultimo;
        const std::string verso = ultimo ? ", verso " + std::to_string(n)
                                         : ", versi " + std::to_string(t->versoScelto + 1) + "-" +
                                               std::to_string(t->versoScelto + 3);
        ASSERT_TRUE(t->riferimento.ends_with(verso)) << t->riferimento;
    }
    EXPECT_EQ(canti.size(), 100u);
    EXPECT_EQ(*canti.begin(), 1);
    EXPECT_EQ(*canti.rbegin(), 100);
    EXPECT_TRUE(unVerso);
    EXPECT_TRUE(treVersi);
}

TEST(GeneratoreUniforme, EstrazioniDiSeguitoDifferiscono)
{
    // Seeded once from the entropy source: draws made at once are not all alike, and two
    // generators made at once do not repeat each other.
    orvanta::core::GeneratoreUniforme a, b;
    std::vector<int> da, db;
    for (int i = 0; i < 20; ++i) {
        da.push_back(a.Estrai(1, 100));
        db.push_back(b.Estrai(1, 100));
    }
    EXPECT_GT(std::set<int>(da.begin(), da.end()).size(), 1u);
    EXPECT_NE(da, db);
}

TEST(GeneratoreUniforme, CopreTuttoLIntervallo)
{
    orvanta::core::GeneratoreUniforme g(7u);
    std::vector<int> conte(10);
    for (int i = 0; i < 10000; ++i) {
        const int v = g.Estrai(1, 10);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 10);
        ++conte[static_cast<std::size_t>(v - 1)];
    }
    for (int c : conte)
        EXPECT_NEAR(c, 1000, 150);
}

} // namespace
