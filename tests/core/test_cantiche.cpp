/*
 * Checks how a global canto number maps to a zero-based book and a one-based canto and back, with
 * books of 34, 33 and 33 cantos. The boundary cases put 34 at (0, 34), 35 at (1, 1) and 68 at (2,
 * 1). Also checks exact book names and where a tercet ends.
 */
#include "core/testo/cantiche.h"
#include "support/nomi_casi.h"

#include <gtest/gtest.h>

namespace {

using orvanta::core::Cantiche;

struct Caso {
    int g;
    int libro;
    int canto;
};

class RiferimentoTest : public testing::TestWithParam<Caso> {};

TEST_P(RiferimentoTest, DaIndiceALibroECantoEIndietro)
{
    const auto [g, libro, canto] = GetParam();
    const orvanta::core::Riferimento r = orvanta::core::RiferimentoCanto(g);
    EXPECT_EQ(r.libro, libro);
    EXPECT_EQ(r.canto, canto);
    EXPECT_EQ(orvanta::core::IndiceGlobale(libro, canto), g);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Confini, RiferimentoTest,
                         testing::Values(Caso{1, 0, 1}, Caso{34, 0, 34}, Caso{35, 1, 1},
                                         Caso{67, 1, 33}, Caso{68, 2, 1}, Caso{100, 2, 33}),
                         [](const auto& info) { return "Canto" + std::to_string(info.param.g); });
// clang-format on

TEST(Cantiche, OgniIndiceHaUnSoloLibroECanto)
{
    // g advances once per canto across all books, so each number is checked in order, and the last
    // one must equal NumeroCanti.
    int g = 1;
    for (std::size_t l = 0; l < Cantiche.size(); ++l)
        for (int c = 1; c <= Cantiche[l].canti; ++c, ++g) {
            const auto r = orvanta::core::RiferimentoCanto(g);
            EXPECT_EQ(r.libro, static_cast<int>(l));
            EXPECT_EQ(r.canto, c);
        }
    EXPECT_EQ(g - 1, orvanta::core::NumeroCanti);
}

TEST(Cantiche, NomiEsatti)
{
    // Names must match exactly: a different case or a trailing space gives -1.
    EXPECT_EQ(orvanta::core::LibroDaNome("Inferno"), 0);
    EXPECT_EQ(orvanta::core::LibroDaNome("Purgatorio"), 1);
    EXPECT_EQ(orvanta::core::LibroDaNome("Paradiso"), 2);
    EXPECT_EQ(orvanta::core::LibroDaNome("inferno"), -1);
    EXPECT_EQ(orvanta::core::LibroDaNome("Paradiso "), -1);
}

TEST(Cantiche, FineTerzinaSuiMultipliDiTre)
{
    // For 1 to 160, FineTerzina is true exactly on the multiples of three.
    for (int v = 1; v <= 160; ++v)
        EXPECT_EQ(orvanta::core::FineTerzina(v), v % 3 == 0) << v;
}

} // namespace
