// Forgiving search: the fold tables against the program's upper-casing, accents ignored,
// whole words, and the two searches (the views' over UTF-8 lines, the companion's over
// the bytes) giving the same hits for the same cases.
#include "core/studio/piegatura.h"
#include "core/studio/ricerca_opera.h"
#include "core/studio/ricerca_testo.h"
#include "core/testo/latin1.h"
#include "support/nomi_casi.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace orvanta::core;

// The byte table is the upper-casing of the search, byte for byte: two bytes share a key
// exactly when their capitals (as Maiuscole gives them) are the same.
TEST(Piegatura, ConAccentiEIlMaiuscoleDelProgrammaByteAByte)
{
    const TabellaPiegatura& tabella = Piegatura(false);
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b) {
            const bool stessaMaiuscola =
                Maiuscole(DaLatin1(std::string(1, static_cast<char>(a)))) ==
                Maiuscole(DaLatin1(std::string(1, static_cast<char>(b))));
            ASSERT_EQ(tabella[a] == tabella[b], stessaMaiuscola) << a << " " << b;
        }
}

// Without accents every accented letter of ISO 8859-1 meets its base letter, in either
// case; letters that are no letter with a mark, and signs, stay apart.
TEST(Piegatura, SenzaAccentiLeLettereBase)
{
    const TabellaPiegatura& t = Piegatura(true);
    const std::vector<std::pair<std::string, char>> basi{
        {"\xC0\xC1\xC2\xC3\xC4\xC5\xE0\xE1\xE2\xE3\xE4\xE5", 'A'},
        {"\xC7\xE7", 'C'},
        {"\xC8\xC9\xCA\xCB\xE8\xE9\xEA\xEB", 'E'},
        {"\xCC\xCD\xCE\xCF\xEC\xED\xEE\xEF", 'I'},
        {"\xD1\xF1", 'N'},
        {"\xD2\xD3\xD4\xD5\xD6\xD8\xF2\xF3\xF4\xF5\xF6\xF8", 'O'},
        {"\xD9\xDA\xDB\xDC\xF9\xFA\xFB\xFC", 'U'},
        {"\xDD\xFD\xFF", 'Y'}};
    for (const auto& [lettere, base] : basi)
        for (const char c : lettere)
            EXPECT_EQ(t[static_cast<unsigned char>(c)], static_cast<unsigned char>(base))
                << int(static_cast<unsigned char>(c));
    for (const unsigned char c : {0xC6, 0xD0, 0xDE, 0xDF, 0xD7, 0xF7, 0xAB, 0xBB, 0xB5})
        EXPECT_NE(t[c], static_cast<unsigned char>(Piegatura(true)['A'])) << int(c);
    EXPECT_EQ(t[0xE6], 0xC6); // æ with Æ, not with A or E
    EXPECT_NE(t[0xD7], t['X']);
}

struct CasoCercato {
    const char* nome;
    const char* cercato; // UTF-8
    bool senzaAccenti;
    const char* atteso; // the folded bytes, or nullptr: it can match nothing
};

class PiegaCercatoTest : public testing::TestWithParam<CasoCercato> {};

TEST_P(PiegaCercatoTest, ComeIlTestoSiPiega)
{
    const auto& c = GetParam();
    const auto piegato = PiegaCercato(c.cercato, c.senzaAccenti);
    if (c.atteso == nullptr)
        EXPECT_FALSE(piegato.has_value()) << *piegato;
    else
        EXPECT_EQ(piegato, std::string(c.atteso));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casi, PiegaCercatoTest, testing::Values(
    CasoCercato{"Semplice", "Amor", false, "AMOR"},
    CasoCercato{"AccentoTenuto", "perch\xC3\xA9", false, "PERCH\xC9"},
    CasoCercato{"AccentoTolto", "perch\xC3\xA9", true, "PERCHE"},
    CasoCercato{"YDieresiMaiuscolaTrovaLaMinuscola", "\xC5\xB8", false, "\xFF"},
    CasoCercato{"YDieresiSenzaAccenti", "\xC5\xB8", true, "Y"},
    CasoCercato{"MuGrecoMaiuscoloComeIlMicro", "\xCE\x9C", false, "\xB5"},
    CasoCercato{"EuroNonCePuoEssere", "\xE2\x82\xAC", false, nullptr},
    CasoCercato{"ByteSpaiato", "a\xFF", false, nullptr},
    CasoCercato{"Caporali", "\xC2\xAB" "ecco", true, "\xAB" "ECCO"}),
    orvanta::test::NomeDalCampo<&CasoCercato::nome>());
// clang-format on

// One search case over a few lines: every hit as (line, position from 1).
struct CasoRicerca {
    const char* nome;
    const char* cercato;
    OpzioniRicerca opzioni;
    std::vector<std::pair<int, int>> colpi;
};

// Lines of the whole-work list of a tiny text (UTF-8); line 0 is a verse of canto 1.
const std::vector<std::string> righe{
    "Amor, ch'a nullo amato amar perdona,", // 0
    "l'amor che move; amore e amorosa",     // 1
    "perch\xC3\xA9 la citt\xC3\xA0 PERCHE", // 2: perché ... città
    "Perch\xC3\xA8 no, CITTA'",             // 3: Perchè
    "\xC3\xBF"
    "e \xC3\x9F"
    "e", // 4: ÿe ße
};

class RicercaPiegata : public testing::TestWithParam<CasoRicerca> {};

TEST_P(RicercaPiegata, LaVistaEIlComandoTrovanoGliStessiColpi)
{
    const auto& c = GetParam();
    // The views' search over the UTF-8 lines.
    std::vector<VoceOpera> lista;
    for (const auto& r : righe)
        lista.push_back({r, 1});
    StatoApplicazione s;
    std::vector<std::pair<int, int>> vista;
    for (auto i = CercaPrimoOpera(s, lista, c.cercato, c.opzioni); i;
         i = CercaSuccessivoOpera(s, lista))
        vista.emplace_back(*i, s.UltimaPosizione);
    EXPECT_EQ(vista, c.colpi);
    // All at once, one entry a hit.
    std::vector<int> righeAttese;
    for (const auto& [riga, posizione] : c.colpi)
        righeAttese.push_back(riga);
    EXPECT_EQ(CercaTuttiOpera(lista, c.cercato, c.opzioni), righeAttese);

    // The companion's search over the ISO 8859-1 bytes of the same lines, as a file.
    std::string byte = "\r\n";
    for (const auto& r : righe)
        byte += ALatin1(r).value() + "\r\n";
    LettoreRighe file{std::string_view(byte)};
    std::vector<std::pair<int, int>> comando;
    CercaOccorrenze(file, c.cercato, c.opzioni, [&](const Occorrenza& o) {
        comando.emplace_back(o.riga.indice, static_cast<int>(o.posizione) + 1);
        EXPECT_EQ(DaLatin1(o.testo), righe[static_cast<std::size_t>(o.riga.indice)]);
    });
    EXPECT_EQ(comando, c.colpi);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casi, RicercaPiegata, testing::Values(
    CasoRicerca{"ComeSempre", "amor", {}, {{0, 1}, {1, 3}, {1, 18}, {1, 26}}},
    CasoRicerca{"ParolaInteraTraSegni", "amor", {false, true}, {{0, 1}, {1, 3}}},
    CasoRicerca{"ParolaInteraNonDentroUnaParola", "mor", {false, true}, {}},
    CasoRicerca{"ParolaInteraDellApostrofo", "ch", {false, true}, {{0, 7}}},
    CasoRicerca{"ParolaInteraConLApostrofo", "ch'", {false, true}, {{0, 7}}},
    CasoRicerca{"AccentiContano", "perche", {}, {{2, 17}}},
    CasoRicerca{"SenzaAccenti", "perche", {true, false}, {{2, 1}, {2, 17}, {3, 1}}},
    CasoRicerca{"SenzaAccentiAncheNelCercato", "CITT\xC3\x80", {true, false}, {{2, 11}, {3, 12}}},
    CasoRicerca{"SenzaAccentiEParolaIntera", "citta", {true, true}, {{2, 11}, {3, 12}}},
    CasoRicerca{"AccentatoSoloConLAccento", "citt\xC3\xA0", {}, {{2, 11}}},
    CasoRicerca{"LaYDieresi", "Ye", {true, false}, {{4, 1}}},
    CasoRicerca{"LaSEsZettNonESOS", "se", {true, false}, {}},
    CasoRicerca{"UnaLetteraAccentataNonSeparaLeParole", "e", {true, true}, {{1, 24}}},
    CasoRicerca{"ApostrofoInizialeGiaSepara", "'amor", {false, true}, {{1, 2}}}),
    orvanta::test::NomeDalCampo<&CasoRicerca::nome>());
// clang-format on

// Each character of ISO 8859-1, searched alone in a line that holds every byte but the
// line ends (twice, so that the search's wide steps and its last bytes both meet each
// one), is found exactly where the table folds a byte to its key, with either option.
TEST(Piegatura, OgniCarattereTrovaITuoiByte)
{
    std::string riga;
    for (int giro = 0; giro < 2; ++giro)
        for (int b = 1; b < 256; ++b)
            if (b != '\r' && b != '\n')
                riga += static_cast<char>(b);
    const std::string testo = "\n" + riga + "\n";
    for (const bool senzaAccenti : {false, true}) {
        const TabellaPiegatura& tabella = Piegatura(senzaAccenti);
        for (int b = 1; b < 256; ++b) {
            if (b == '\r' || b == '\n')
                continue;
            std::vector<std::uint32_t> attesi;
            for (std::size_t i = 0; i < riga.size(); ++i)
                if (tabella[static_cast<unsigned char>(riga[i])] ==
                    tabella[static_cast<std::size_t>(b)])
                    attesi.push_back(static_cast<std::uint32_t>(i));
            LettoreRighe file{std::string_view(testo)};
            std::vector<std::uint32_t> trovati;
            CercaOccorrenze(file, DaLatin1(std::string(1, static_cast<char>(b))),
                            {senzaAccenti, false},
                            [&](const Occorrenza& o) { trovati.push_back(o.posizione); });
            ASSERT_EQ(trovati, attesi) << b << " " << senzaAccenti;
        }
    }
}

} // namespace
