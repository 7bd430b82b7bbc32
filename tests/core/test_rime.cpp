// The rhyme index: the groups of terza rima by position, each group's final words and
// its rhyme, on made-up cantos and on the real text.
#include "core/studio/rime.h"
#include "core/testo/cantiche.h"
#include "core/testo/latin1.h"
#include "core/testo/lettore_righe.h"
#include "core/testo/righe_opera.h"
#include "core/testo/testo_poema.h"
#include "support/ambiente_temporaneo.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace orvanta::core;

TEST(Rime, IlGruppoDiOgniVerso)
{
    // 1 and 3; then 2, 4, 6; 5, 7, 9; 8, 10, 12 ...
    const std::vector<std::pair<int, int>> casi{{1, 0}, {2, 1},  {3, 0},    {4, 1},
                                                {5, 2}, {6, 1},  {7, 2},    {8, 3},
                                                {9, 2}, {10, 3}, {136, 45}, {134, 45}};
    for (const auto& [verso, gruppo] : casi)
        EXPECT_EQ(GruppoDelVerso(verso), gruppo) << verso;
}

std::vector<std::string> Latin1(const std::vector<std::string>& utf8)
{
    std::vector<std::string> versi;
    for (const auto& v : utf8)
        versi.push_back(ALatin1(v).value());
    return versi;
}

// A made-up canto of seven verses: punctuation after the last word, a capital, accents.
TEST(Rime, GruppiParoleERimaDiUnCantoInventato)
{
    const auto versi = Latin1({
        "Sotto la torre c'era un cane bianco,",   // 1 A
        "e un gatto nero dormiva sul muro;",      // 2 B
        "il vento soffiava sul fianco.",          // 3 A
        "Chi va piano va sano e sicuro",          // 4 B
        "disse la nonna alla fine del d\xC3\xAC", // 5 C: dì
        "\xC2\xAB"
        "Non \xC3\xA8 mai troppo SCURO!\xC2\xBB", // 6 B: «... SCURO!»
        "e cos\xC3\xAC",                          // 7 C: così
    });
    const auto gruppi = RimeCanto(12, versi);
    ASSERT_EQ(gruppi.size(), 3u);
    EXPECT_EQ(gruppi[0].versi, (std::vector<int>{1, 3}));
    EXPECT_EQ(gruppi[0].parole, (std::vector<std::string>{"bianco", "fianco"}));
    EXPECT_EQ(gruppi[0].rima, "ianco");
    EXPECT_EQ(gruppi[1].versi, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(gruppi[1].parole, (std::vector<std::string>{"muro", "sicuro", "SCURO"}));
    EXPECT_EQ(gruppi[1].rima, "uro");
    EXPECT_EQ(gruppi[2].versi, (std::vector<int>{5, 7}));
    EXPECT_EQ(gruppi[2].parole, (std::vector<std::string>{"d\xC3\xAC", "cos\xC3\xAC"}));
    EXPECT_EQ(gruppi[2].rima, "i"); // accents folded: dì and così share their last letter only
    for (const auto& g : gruppi)
        EXPECT_EQ(g.canto, 12);
}

// The label of a rhyme keeps the accents its words write, from the word that has them,
// in small letters; the key it is found by folds them.
TEST(Rime, EtichettaConGliAccenti)
{
    struct Caso {
        std::vector<std::string> finali; // UTF-8
        const char* rima;
        const char* scritta;
    };
    // clang-format off
    const Caso casi[] = {
        {{"spos\xC3\xB2", "lev\xC3\xB2", "and\xC3\xB2"}, "o", "\xC3\xB2"},
        {{"fu", "pi\xC3\xB9", "Art\xC3\xB9"}, "u", "\xC3\xB9"},
        {{"perch\xC3\xA9", "merc\xC3\xA9"}, "e", "\xC3\xA9"},
        {{"muro", "sicuro", "SCURO"}, "uro", "uro"},
        {{"CITT\xC3\x80", "pietate"}, "", ""},
    };
    // clang-format on
    for (const Caso& c : casi) {
        // Verses 2, 4 and 6 (group 1) end with the words, the others with "verso".
        std::vector<std::string> versi(2 * c.finali.size() + 1, "un verso");
        for (std::size_t i = 0; i < c.finali.size(); ++i)
            versi[2 * i + 1] = "e disse " + c.finali[i];
        const auto gruppi = RimeCanto(1, Latin1(versi));
        ASSERT_GE(gruppi.size(), 2u);
        EXPECT_EQ(gruppi[1].rima, c.rima) << c.scritta;
        EXPECT_EQ(gruppi[1].rimaScritta, c.scritta) << c.rima;
    }
}

// A canto whose length breaks the pattern keeps the groups it can make.
TEST(Rime, UnCantoFuoriSchema)
{
    const std::vector<std::string> sei(6, "parola");
    const auto gruppi = RimeCanto(1, sei);
    ASSERT_EQ(gruppi.size(), 2u);
    EXPECT_EQ(gruppi[1].versi, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(gruppi[1].rima, "parola");
    EXPECT_TRUE(RimeCanto(1, std::vector<std::string>(1, "sola")).empty());
    EXPECT_TRUE(RimeCanto(1, {}).empty());
}

struct CasoDesinenza {
    const char* scritta;
    std::optional<std::string> chiave;
};

TEST(Rime, LaDesinenzaCercata)
{
    for (const auto& [scritta, chiave] :
         {CasoDesinenza{"URA", "ura"}, CasoDesinenza{"\xC3\xA8", "e"},
          CasoDesinenza{"\xC3\x80"
                        "Ti",
                        "ati"},
          CasoDesinenza{"u ra", std::nullopt}, CasoDesinenza{"ur'", std::nullopt},
          CasoDesinenza{"\xE2\x82\xAC", std::nullopt}})
        EXPECT_EQ(PiegaDesinenza(scritta), chiave) << scritta;
}

// Letters as the test itself sees them in UTF-8: ASCII letters and the two-byte letters
// of ISO 8859-1 (C3 80 to C3 BF, but the signs × and ÷).
bool LetteraUtf8(const std::string& s, std::size_t i)
{
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80)
        return std::isalpha(c) != 0;
    const std::size_t inizio = (c & 0xC0) == 0x80 ? i - 1 : i;
    const auto a = static_cast<unsigned char>(s[inizio]),
               b = static_cast<unsigned char>(s[inizio + 1]);
    return a == 0xC3 && b != 0x97 && b != 0xB7;
}

std::string UltimaParola(const std::string& verso)
{
    std::size_t fine = verso.size();
    while (fine > 0 && !LetteraUtf8(verso, fine - 1))
        --fine;
    std::size_t inizio = fine;
    while (inizio > 0 && LetteraUtf8(verso, inizio - 1))
        --inizio;
    return verso.substr(inizio, fine - inizio);
}

// Small letters without the accents of the poem's letters, the test's own way.
std::string SenzaAccenti(const std::string& parola)
{
    static const std::vector<std::pair<std::string, char>> accenti{
        {"\xC3\xA0", 'a'}, {"\xC3\xA8", 'e'}, {"\xC3\xA9", 'e'}, {"\xC3\xAC", 'i'},
        {"\xC3\xAF", 'i'}, {"\xC3\xB2", 'o'}, {"\xC3\xB3", 'o'}, {"\xC3\xB9", 'u'},
        {"\xC3\xBC", 'u'}, {"\xC3\xAB", 'e'}, {"\xC3\xA4", 'a'}, {"\xC3\xB6", 'o'},
        {"\xC3\x88", 'e'}, {"\xC3\x80", 'a'}, {"\xC3\x89", 'e'}, {"\xC3\x8B", 'e'},
        {"\xC3\x8F", 'i'}, {"\xC3\x92", 'o'}, {"\xC3\x99", 'u'}};
    std::string piegata;
    for (std::size_t i = 0; i < parola.size();) {
        const auto a = std::find_if(accenti.begin(), accenti.end(), [&](const auto& x) {
            return parola.compare(i, 2, x.first) == 0;
        });
        if (a != accenti.end()) {
            piegata += a->second;
            i += 2;
        } else {
            piegata += static_cast<char>(std::tolower(static_cast<unsigned char>(parola[i++])));
        }
    }
    return piegata;
}

// Inferno 1 of the real text: the groups are the positions of terza rima, with the
// verses' final words and the longest ending they share.
TEST(Rime, InfernoUnoDelTestoVero)
{
    const auto percorso = orvanta::test::TestoRiferimento();
    if (percorso.empty())
        GTEST_SKIP() << "the reference poem text (../shared/data/reference) is absent";
    const auto utf8 = LeggiCanto(percorso.string(), 1).value();
    const int n = static_cast<int>(utf8.size());
    ASSERT_EQ(n % 3, 1);
    const auto gruppi = RimeCanto(1, Latin1(utf8));
    ASSERT_EQ(static_cast<int>(gruppi.size()), n / 3 + 1);
    for (int k = 0; k <= n / 3; ++k) {
        const auto& g = gruppi[static_cast<std::size_t>(k)];
        const std::vector<int> attesi = k == 0 ? std::vector<int>{1, 3}
                                        : k == n / 3
                                            ? std::vector<int>{3 * k - 1, 3 * k + 1}
                                            : std::vector<int>{3 * k - 1, 3 * k + 1, 3 * k + 3};
        ASSERT_EQ(g.versi, attesi) << k;
        std::vector<std::string> parole, piegate;
        for (const int v : attesi) {
            parole.push_back(UltimaParola(utf8[static_cast<std::size_t>(v - 1)]));
            piegate.push_back(SenzaAccenti(parole.back()));
        }
        EXPECT_EQ(g.parole, parole) << k;
        std::size_t comune = 0;
        while (std::all_of(piegate.begin(), piegate.end(), [&](const std::string& p) {
            return p.size() > comune &&
                   p[p.size() - 1 - comune] == piegate[0][piegate[0].size() - 1 - comune];
        }))
            ++comune;
        EXPECT_EQ(g.rima, piegate[0].substr(piegate[0].size() - comune)) << k;
        EXPECT_GE(comune, 2u) << k;
    }
}

// The groups of the real text whose final words share fewer than two letters (accents
// folded): imperfect rhymes and words whose rhyme begins in the word before. By book,
// canto and first verse of the group.
const std::set<std::tuple<int, int, int>> eccezioni{
    {0, 4, 56},  {0, 5, 95},  {0, 9, 20},   {0, 20, 74}, {0, 23, 143},
    {0, 28, 32}, {0, 30, 83}, {0, 31, 143}, {0, 32, 62}, {1, 7, 8},
    {1, 12, 41}, {1, 16, 62}, {1, 23, 74},  {1, 33, 8},  {2, 25, 98},
};

TEST(Rime, OgniGruppoDelTestoVeroRimaInDueLettereAlmeno)
{
    const auto percorso = orvanta::test::TestoRiferimento();
    if (percorso.empty())
        GTEST_SKIP() << "the reference poem text (../shared/data/reference) is absent";
    LettoreRighe file(percorso.string());
    std::set<std::tuple<int, int, int>> corte;
    int gruppi = 0, versi = 0;
    IndiceRime(file, [&](const GruppoRima& g) {
        ++gruppi;
        versi += static_cast<int>(g.versi.size());
        const Riferimento r = RiferimentoCanto(g.canto);
        const auto dove = std::make_tuple(r.libro, r.canto, g.versi.front());
        const auto lettere =
            std::count_if(g.rima.begin(), g.rima.end(), [](char c) { return (c & 0xC0) != 0x80; });
        if (lettere < 2)
            corte.insert(dove);
    });
    EXPECT_EQ(corte, eccezioni);
    // Every verse of the poem is in exactly one group: n + 1 groups for 3n + 1 verses.
    EXPECT_EQ(versi, 14233);
    EXPECT_EQ(gruppi, (14233 - 100) / 3 + 100);
}

} // namespace
