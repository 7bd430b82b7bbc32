// Canto headings and book-name lines as editions write them, and lines built to make a
// backtracking pattern matcher run away: the scanners must read each in one pass.
#include "core/importa/importa.h"
#include "core/importa/intestazioni.h"
#include "support/nomi_casi.h"

#include <gtest/gtest.h>

namespace {

struct CasoIntestazione {
    const char* riga;
    int libro; // -1 none; -2 not a heading at all
    int numero;
};

class Intestazione : public testing::TestWithParam<CasoIntestazione> {};

TEST_P(Intestazione, LettaComeLaScriveLEdizione)
{
    const auto letta = orvanta::core::LeggiIntestazione(GetParam().riga);
    if (GetParam().libro == -2) {
        EXPECT_FALSE(letta.has_value()) << GetParam().riga;
        return;
    }
    ASSERT_TRUE(letta.has_value()) << GetParam().riga;
    EXPECT_EQ(letta->libro, GetParam().libro);
    EXPECT_EQ(letta->numero, GetParam().numero);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Forme, Intestazione,
    testing::Values(CasoIntestazione{"Canto I", -1, 1}, CasoIntestazione{"CANTO XXXIV", -1, 34},
                    CasoIntestazione{"canto xix.", -1, 19}, CasoIntestazione{"  Canto IV:  ", -1, 4},
                    CasoIntestazione{"Canto primo", -1, 1}, CasoIntestazione{"CANTO DECIMO", -1, 10},
                    CasoIntestazione{"Canto trentaquattresimo", -1, 34},
                    CasoIntestazione{"Canto ventitreesimo", -1, 23},
                    CasoIntestazione{"Canto decimoquarto", -1, 14},
                    CasoIntestazione{"Canto decimottavo", -1, 18},
                    CasoIntestazione{"Canto vigesimo primo", -1, 21},
                    CasoIntestazione{"Canto undecimo", -1, 11}, CasoIntestazione{"Canto 7", -1, 7},
                    CasoIntestazione{"Inferno: Canto I", 0, 1},
                    CasoIntestazione{"Purgatorio - Canto XXXIII", 1, 33},
                    CasoIntestazione{"Paradiso, canto terzo", 2, 3},
                    CasoIntestazione{"PARADISO CANTO V", 2, 5},
                    CasoIntestazione{"Inferno \xE2\x80\xA2 Canto II", 0, 2},
                    // Not headings: a verse, other numbers, more words, no number.
                    CasoIntestazione{"Canto", -2, 0}, CasoIntestazione{"Canto XXXV", -2, 0},
                    CasoIntestazione{"Canto IIII", -2, 0}, CasoIntestazione{"Canto 0", -2, 0},
                    CasoIntestazione{"Canto I ....... 5", -2, 0},
                    CasoIntestazione{"Canto primo della selva", -2, 0},
                    CasoIntestazione{"cantonata I", -2, 0},
                    CasoIntestazione{"e canto I versi", -2, 0},
                    CasoIntestazione{"Infernale canto I", -2, 0}),
    orvanta::test::NomeDalCampo<&CasoIntestazione::riga>());
// clang-format on

TEST(NomeLibro, SoloUnaRigaCheNonHaAltro)
{
    EXPECT_EQ(orvanta::core::SoloNomeLibro("INFERNO"), 0);
    EXPECT_EQ(orvanta::core::SoloNomeLibro("  Purgatorio. "), 1);
    EXPECT_EQ(orvanta::core::SoloNomeLibro("paradiso"), 2);
    EXPECT_EQ(orvanta::core::SoloNomeLibro("Paradiso terrestre"), -1);
    EXPECT_EQ(orvanta::core::SoloNomeLibro(""), -1);
}

// Lines that made the pattern matcher of an earlier version recurse until the stack ran
// out: each is simply not a canto.
TEST(Intestazione, RigheLunghissimeSonoLetteSenzaRicorsione)
{
    const std::string righe[] = {std::string(35000, ' '), "Canto" + std::string(200000, ' '),
                                 "Canto " + std::string(60000, 'I'),
                                 "Inferno" + std::string(100000, '-') + "Canto I",
                                 std::string(100000, '\t') + "3"};
    for (const auto& riga : righe) {
        EXPECT_FALSE(orvanta::core::LeggiIntestazione(riga).has_value());
        EXPECT_THROW(orvanta::core::ConvertiTesto(riga + "\n"), orvanta::core::ErroreImportazione);
    }
}

// Many headings and nothing else: refused, for the file holds no verse.
TEST(Intestazione, MigliaiaDiIntestazioniSenzaVersi)
{
    std::string testo;
    for (int i = 0; i < 50000; ++i)
        testo += "Canto I\n";
    try {
        orvanta::core::ConvertiTesto(testo);
        FAIL() << "accepted";
    } catch (const orvanta::core::ErroreImportazione& e) {
        EXPECT_NE(std::string(e.what()).find("non contiene versi"), std::string::npos) << e.what();
    }
}

} // namespace
