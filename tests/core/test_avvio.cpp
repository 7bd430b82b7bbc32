#include "core/sistema/avvio.h"
#include "support/nomi_casi.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct Caso {
    const char* nome;
    std::vector<const char*> argomenti; // after the program name
    bool soloTerzina;
};

class RigaComandoTest : public testing::TestWithParam<Caso> {};

TEST_P(RigaComandoTest, SoloUnoSlashTEsattoApreLaTerzina)
{
    std::vector<const char*> argv{"orvanta"};
    argv.insert(argv.end(), GetParam().argomenti.begin(), GetParam().argomenti.end());
    const std::string testo =
        orvanta::core::TestoRigaComando(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(orvanta::core::SoloTerzina(testo), GetParam().soloTerzina) << '"' << testo << '"';
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casi, RigaComandoTest,
                         testing::Values(Caso{"SlashT", {"/t"}, true}, Caso{"Nessuno", {}, false},
                                         Caso{"SlashTMaiuscola", {"/T"}, false},
                                         Caso{"SpazioPrima", {" /t"}, false},
                                         Caso{"SpazioDopo", {"/t "}, false},
                                         Caso{"UnAltroDopo", {"/t", "x"}, false},
                                         Caso{"UnVuotoDopo", {"/t", ""}, false},
                                         Caso{"TrattinoT", {"-t"}, false}),
                         orvanta::test::NomeDalCampo<&Caso::nome>());
// clang-format on

TEST(RigaComando, ArgomentiUnitiDaUnoSpazio)
{
    const char* argv[] = {"orvanta", "a", "b c", ""};
    EXPECT_EQ(orvanta::core::TestoRigaComando(4, argv), "a b c ");
}

} // namespace
