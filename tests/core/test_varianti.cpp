// The readings where two editions differ, word by word: the runs found, as written, with
// and without forgiving case, punctuation and the spacing of apostrophes; and a canto
// compared only where its lines stand beside its verses one to one.
#include "core/fronte/varianti.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace core = orvanta::core;
using Tratti = std::vector<core::TrattoVariante>;

// One pair of lines: poema and altra are compared word by word, ignoraGrafia is passed as the
// option, and attesi lists in order each run that differs.
struct Caso {
    const char* nome;
    const char* poema;
    const char* altra;
    bool ignoraGrafia;
    // Each run holds the position in poema's words, counted from 0, where it starts, then poema's
    // words and altra's words. An insertion takes the position of the word it comes before: in
    // parola_in_piu, {3, "", "tanto"} sits before "oscura".
    Tratti attesi;
};

// clang-format off
const Caso casi[] = {
    {"uguali", "nel mezzo del cammino", "nel mezzo del cammino", false, {}},
    {"una_parola", "nel mezzo del cammino", "nel mezo del cammino", false,
     {{1, "mezzo", "mezo"}}},
    {"parola_mancante", "e poi la selva oscura", "e la selva oscura", false, {{1, "poi", ""}}},
    {"parola_in_piu", "e la selva oscura", "e la selva tanto oscura", false,
     {{3, "", "tanto"}}},
    {"due_tratti", "a b c d e", "a x c d y", false, {{1, "b", "x"}, {4, "e", "y"}}},
    {"tratto_di_piu_parole", "che la diritta via era smarrita", "che la via dritta era smarrita",
     false, {{2, "diritta", ""}, {4, "", "dritta"}}},
    // As written, the spacing of an apostrophe, case and punctuation are readings...
    {"apostrofo_come_scritto", "Tant'\xC3\xA8 amara", "Tant' \xC3\xA8 amara", false,
     {{0, "Tant'\xC3\xA8", "Tant' \xC3\xA8"}}},
    {"maiuscola_come_scritta", "Ahi quanto", "ahi quanto", false, {{0, "Ahi", "ahi"}}},
    {"punteggiatura_come_scritta", "selva oscura,", "selva oscura;", false,
     {{1, "oscura,", "oscura;"}}},
    // ...and forgiving the spelling they are one.
    {"apostrofo_senza_grafia", "Tant'\xC3\xA8 amara", "Tant' \xC3\xA8 amara", true, {}},
    {"apostrofo_curvo_senza_grafia", "Tant'\xC3\xA8 amara", "tant\xE2\x80\x99\xC3\xA8 amara",
     true, {}},
    {"maiuscole_e_punteggiatura_senza_grafia", "Ahi, quanto a dir qual era \xC3\xA8 cosa dura",
     "ahi quanto a dir qual era, \xC3\xA8 cosa dura!", true, {}},
    {"accento_resta_una_variante", "perch\xC3\xA8 io", "perch\xC3\xA9 io", true,
     {{0, "perch\xC3\xA8", "perch\xC3\xA9"}}},
    {"parola_diversa_senza_grafia", "Tant'\xC3\xA8 amara", "Tanto \xC3\xA8 amara", true,
     {{0, "Tant'", "Tanto"}}},
    {"altro_alfabeto", "selva oscura", "\xCE\xB4\xCE\xAC\xCF\x83\xCE\xBF\xCF\x82 oscura", false,
     {{0, "selva", "\xCE\xB4\xCE\xAC\xCF\x83\xCE\xBF\xCF\x82"}}},
};
// clang-format on

class Varianti : public testing::TestWithParam<Caso> {};

TEST_P(Varianti, ITrattiCheDifferiscono)
{
    const Caso& caso = GetParam();
    // The braces build the option from the bool. The vectors are compared whole, so the order of
    // runs and their empty sides both matter.
    EXPECT_EQ(core::ConfrontaVerso(caso.poema, caso.altra, {caso.ignoraGrafia}), caso.attesi);
}

// Each instance is named after the case's nome.
INSTANTIATE_TEST_SUITE_P(Casi, Varianti, testing::ValuesIn(casi),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Varianti, SoloICantiRigaPerRigaHannoVariantiVersoPerVerso)
{
    const std::vector<std::string> poema{"uno due", "tre quattro", "cinque sei", "sette"};
    // The same line count as poema, so the canto is compared line by line; the second member is
    // left empty.
    core::CantoAFronte uguale{{"uno due", "tre QUATTRO", "cinque sei", "sette"}, {}};
    const auto varianti = core::ConfrontaCanto(poema, uguale);
    EXPECT_TRUE(varianti.rigaPerRiga);
    ASSERT_EQ(varianti.versi.size(), 1u);
    // verso is the line's position counted from 0: the only differing line is the second, "tre
    // QUATTRO".
    EXPECT_EQ(varianti.versi[0].verso, 1);
    EXPECT_EQ(varianti.versi[0].tratti, (Tratti{{1, "quattro", "QUATTRO"}}));
    // When case is forgiven, the same canto has no differing verses left.
    EXPECT_TRUE(core::ConfrontaCanto(poema, uguale, {true}).versi.empty());

    core::CantoAFronte diverso{{"uno due", "tre quattro", "cinque sei", "sette", "otto"}, {}};
    const auto altro = core::ConfrontaCanto(poema, diverso);
    // Five lines against four verses: nothing is compared, even though the first four lines match.
    EXPECT_FALSE(altro.rigaPerRiga);
    EXPECT_TRUE(altro.versi.empty());
}

} // namespace
