#include "core/studio/ricerca_testo.h"
#include "support/ambiente_temporaneo.h"
#include "support/conta_testo.h"
#include "support/nomi_casi.h"

#include <gtest/gtest.h>

namespace {

using orvanta::core::StatoApplicazione;
using orvanta::core::VoceOpera;
using orvanta::test::Occorrenze;

struct CasoMaiuscole {
    const char* nome;
    const char* testo;
    const char* atteso;
};

class Maiuscole : public testing::TestWithParam<CasoMaiuscole> {};

TEST_P(Maiuscole, AccentiComeLeLoroMaiuscole)
{
    EXPECT_EQ(orvanta::core::Maiuscole(GetParam().testo), GetParam().atteso);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casi, Maiuscole, testing::Values(
    CasoMaiuscole{"Semplici", "nel mezzo", "NEL MEZZO"},
    CasoMaiuscole{"Accentate", "\xC3\xA0\xC3\xA8\xC3\xA9\xC3\xAC\xC3\xB2\xC3\xB3\xC3\xB9", // àèéìòóù
                  "\xC3\x80\xC3\x88\xC3\x89\xC3\x8C\xC3\x92\xC3\x93\xC3\x99"},
    CasoMaiuscole{"CaporaliRestano", "\xC2\xAB" "ecco\xC2\xBB, disse", "\xC2\xAB" "ECCO\xC2\xBB, DISSE"}, // «» stay
    CasoMaiuscole{"YDieresi", "\xC3\xBF\xC3\xB7", "\xC5\xB8\xC3\xB7"}, // ÿ to Ÿ, the division sign stays
    CasoMaiuscole{"ApostrofoECifre", "GIA' 12", "GIA' 12"},
    CasoMaiuscole{"ByteSpaiato", "a\xFF" "b", "A\xEF\xBF\xBD" "B"}), // a stray byte becomes U+FFFD
    orvanta::test::NomeDalCampo<&CasoMaiuscole::nome>());
// clang-format on

// A canto in miniature: accents, a text twice in one verse, overlapping letters.
const std::vector<std::string> canto{
    "Perch\xC3\xA9 la luce",      // 0: Perché
    "e la luce e la luce ancora", // 1
    "niente",                     // 2
    "PERCH\xC3\x89 aaaa",         // 3: PERCHÉ
};

TEST(CercaCanto, TrovaNelPrimoVersoIgnorandoMaiuscoleEAccenti)
{
    StatoApplicazione s;
    s.UltimaRiga = 3;
    EXPECT_EQ(orvanta::core::CercaPrimoCanto(s, canto, "perch\xC3\xA9"), 0);
    EXPECT_EQ(s.TestoCercato, "PERCH\xC3\x89");
    EXPECT_EQ(s.UltimaRiga, 0);
    EXPECT_EQ(s.UltimaPosizione, 1);
    EXPECT_EQ(orvanta::core::CercaSuccessivoCanto(s, canto), 3);
    EXPECT_EQ(s.UltimaPosizione, 1);
    EXPECT_EQ(orvanta::core::CercaSuccessivoCanto(s, canto), std::nullopt);
    EXPECT_EQ(s.UltimaPosizione, 0);
}

// Each hit as (line, 1-based character position), in the order the searches give them.
std::vector<std::pair<int, int>> TuttiNelCanto(const std::vector<std::string>& versi,
                                               const char* testo)
{
    StatoApplicazione s;
    std::vector<std::pair<int, int>> colpi;
    for (auto i = orvanta::core::CercaPrimoCanto(s, versi, testo); i;
         i = orvanta::core::CercaSuccessivoCanto(s, versi))
        colpi.emplace_back(*i, s.UltimaPosizione);
    return colpi;
}

TEST(CercaCanto, LaStessaRigaDueVolteEPoiLeSeguenti)
{
    using Colpi = std::vector<std::pair<int, int>>;
    EXPECT_EQ(TuttiNelCanto(canto, "LUCE"), (Colpi{{0, 11}, {1, 6}, {1, 16}}));
    // The search goes on after the whole hit, so overlapping occurrences count once.
    EXPECT_EQ(TuttiNelCanto(canto, "aa"), (Colpi{{3, 8}, {3, 10}}));
    // Positions count characters: "é" is two bytes but one character.
    EXPECT_EQ(TuttiNelCanto(canto, "\xC3\xA9 la"), (Colpi{{0, 6}}));
}

TEST(CercaCanto, NessunColpo)
{
    StatoApplicazione s;
    s.UltimaPosizione = 7;
    EXPECT_EQ(orvanta::core::CercaPrimoCanto(s, canto, "inferno"), std::nullopt);
    EXPECT_EQ(s.UltimaPosizione, 0);
    EXPECT_EQ(s.TestoCercato, "INFERNO");
    EXPECT_EQ(orvanta::core::CercaPrimoCanto(s, {}, "luce"), std::nullopt);
}

// An empty text would match everywhere and "next" would never move on.
TEST(CercaCanto, UnTestoVuotoNonTrovaNulla)
{
    StatoApplicazione s;
    EXPECT_EQ(orvanta::core::CercaPrimoCanto(s, canto, ""), std::nullopt);
    EXPECT_EQ(orvanta::core::CercaSuccessivoCanto(s, canto), std::nullopt);
}

// A state left by the other view (a line past this list) does not read past the list.
TEST(CercaCanto, SuccessivoConUnaRigaFuoriDallaLista)
{
    StatoApplicazione s;
    s.TestoCercato = "LUCE";
    s.UltimaRiga = 500;
    s.UltimaPosizione = 3;
    EXPECT_EQ(orvanta::core::CercaSuccessivoCanto(s, canto), std::nullopt);
    s.UltimaRiga = -1;
    s.UltimaPosizione = 0;
    EXPECT_EQ(orvanta::core::CercaSuccessivoCanto(s, canto), 0);
}

// Two cantos and the end of the list as the file gives it: canto 1 has no separator.
const std::vector<VoceOpera> opera{
    {"uno luce", 1}, {"due", 1},       {"tre luce", 1},            // 0-2
    {"", 2},         {"luce luce", 2}, {"cinque", 2},              // 3-5
    {"", 3},         {"sette", 3},     {"otto luce", 3},           // 6-8
    {"", 4},         {"", 5},          {std::string(1, '\0'), 5}}; // 9-11

struct ColpoOpera {
    int riga, posizione, rigaInizioCanto;
    bool operator==(const ColpoOpera&) const = default;
};

std::vector<ColpoOpera> TuttiNellOpera(const char* testo)
{
    StatoApplicazione s;
    std::vector<ColpoOpera> colpi;
    for (auto i = orvanta::core::CercaPrimoOpera(s, opera, testo); i;
         i = orvanta::core::CercaSuccessivoOpera(s, opera))
        colpi.push_back({*i, s.UltimaPosizione, s.RigaInizioCanto});
    return colpi;
}

TEST(CercaOpera, ISeparatoriSegnanoLInizioDelCanto)
{
    using Colpi = std::vector<ColpoOpera>;
    EXPECT_EQ(TuttiNellOpera("luce"),
              (Colpi{{0, 5, -1}, {2, 5, -1}, {4, 1, 3}, {4, 6, 3}, {8, 6, 6}}));
    // The verse number is the distance from the separator: verse 2 of canto 3.
    EXPECT_EQ(TuttiNellOpera("SETTE"), (Colpi{{7, 1, 6}}));
    EXPECT_EQ(TuttiNellOpera("cinque"), (Colpi{{5, 1, 3}}));
}

TEST(CercaOpera, UnaNuovaRicercaRiparteDaCapo)
{
    StatoApplicazione s;
    ASSERT_EQ(orvanta::core::CercaPrimoOpera(s, opera, "otto"), 8);
    EXPECT_EQ(s.RigaInizioCanto, 6);
    EXPECT_EQ(orvanta::core::CercaSuccessivoOpera(s, opera), std::nullopt);
    EXPECT_EQ(s.UltimaPosizione, 0);
    EXPECT_EQ(orvanta::core::CercaPrimoOpera(s, opera, "due"), 1);
    EXPECT_EQ(s.RigaInizioCanto, -1);
    EXPECT_EQ(orvanta::core::CercaPrimoOpera(s, opera, "nulla"), std::nullopt);
}

// The whole poem, hit after hit: every occurrence once, in order, with the canto's start.
class CercaNelPoema : public testing::TestWithParam<const char*> {};

TEST_P(CercaNelPoema, OgniOccorrenzaUnaVoltaConIlSuoVerso)
{
    const auto percorso = std::string(GetParam()) == "sostitutivo"
                              ? orvanta::test::TestoSostitutivo()
                              : orvanta::test::TestoRiferimento();
    if (percorso.empty())
        GTEST_SKIP() << "the reference poem text (../shared/data/reference) is absent";
    const auto lista = orvanta::core::ListaOpera(percorso.string());
    ASSERT_TRUE(lista.has_value());
    for (const char* testo : {"amor", "ch\xC3\xA9", "e", "\xC2\xAB"}) {
        const std::string cercato = orvanta::core::Maiuscole(testo);
        std::vector<int> attesi;
        for (std::size_t i = 0; i < lista->size(); ++i)
            attesi.insert(attesi.end(), Occorrenze((*lista)[i].testo, cercato),
                          static_cast<int>(i));
        StatoApplicazione s;
        std::vector<int> trovati;
        for (auto i = orvanta::core::CercaPrimoOpera(s, *lista, testo); i;
             i = orvanta::core::CercaSuccessivoOpera(s, *lista)) {
            trovati.push_back(*i);
            ASSERT_EQ(*i - s.RigaInizioCanto,
                      orvanta::core::NumeroVersoOpera(*lista, static_cast<std::size_t>(*i)))
                << testo << " " << *i;
        }
        EXPECT_FALSE(attesi.empty()) << testo;
        EXPECT_EQ(trovati, attesi) << testo;
    }
}

INSTANTIATE_TEST_SUITE_P(Testi, CercaNelPoema, testing::Values("sostitutivo", "riferimento"),
                         orvanta::test::NomeDelTesto());

} // namespace
