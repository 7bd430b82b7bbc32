/*
 * Checks three ways of reading the poem file. LeggiCanto returns one canto's verses, ListaOpera
 * returns every item tagged with its canto, and TabellaOpera returns every raw line. The
 * parameterised suite runs the same checks on the "sostitutivo" text and, when it is found, the
 * "riferimento" text, so both must give the same counts. A canto starts after an empty line: the
 * file opens with one, each later empty line opens the next canto, and the text ends with two
 * empty lines and a line holding a single NUL. The FileStrano cases write small files into a
 * temporary directory to pin down line ends, truncation and missing cantos.
 */
#include "core/testo/cantiche.h"
#include "core/testo/latin1.h"
#include "core/testo/testo_poema.h"
#include "support/ambiente_temporaneo.h"
#include "support/nomi_casi.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <numeric>

namespace {

namespace fs = std::filesystem;
using namespace orvanta::test;

// The same checks run on the built-in stand-in and on the real text.
class TestoPoema : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // Any parameter other than "sostitutivo" selects the reference file, whose path comes back
        // empty when the file is absent.
        percorso_ = std::string(GetParam()) == "sostitutivo" ? TestoSostitutivo().string()
                                                             : TestoRiferimento().string();
        // A missing reference file skips the test instead of failing it, so the suite still runs
        // on the other text.
        if (percorso_.empty())
            GTEST_SKIP() << "the reference poem text (../shared/data/reference) is absent";
    }
    // Set in SetUp before each test and read by every test of this suite.
    std::string percorso_;
};

TEST_P(TestoPoema, CentoCantiConIVersiGiusti)
{
    // Expected verse count for each canto, indexed by g - 1; when the list is empty, only the
    // totals below are checked.
    const std::vector<int> attese = VersiPerCanto();
    int totale = 0;
    std::array<int, 3> perLibro{};
    for (int g = 1; g <= 100; ++g) {
        const auto versi = orvanta::core::LeggiCanto(percorso_, g);
        ASSERT_TRUE(versi.has_value());
        ASSERT_FALSE(versi->empty()) << g;
        // Every canto holds 3k + 1 verses; canto 1, for example, has 136 = 3 × 45 + 1.
        EXPECT_EQ(versi->size() % 3, 1u) << g;
        if (!attese.empty()) {
            EXPECT_EQ(static_cast<int>(versi->size()), attese[static_cast<std::size_t>(g - 1)])
                << g;
        }
        for (const auto& v : *versi)
            EXPECT_FALSE(v.empty());
        totale += static_cast<int>(versi->size());
        // libro indexes perLibro from 0 to 2, and the three sums must add up to the total: 4720 +
        // 4755 + 4758 = 14233.
        perLibro[static_cast<std::size_t>(orvanta::core::RiferimentoCanto(g).libro)] +=
            static_cast<int>(versi->size());
    }
    EXPECT_EQ(totale, 14233);
    EXPECT_EQ(perLibro, (std::array<int, 3>{4720, 4755, 4758}));
    // Canto 1 has 136 verses, which puts its closing separator at list index 136 in the next test.
    EXPECT_EQ(orvanta::core::LeggiCanto(percorso_, 1)->size(), 136u);
}

TEST_P(TestoPoema, UltimoCantoSenzaLaRigaNul)
{
    const auto versi = orvanta::core::LeggiCanto(percorso_, 100);
    ASSERT_TRUE(versi.has_value());
    for (const auto& v : *versi)
        EXPECT_EQ(v.find('\0'), std::string::npos);
    // Cantos outside 1 to 100 still give a value, only an empty one, so callers can tell an
    // unreadable file (no value) from an absent canto.
    EXPECT_EQ(orvanta::core::LeggiCanto(percorso_, 101)->size(), 0u);
    EXPECT_EQ(orvanta::core::LeggiCanto(percorso_, 0)->size(), 0u);
}

TEST_P(TestoPoema, ListaOperaConISuoiTag)
{
    const auto lista = orvanta::core::ListaOpera(percorso_);
    ASSERT_TRUE(lista.has_value());
    // 14233 verses, 99 separators between the 100 cantos, two empty tail items and the NUL line:
    // 14233 + 99 + 3 = 14335.
    ASSERT_EQ(lista->size(), 14335u);
    const auto& l = *lista;
    EXPECT_EQ(l[0].canto, 1);
    EXPECT_FALSE(l[0].testo.empty());
    // NumeroVersoOpera numbers an item within its canto from 1, so index 135 is verse 136, the
    // last verse of canto 1.
    EXPECT_EQ(orvanta::core::NumeroVersoOpera(l, 0), 1);
    EXPECT_EQ(orvanta::core::NumeroVersoOpera(l, 135), 136);
    // Separators carry the canto they open; the tail is two empty items and the NUL line.
    EXPECT_TRUE(l[136].testo.empty());
    EXPECT_EQ(l[136].canto, 2);
    EXPECT_EQ(l[137].canto, 2);
    EXPECT_EQ(orvanta::core::NumeroVersoOpera(l, 137), 1);
    EXPECT_EQ(l[14334].testo, std::string(1, '\0'));
    EXPECT_EQ(l[14334].canto, 102);
    EXPECT_TRUE(l[14333].testo.empty());
    EXPECT_EQ(l[14333].canto, 102);
    EXPECT_TRUE(l[14332].testo.empty());
    EXPECT_EQ(l[14332].canto, 101);

    // Every canto's verses carry its index and are numbered 1 to n, as the canto reader has them.
    int separatori = 0;
    // Stops before 14332, where the tail begins, so the walk only meets verses and separators.
    for (std::size_t i = 0; i < 14332; ++i) {
        if (l[i].testo.empty()) {
            ++separatori;
            continue;
        }
        const int v = orvanta::core::NumeroVersoOpera(l, i);
        const auto canto = orvanta::core::LeggiCanto(percorso_, l[i].canto);
        ASSERT_LE(static_cast<std::size_t>(v), canto->size()) << i;
        EXPECT_EQ((*canto)[static_cast<std::size_t>(v - 1)], l[i].testo) << i;
        // Jumps to the canto's last verse, and the loop's ++i then lands on the separator. For
        // canto 1: v = 1 and size 136, so i goes 0 → 135 → 136.
        i += canto->size() - static_cast<std::size_t>(v); // on to the canto's last verse
    }
    // One separator for each of the 99 boundaries between 100 cantos.
    EXPECT_EQ(separatori, 99);
}

TEST_P(TestoPoema, TabellaDiOgniRiga)
{
    const auto tabella = orvanta::core::TabellaOpera(percorso_);
    ASSERT_TRUE(tabella.has_value());
    // One row more than the list, because the table keeps the file's opening empty line and the
    // list drops it: 14335 + 1 = 14336.
    ASSERT_EQ(tabella->size(), 14336u);
    const auto righe = tabella->Righe();
    EXPECT_TRUE(righe.front().empty());
    EXPECT_EQ(righe.back(), std::string(1, '\0'));
    const auto vuote =
        std::count_if(righe.begin(), righe.end(), [](std::string_view r) { return r.empty(); });
    // The opening row, 99 separators and the two tail lines give 102 empty rows.
    EXPECT_EQ(vuote, 102);
}

TEST_P(TestoPoema, RigheComeIByteDelFile)
{
    // The lines, each as the file holds it in ISO 8859-1, joined by the file's line ends give
    // the file's bytes; copies of the table share them.
    const std::string byte = LeggiFile(percorso_);
    // Declared outside the inner scope so the copy outlives the table it came from; reading it
    // afterwards shows it does not depend on the original.
    std::optional<orvanta::core::TabellaRighe> copia;
    {
        const auto tabella = orvanta::core::TabellaOpera(percorso_);
        ASSERT_TRUE(tabella.has_value());
        copia = *tabella;
    }
    std::string ricostruito;
    for (std::size_t i = 0; i < copia->size(); ++i) {
        ricostruito += (*copia)[i];
        // No line end follows the last row, because the file ends on the NUL line without one.
        if (i + 1 < copia->size())
            ricostruito += "\r\n";
    }
    EXPECT_EQ(ricostruito, byte);
    // LeggiCanto turns such high bytes into two UTF-8 bytes (see nul_e_binario), while the rows
    // keep them as single bytes, as the byte-for-byte equality above already requires.
    for (const char* lettera : {"\xE0", "\xE8", "\xE9", "\xEC", "\xF2", "\xF9", "\xAB", "\xBB"})
        EXPECT_NE(ricostruito.find(lettera), std::string::npos) << lettera;
}

INSTANTIATE_TEST_SUITE_P(Testi, TestoPoema, testing::Values("sostitutivo", "riferimento"),
                         orvanta::test::NomeDelTesto());

TEST(TestoSostitutivo, IlPrimoVersoDiceCosEEComeInstallareIlVero)
{
    const auto canto = orvanta::core::LeggiCanto(TestoSostitutivo().string(), 1);
    ASSERT_TRUE(canto.has_value());
    // The first verse of canto 1 of this text must name the import command.
    EXPECT_NE(canto->front().find("orvanta-cli importa"), std::string::npos);
    for (int g = 1; g <= 100; ++g) {
        const auto versi = orvanta::core::LeggiCanto(TestoSostitutivo().string(), g);
        for (const auto& v : *versi) {
            // Characters, not bytes: continuation bytes of UTF-8 do not count.
            const auto continuazioni = std::count_if(v.begin(), v.end(), [](char c) {
                // A byte of the form 10xxxxxx continues a UTF-8 character. For "\xC3\xA8", size 2
                // minus one continuation byte counts as one character.
                return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
            });
            EXPECT_LE(v.size() - static_cast<std::size_t>(continuazioni), 49u) << v;
        }
    }
}

TEST(TestoSostitutivo, VersiConBlanchiInizialiEDoppi)
{
    bool iniziale = false, doppio = false;
    for (int g = 1; g <= 100; ++g) {
        const auto versi = orvanta::core::LeggiCanto(TestoSostitutivo().string(), g);
        for (const auto& v : *versi) {
            // front() relies on every verse being non-empty, which the parameterised suite checks.
            iniziale = iniziale || v.front() == ' ';
            doppio = doppio || v.find("  ") != std::string::npos;
        }
    }
    EXPECT_TRUE(iniziale);
    EXPECT_TRUE(doppio);
    // The blank stays part of the verse.
    EXPECT_EQ(orvanta::core::LeggiCanto(TestoSostitutivo().string(), 1)->at(4).front(), ' ');
}

// Small texts that show how the cut into cantos treats unusual files.
struct CasoFile {
    const char* nome;
    std::string byte;
    // Canto number passed to LeggiCanto; versi is what it must return when the file holds byte.
    int g;
    std::vector<std::string> versi;
};

class FileStrano : public testing::TestWithParam<CasoFile> {};

// The cases show the rules. A file with no empty line has an empty canto 1. LF alone and CR alone
// each end a line. A last line without a line end is kept. A missing canto reads as empty. Byte
// 0xFF comes back as C3 BF, while NUL and 0x01 stay as they are.
TEST_P(FileStrano, NessunCrashEUnRisultatoSensato)
{
    AmbienteTemporaneo ambiente;
    const fs::path p = ambiente.Radice() / "testo.plq";
    ScriviFile(p, GetParam().byte);
    const auto versi = orvanta::core::LeggiCanto(p.string(), GetParam().g);
    ASSERT_TRUE(versi.has_value());
    EXPECT_EQ(*versi, GetParam().versi);
    // The other two readers must also return a value for each of these files.
    EXPECT_TRUE(orvanta::core::ListaOpera(p.string()).has_value());
    EXPECT_TRUE(orvanta::core::TabellaOpera(p.string()).has_value());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Casi, FileStrano,
    testing::Values(CasoFile{"vuoto", "", 1, {}},
                    CasoFile{"solo_fine_riga", "\r\n", 1, {}},
                    CasoFile{"troncato_a_meta_canto", "\r\nuno\r\ndue\r\ntr", 1, {"uno", "due", "tr"}},
                    CasoFile{"troncato_dopo_cr", "\r\nuno\r", 1, {"uno"}},
                    CasoFile{"canto_mancante", "\r\nuno\r\n\r\ndue\r\n", 3, {}},
                    CasoFile{"fine_riga_unix", "\nuno\ndue\n\ntre\n", 2, {"tre"}},
                    CasoFile{"cr_isolati", "\runo\rdue\r\rtre", 2, {"tre"}},
                    CasoFile{"nul_e_binario", std::string("\r\n\0\xff\x01\r\n\r\nx", 10), 1,
                             {std::string("\0\xc3\xbf\x01", 4)}},
                    CasoFile{"senza_righe_vuote", "a\r\nb\r\nc", 1, {}}),
    [](const auto& info) { return std::string(info.param.nome); });
// clang-format on

TEST(FileStrano, FileMancanteNonHaValore)
{
    // All three readers return no value for a path that cannot be opened, unlike the empty result
    // for a missing canto.
    EXPECT_FALSE(orvanta::core::LeggiCanto("/nonexistent/orvanta.plq", 1).has_value());
    EXPECT_FALSE(orvanta::core::ListaOpera("/nonexistent/orvanta.plq").has_value());
    EXPECT_FALSE(orvanta::core::TabellaOpera("/nonexistent/orvanta.plq").has_value());
}

TEST(FileStrano, CrLfACavalloDiDueBlocchi)
{
    // The reader fills 64 KiB at a time: a CR LF split by a chunk boundary is one line end.
    AmbienteTemporaneo ambiente;
    const fs::path p = ambiente.Radice() / "testo.plq";
    // 2 + 65533 = 65535 bytes come before the CR, so the CR is the last byte of the first
    // 65536-byte chunk and its LF is the first byte of the next.
    std::string byte = "\r\n" + std::string(65536 - 3, 'a') + "\r\nb\r\n";
    ScriviFile(p, byte);
    const auto versi = orvanta::core::LeggiCanto(p.string(), 1);
    ASSERT_TRUE(versi.has_value());
    ASSERT_EQ(versi->size(), 2u);
    // If the split pair were read as two line ends, the extra empty line would open canto 2 and
    // "b" would not appear here.
    EXPECT_EQ((*versi)[0].size(), 65533u);
    EXPECT_EQ((*versi)[1], "b");
}

TEST(FileStrano, PiuLungoDelPoemaNonSforaNessunaTabella)
{
    AmbienteTemporaneo ambiente;
    const fs::path p = ambiente.Radice() / "doppio.plq";
    const std::string uno = LeggiFile(TestoSostitutivo());
    ScriviFile(p, uno + "\r\n" + uno);
    // uno ends on its NUL line without a line end, so the added CR LF closes that line and the two
    // copies' rows simply add up.
    EXPECT_EQ(orvanta::core::TabellaOpera(p.string())->size(), 2u * 14336u);
    // Only the first copy's opening empty line is dropped. The second copy's opening line stays as
    // a separator that opens canto 103, after the tail items that open 101 and 102, so the list
    // has one item fewer than the table.
    EXPECT_EQ(orvanta::core::ListaOpera(p.string())->size(), 2u * 14336u - 1u);
    // Past canto 100 the second copy's cantos follow, each read by the same rule.
    EXPECT_EQ(*orvanta::core::LeggiCanto(p.string(), 103),
              *orvanta::core::LeggiCanto(p.string(), 1));
}

} // namespace
