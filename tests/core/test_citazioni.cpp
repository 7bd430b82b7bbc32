// Citations of a verse: the forms readers write, those that do not read, and those that
// name a canto or verse the poem does not have.
#include "core/testo/cantiche.h"
#include "core/testo/citazioni.h"
#include "support/nomi_casi.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace orvanta::core;

// One citation text that must read, and the Citazione it must give: book index, canto within that
// book, and optional verse. The cases show the book indices: "Inf." gives 0, "Purg." gives 1 and
// "Par." gives 2.
struct CasoValido {
    const char* testo;
    Citazione attesa;
};

class CitazioneValida : public testing::TestWithParam<CasoValido> {};

// Each form must parse without a reason, so that a reader's spelling, such as an abbreviation,
// Roman or Arabic numerals, or any of the separators in the table below, reaches the same place.
TEST_P(CitazioneValida, LibroCantoEVerso)
{
    const LetturaCitazione l = LeggiCitazione(GetParam().testo);
    // The reason is streamed so that a rejected form shows in the failure why the parser refused
    // it.
    EXPECT_EQ(l.esito, EsitoCitazione::Valida) << l.motivo;
    EXPECT_EQ(l.citazione, GetParam().attesa);
    // A valid reading carries an empty reason; callers can rely on motivo being set only on
    // failure.
    EXPECT_EQ(l.motivo, "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Forme, CitazioneValida, testing::Values(
    CasoValido{"Inf. V 100", {0, 5, 100}},
    CasoValido{"Inferno 5, 100", {0, 5, 100}},
    CasoValido{"Purg. XXXIII 145", {1, 33, 145}},
    CasoValido{"Par 33 145", {2, 33, 145}},
    CasoValido{"Pd 33.145", {2, 33, 145}},
    CasoValido{"If I 1", {0, 1, 1}},
    CasoValido{"Pg 1", {1, 1, std::nullopt}},
    CasoValido{"inf. xxxiv", {0, 34, std::nullopt}},
    CasoValido{"  PARADISO   33 : 145  ", {2, 33, 145}},
    CasoValido{"Purgatorio,33,145", {1, 33, 145}},
    CasoValido{"Inf.V.100", {0, 5, 100}},
    CasoValido{"Inf. V.", {0, 5, std::nullopt}},
    CasoValido{"infer 3 4", {0, 3, 4}},
    CasoValido{"Purg XIX 7", {1, 19, 7}},
    CasoValido{"Inf 034 007", {0, 34, 7}},
    CasoValido{"Par. XXX", {2, 30, std::nullopt}},
    CasoValido{"Inf.\xC2\xA0V\xC2\xA0" "100", {0, 5, 100}},
    CasoValido{"Par\xE2\x80\xAF" "33,\xC2\xA0" "145\xC2\xA0", {2, 33, 145}}),
    [](const auto& info) { return orvanta::test::NomeCaso(info.param.testo) + "_" + std::to_string(info.index); });
// clang-format on

struct CasoNonValido {
    const char* testo;
    EsitoCitazione esito;
    // Only a prefix is compared here. This lets the table below stay short, while the full text of
    // the messages, and the example suffix they end with, is checked in MessaggioCitazione.
    const char* inizioMotivo; // what the reason begins with
};

class CitazioneNonValida : public testing::TestWithParam<CasoNonValido> {};

TEST_P(CitazioneNonValida, DiceIlPerche)
{
    const auto& c = GetParam();
    const LetturaCitazione l = LeggiCitazione(c.testo);
    EXPECT_EQ(l.esito, c.esito);
    // starts_with tolerates anything after the prefix, such as the quoted fragment or the example
    // suffix.
    EXPECT_TRUE(l.motivo.starts_with(c.inizioMotivo)) << l.motivo;
}

// NonSiLegge marks text that does not parse; NonEsiste marks text that parses but names a canto or
// verse beyond what the book has.
constexpr auto NonSiLegge = EsitoCitazione::NonSiLegge;
constexpr auto NonEsiste = EsitoCitazione::NonEsiste;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casi, CitazioneNonValida, testing::Values(
    CasoNonValido{"", NonSiLegge, "Scrivi un riferimento"},
    CasoNonValido{"   ", NonSiLegge, "Scrivi un riferimento"},
    CasoNonValido{"Inx 5 100", NonSiLegge, "Cantica sconosciuta: \xC2\xABInx\xC2\xBB"},
    CasoNonValido{"In 5", NonSiLegge, "Cantica sconosciuta"},
    CasoNonValido{"Pa 5", NonSiLegge, "Cantica sconosciuta"},
    CasoNonValido{"5 100", NonSiLegge, "Manca la cantica"},
    CasoNonValido{"Inf.", NonSiLegge, "Manca il numero del canto"},
    CasoNonValido{"Inf. IIII 3", NonSiLegge, "Numero del canto non valido: \xC2\xABIIII\xC2\xBB"},
    CasoNonValido{"Inf. VX", NonSiLegge, "Numero del canto non valido"},
    CasoNonValido{"Inferno canto 5", NonSiLegge, "Numero del canto non valido"},
    CasoNonValido{"Inf. V 100-102", NonSiLegge, "Testo in pi\xC3\xB9"},
    CasoNonValido{"Inf. V 10a", NonSiLegge, "Testo in pi\xC3\xB9"},
    CasoNonValido{"Inf. V100", NonSiLegge, "Testo in pi\xC3\xB9"},
    CasoNonValido{"Inf. V, , 100", NonSiLegge, "Testo in pi\xC3\xB9"},
    CasoNonValido{"Inf 5 100 3", NonSiLegge, "Testo in pi\xC3\xB9"},
    CasoNonValido{"Inf 5 -3", NonSiLegge, "Testo in pi\xC3\xB9"},
    CasoNonValido{"Inf. XXXV", NonEsiste, "L'Inferno ha 34 canti: il canto XXXV non esiste"},
    CasoNonValido{"Inferno 35, 1", NonEsiste, "L'Inferno ha 34 canti: il canto 35 non esiste"},
    CasoNonValido{"Purg 34", NonEsiste, "Il Purgatorio ha 33 canti"},
    CasoNonValido{"Par 0 1", NonEsiste, "Il Paradiso ha 33 canti: il canto 0 non esiste"},
    CasoNonValido{"Inf 99999999999 1", NonEsiste, "L'Inferno ha 34 canti"},
    CasoNonValido{"Inf 5 0", NonEsiste, "I versi si contano da 1"}),
    [](const auto& info) { return orvanta::test::NomeCaso(info.param.testo) + "_" + std::to_string(info.index); });
// clang-format on

struct CasoMessaggio {
    const char* testo;
    EsitoCitazione esito;
    // The full reason, compared exactly. In the table, every NonSiLegge reason ends with the
    // example suffix, and none of the NonEsiste reasons do.
    std::string motivo; // the whole reason the user reads
};

class MessaggioCitazione : public testing::TestWithParam<CasoMessaggio> {};

// Each reason names what is wrong as the reader typed it.
TEST_P(MessaggioCitazione, DiceProprioCosaNonVa)
{
    const LetturaCitazione l = LeggiCitazione(GetParam().testo);
    EXPECT_EQ(l.esito, GetParam().esito);
    EXPECT_EQ(l.motivo, GetParam().motivo);
}

// The suffix appended to each unreadable-citation reason, so that the user sees two accepted forms
// after the error.
const std::string esempio = " (per esempio \xC2\xABInf. V 100\xC2\xBB o \xC2\xABPd 33.145\xC2\xBB)";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casi, MessaggioCitazione, testing::Values(
    CasoMessaggio{"Inf. 5 100 extra", NonSiLegge, "Testo in pi\xC3\xB9 dopo il verso 100: \xC2\xAB" "extra\xC2\xBB" + esempio},
    CasoMessaggio{"Inf. V 100-102", NonSiLegge, "Testo in pi\xC3\xB9 dopo il verso 100: \xC2\xAB-102\xC2\xBB" + esempio},
    CasoMessaggio{"Inf 5 -3", NonSiLegge, "Testo in pi\xC3\xB9: \xC2\xAB-3\xC2\xBB" + esempio},
    CasoMessaggio{"Inf. V100", NonSiLegge, "Testo in pi\xC3\xB9: \xC2\xAB" "100\xC2\xBB" + esempio},
    CasoMessaggio{"Inferno: 5 100", NonSiLegge, "Dopo la cantica viene il numero del canto, non \xC2\xAB:\xC2\xBB" + esempio},
    CasoMessaggio{"Inf.", NonSiLegge, "Manca il numero del canto" + esempio},
    CasoMessaggio{"Inx 5 100", NonSiLegge, "Cantica sconosciuta: \xC2\xABInx\xC2\xBB" + esempio},
    CasoMessaggio{"Inferno canto 5", NonSiLegge, "Numero del canto non valido: \xC2\xAB" "canto\xC2\xBB" + esempio},
    CasoMessaggio{"Inf.V\xC2\xA0" "100\xC2\xA0x", NonSiLegge, "Testo in pi\xC3\xB9 dopo il verso 100: \xC2\xABx\xC2\xBB" + esempio},
    CasoMessaggio{"Inf. V 99999999999999999999", NonEsiste, "Nessun canto ha tanti versi: il verso 99999999999999999999 non esiste"},
    CasoMessaggio{"Inf. XXXV 1", NonEsiste, "L'Inferno ha 34 canti: il canto XXXV non esiste"},
    CasoMessaggio{"Purg 99999999999", NonEsiste, "Il Purgatorio ha 33 canti: il canto 99999999999 non esiste"},
    CasoMessaggio{"Inf 5 0", NonEsiste, "I versi si contano da 1: il verso 0 non esiste"}),
    [](const auto& info) { return orvanta::test::NomeCaso(info.param.testo) + "_" + std::to_string(info.index); });
// clang-format on

// The verse is checked against the canto as the text in use has it.
TEST(Citazione, IlVersoControllatoSulCanto)
{
    // Parsing alone does not know how many verses canto V has, so verse 200 still reads as valid
    // until VerificaVerso checks it.
    LetturaCitazione l = LeggiCitazione("Inferno 5, 200");
    ASSERT_EQ(l.esito, EsitoCitazione::Valida);
    // The second argument is used as the canto's verse count: with 200 verses, verse 200 is the
    // last one and stays valid.
    VerificaVerso(l, 200);
    EXPECT_EQ(l.esito, EsitoCitazione::Valida);
    // With 142 verses, verse 200 is past the end, so the reading turns to NonEsiste. The reason
    // names the canto in Roman numerals and the book, and gives both counts.
    VerificaVerso(l, 142);
    EXPECT_EQ(l.esito, EsitoCitazione::NonEsiste);
    EXPECT_EQ(l.motivo, "Il canto V dell'Inferno ha 142 versi: il verso 200 non esiste");

    // A citation of the canto alone names no verse to check; one that does not read
    // stays as it is.
    LetturaCitazione canto = LeggiCitazione("Pd XXXIII");
    // No verse was cited, so even a count of 1 leaves the canto-only citation valid.
    VerificaVerso(canto, 1);
    EXPECT_EQ(canto.esito, EsitoCitazione::Valida);
    LetturaCitazione illeggibile = LeggiCitazione("Inx 1 1");
    // The reason is copied before the call to show that VerificaVerso leaves an unreadable reading
    // exactly as it was, even with a count of 0.
    const std::string motivo = illeggibile.motivo;
    VerificaVerso(illeggibile, 0);
    EXPECT_EQ(illeggibile.esito, EsitoCitazione::NonSiLegge);
    EXPECT_EQ(illeggibile.motivo, motivo);
}

// The one way the lists write a place, verse or canto, and that it reads back as the place
// it names, for every canto of the poem.
struct CasoRiferimento {
    // Global index over the whole poem, 1 to 100. The table below shows that 35 is Purgatorio 1
    // and 68 is Paradiso 1.
    int canto; // global index
    std::optional<int> verso;
    const char* testo;
};

class RiferimentoBreveSiRilegge : public testing::TestWithParam<CasoRiferimento> {};

TEST_P(RiferimentoBreveSiRilegge, ComeLoScrivonoGliElenchi)
{
    const CasoRiferimento& c = GetParam();
    // RiferimentoBreve writes the abbreviated form used by the lists: a dotted book abbreviation,
    // the canto in Arabic numerals, then the verse if there is one.
    EXPECT_EQ(RiferimentoBreve(c.canto, c.verso), c.testo);
    // RiferimentoCanto splits the global index into a book and a canto within that book, and the
    // parsed citation must match that pair.
    const Riferimento r = RiferimentoCanto(c.canto);
    const LetturaCitazione l = LeggiCitazione(c.testo);
    EXPECT_EQ(l.esito, EsitoCitazione::Valida) << l.motivo;
    // This round trip holds only because LeggiCitazione accepts the exact shape RiferimentoBreve
    // produces.
    EXPECT_EQ(l.citazione, (Citazione{r.libro, r.canto, c.verso}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casi, RiferimentoBreveSiRilegge, testing::Values(
    CasoRiferimento{1, 3, "Inf. 1 3"},
    CasoRiferimento{1, std::nullopt, "Inf. 1"},
    CasoRiferimento{34, 139, "Inf. 34 139"},
    CasoRiferimento{35, std::nullopt, "Purg. 1"},
    CasoRiferimento{67, 145, "Purg. 33 145"},
    CasoRiferimento{68, 1, "Par. 1 1"},
    CasoRiferimento{100, std::nullopt, "Par. 33"}),
    [](const auto& info) { return orvanta::test::NomeCaso(info.param.testo) + "_" + std::to_string(info.index); });
// clang-format on

TEST(Citazione, OgniCantoSiRilegge)
{
    // Covers every book boundary. A mistake in splitting the global index, for example at 34/35 or
    // 67/68, would show here as a wrong book or canto.
    for (int g = 1; g <= NumeroCanti; ++g) {
        const Riferimento r = RiferimentoCanto(g);
        // Verse 115 is not checked against the canto's length, because LeggiCitazione does not
        // know it (see the "Inferno 5, 200" case). So 115 reads back for every canto, including
        // shorter ones, and the nullopt pass covers the canto-only form.
        for (const std::optional<int> verso : {std::optional<int>(115), std::optional<int>()}) {
            const LetturaCitazione l = LeggiCitazione(RiferimentoBreve(g, verso));
            EXPECT_EQ(l.esito, EsitoCitazione::Valida) << g;
            EXPECT_EQ(l.citazione, (Citazione{r.libro, r.canto, verso})) << g;
        }
    }
}

} // namespace
