/*
 * Tests the command-line handling declared in avvio.h. TestoRigaComando joins the arguments after
 * the program name with single spaces. SoloTerzina is true only when that joined text is exactly
 * "/t": a capital T, a blank on either side, a second argument (even an empty one) or a dash all
 * make it false.
 */
#include "avvio.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Caso {
    std::vector<const char*> argomenti; // after the program name
    bool soloTerzina;
};

class RigaComandoTest : public testing::TestWithParam<Caso> {};

TEST_P(RigaComandoTest, SoloUnoSlashTEsattoApreLaTerzina)
{
    std::vector<const char*> argv{"orvanta"};
    argv.insert(argv.end(), GetParam().argomenti.begin(), GetParam().argomenti.end());
    const std::string testo = Ostrana::TestoRigaComando(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(Ostrana::SoloTerzina(testo), GetParam().soloTerzina) << '"' << testo << '"';
}

INSTANTIATE_TEST_SUITE_P(Casi, RigaComandoTest,
                         testing::Values(Caso{{"/t"}, true}, Caso{{}, false}, Caso{{"/T"}, false},
                                         Caso{{" /t"}, false}, Caso{{"/t "}, false},
                                         Caso{{"/t", "x"}, false}, Caso{{"/t", ""}, false},
                                         Caso{{"-t"}, false}));

TEST(RigaComando, ArgomentiUnitiDaUnoSpazio)
{
    const char* argv[] = {"orvanta", "a", "b c", ""};
    // The empty last argument still brings its separating space, hence the trailing blank in "a b
    // c ".
    EXPECT_EQ(Ostrana::TestoRigaComando(4, argv), "a b c ");
}

} // namespace
