/*
 * Checks how the program reads its command line, each time from an argv that starts with
 * "orvanta". TestoRigaComando joins the arguments after the program name with single spaces.
 * SoloTerzina is true for exactly "/t" and false for each near miss listed. RichiestaDallaRiga
 * gives Aiuto or Versione for a lone, exact, case-sensitive -h, --help, -v or --version, and
 * Lavoro for every other listed line.
 */
#include "core/sistema/avvio.h"
#include "support/nomi_casi.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// One row of the table: nome also becomes the gtest case name through NomeDalCampo, and
// soloTerzina is the expected answer.
struct Caso {
    const char* nome;
    std::vector<const char*> argomenti; // after the program name
    bool soloTerzina;
};

class RigaComandoTest : public testing::TestWithParam<Caso> {};

TEST_P(RigaComandoTest, SoloUnoSlashTEsattoApreLaTerzina)
{
    // The program name goes first because TestoRigaComando leaves argv[0] out; the case arguments
    // follow in order.
    std::vector<const char*> argv{"orvanta"};
    argv.insert(argv.end(), GetParam().argomenti.begin(), GetParam().argomenti.end());
    const std::string testo =
        orvanta::core::TestoRigaComando(static_cast<int>(argv.size()), argv.data());
    // The joined text is printed in quotes on failure so stray spaces show. In UnVuotoDopo, {"/t",
    // ""} joins to "/t ", which is not exactly "/t".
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
    // Traced: "a" + " " + "b c" + " " + "" gives "a b c ". The space inside an argument is kept
    // unquoted, and an empty last argument leaves a trailing space.
    EXPECT_EQ(orvanta::core::TestoRigaComando(4, argv), "a b c ");
}

struct CasoRichiesta {
    const char* nome;
    std::vector<const char*> argomenti; // after the program name
    orvanta::core::RichiestaRiga attesa;
};

class RichiestaRigaTest : public testing::TestWithParam<CasoRichiesta> {};

TEST_P(RichiestaRigaTest, AiutoEVersioneSoloComeUnicoArgomento)
{
    std::vector<const char*> argv{"orvanta"};
    argv.insert(argv.end(), GetParam().argomenti.begin(), GetParam().argomenti.end());
    // An extra argument before or after the flag, a different case, or a bare prefix such as
    // --vers falls back to Lavoro.
    EXPECT_EQ(orvanta::core::RichiestaDallaRiga(static_cast<int>(argv.size()), argv.data()),
              GetParam().attesa);
}

using orvanta::core::RichiestaRiga;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Casi, RichiestaRigaTest,
                         testing::Values(
                             CasoRichiesta{"Nessuno",        {},                    RichiestaRiga::Lavoro},
                             CasoRichiesta{"H",              {"-h"},                RichiestaRiga::Aiuto},
                             CasoRichiesta{"Help",           {"--help"},            RichiestaRiga::Aiuto},
                             CasoRichiesta{"V",              {"-v"},                RichiestaRiga::Versione},
                             CasoRichiesta{"Version",        {"--version"},         RichiestaRiga::Versione},
                             CasoRichiesta{"Maiuscola",      {"--HELP"},            RichiestaRiga::Lavoro},
                             CasoRichiesta{"UnAltroDopo",    {"--version", "x"},    RichiestaRiga::Lavoro},
                             CasoRichiesta{"DopoUnComando",  {"cerca", "--help"},   RichiestaRiga::Lavoro},
                             CasoRichiesta{"SlashT",         {"/t"},                RichiestaRiga::Lavoro},
                             CasoRichiesta{"Prefisso",       {"--vers"},            RichiestaRiga::Lavoro}),
                         orvanta::test::NomeDalCampo<&CasoRichiesta::nome>());
// clang-format on

} // namespace
