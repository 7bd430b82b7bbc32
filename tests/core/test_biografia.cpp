// The biography file: section names, the text of a section, the whole text, on the
// biography resource and on small files that show each rule.
#include "core/testo/biografia.h"
#include "core/testo/latin1.h"
#include "core/testo/tronca_al_nul.h"
#include "support/ambiente_temporaneo.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace orvanta::test;
using orvanta::core::SezioniIni;
using orvanta::core::TestoSezioneIni;

// Loads the real biography resource from the source tree. testo_ keeps the raw text LeggiTestoIni
// returns, and righe_ holds the file's own decoded lines as the expected values.
class Biografia : public testing::Test {
protected:
    void SetUp() override
    {
        const auto testo = orvanta::core::LeggiTestoIni(
            (fs::path(ORVANTA_SOURCE_DIR) / "resources" / "vorlano.plq").string());
        ASSERT_TRUE(testo.has_value());
        testo_ = *testo;
        // The file's own lines, decoded, to compare the parsed texts with.
        std::istringstream righe(orvanta::core::DaLatin1(testo_));
        // getline splits at LF and the last character, the CR, is dropped. On an empty line size()
        // - 1 wraps to the largest size_t, which substr clamps, so the line stays empty.
        for (std::string r; std::getline(righe, r);)
            righe_.push_back(r.substr(0, r.size() - 1)); // drop the CR
    }
    std::string testo_;
    std::vector<std::string> righe_;
};

// The headers are every third line of the file: 0, 3, ..., 21.
TEST_F(Biografia, OttoSezioniInOrdine)
{
    // 24 lines make eight sections of three lines each, with the header first and its paragraph
    // second.
    ASSERT_EQ(righe_.size(), 24u);
    std::vector<std::string> intestazioni;
    // Strips the brackets: "[La vita]" has size 9, so substr(1, 7) gives "La vita".
    for (std::size_t k = 0; k < 8; ++k)
        intestazioni.push_back(righe_[3 * k].substr(1, righe_[3 * k].size() - 2));
    const std::vector<std::string> sezioni = SezioniIni(testo_);
    EXPECT_EQ(sezioni, intestazioni);
    ASSERT_EQ(sezioni.size(), 8u);
    EXPECT_EQ(sezioni.front(), "La vita");
    EXPECT_EQ(sezioni[5], "Critica: dal '300 al '700");
    EXPECT_EQ(sezioni.back(), "Bibliografia");
}

TEST_F(Biografia, OgniSezioneMostraIlSuoParagrafo)
{
    const std::vector<std::string> sezioni = SezioniIni(testo_);
    ASSERT_EQ(righe_.size(), 24u);
    ASSERT_EQ(sezioni.size(), 8u);
    for (std::size_t k = 0; k < sezioni.size(); ++k) {
        const auto testo = TestoSezioneIni(testo_, sezioni[k]);
        ASSERT_TRUE(testo.has_value()) << sezioni[k];
        // The paragraph is compared only up to its first NUL, which is where a section's text
        // stops.
        EXPECT_EQ(*testo, orvanta::core::TroncaAlNul(righe_[3 * k + 1])) << sezioni[k];
        EXPECT_GT(testo->size(), 200u) << sezioni[k];
    }
}

// Despite the NUL bytes this section carries, its text still holds a ';' and contains no NUL.
TEST_F(Biografia, BibliografiaNonVuotaNonostanteINul)
{
    const auto testo = TestoSezioneIni(testo_, "Bibliografia");
    ASSERT_TRUE(testo.has_value());
    EXPECT_NE(testo->find(';'), std::string::npos);
    EXPECT_EQ(testo->find('\0'), std::string::npos);
}

TEST_F(Biografia, MaiuscoleIgnorate)
{
    // Section lookup ignores case; MaiuscoleAccentate shows the same for an accented letter
    // decoded from ISO 8859-1.
    EXPECT_EQ(TestoSezioneIni(testo_, "LA VITA"), TestoSezioneIni(testo_, "La vita"));
    EXPECT_EQ(TestoSezioneIni(testo_, "bibliografia"), TestoSezioneIni(testo_, "Bibliografia"));
}

TEST_F(Biografia, TestoInteroConIntestazioniSenzaNul)
{
    const std::string intero = orvanta::core::TestoInteroIni(testo_);
    // The whole text keeps the headers and the CR LF line ends, and starts with the first header.
    EXPECT_EQ(intero.rfind("[La vita]\r\n", 0), 0u);
    EXPECT_EQ(intero.find('\0'), std::string::npos);
    // Everything but the NUL line: the file ends with two NUL bytes and the line end the
    // reader adds.
    EXPECT_EQ(orvanta::core::DaLatin1(testo_), intero + std::string("\0\0\r\n", 4));
}

// Small files, raw ISO 8859-1 with CR LF line ends.
struct CasoFile {
    const char* nome;
    std::string contenuto;
    std::vector<std::string> sezioni;
    const char* cercata;              // section asked for
    // std::nullopt means the section is not found, while an empty string means it was found with
    // no text.
    std::optional<std::string> testo; // what it shows
};

class FileIni : public testing::TestWithParam<CasoFile> {};

// An unclosed "[Note" is no header, so that section is unknown. Two headers in a row leave the
// first one empty. A name must match whole, so "Ava" misses "Avari", and a "[x]" inside a line is
// no header.
TEST_P(FileIni, SezioniETesto)
{
    AmbienteTemporaneo ambiente;
    const fs::path file = ambiente.Radice() / "prova.plq";
    ScriviFile(file, GetParam().contenuto);
    const auto testo = orvanta::core::LeggiTestoIni(file.string());
    ASSERT_TRUE(testo.has_value());
    EXPECT_EQ(SezioniIni(*testo), GetParam().sezioni);
    // In UltimaRigaVince, the lines uno, due, an empty line and tre give "due". RigaNulChiude
    // passes 11 bytes: the header, "uno" and one NUL. NulDentroLaRiga cuts "uno\0due" to "uno",
    // and a last line without CR LF is still read.
    EXPECT_EQ(TestoSezioneIni(*testo, GetParam().cercata), GetParam().testo);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Casi, FileIni,
    testing::Values(
        CasoFile{"QuadraAperta", "[Note\r\nuno\r\n\r\n[A]\r\ndue\r\n", {"A"}, "Note", std::nullopt},
        CasoFile{"IntestazioneDopoQuadraAperta", "[Note\r\n[A]\r\ndue\r\n", {"A"}, "A", "due"},
        CasoFile{"IntestazioniDiSeguito", "[A]\r\n[B]\r\ndue\r\n", {"A", "B"}, "A", ""},
        CasoFile{"SezioneMancante", "[A]\r\nuno\r\n", {"A"}, "B", std::nullopt},
        CasoFile{"NomeSoloPrefisso", "[Avari]\r\nuno\r\n", {"Avari"}, "Ava", std::nullopt},
        CasoFile{"MaiuscoleAccentate", "[\xC8poca]\r\nuno\r\n", {"\xC3\x88poca"},
                 "\xC3\xA8POCA", "uno"},
        CasoFile{"UltimaRigaVince", "[A]\r\nuno\r\ndue\r\n\r\ntre\r\n", {"A"}, "A", "due"},
        CasoFile{"RigaNulChiude", std::string("[A]\r\nuno\r\n\0\0", 11), {"A"}, "A", "uno"},
        CasoFile{"NulDentroLaRiga", std::string("[A]\r\nuno\0due\r\n", 14), {"A"}, "A", "uno"},
        CasoFile{"FileSenzaFineRiga", "[A]\r\nuno", {"A"}, "A", "uno"},
        CasoFile{"TestoSenzaIntestazioni", "uno\r\ndue [x]\r\n", {}, "x", std::nullopt}),
    [](const auto& info) { return std::string(info.param.nome); });
// clang-format on

TEST(BiografiaMancante, NessunTesto)
{
    AmbienteTemporaneo ambiente;
    // A missing file gives no value at all, not an empty text.
    EXPECT_FALSE(
        orvanta::core::LeggiTestoIni((ambiente.Radice() / "manca.plq").string()).has_value());
}

TEST(TroncaAlNul, FinoAlPrimoNul)
{
    using namespace std::string_view_literals;
    EXPECT_EQ(orvanta::core::TroncaAlNul("abc"sv), "abc");
    EXPECT_EQ(orvanta::core::TroncaAlNul("ab\0c\0"sv), "ab");
    EXPECT_EQ(orvanta::core::TroncaAlNul("\0abc"sv), "");
    EXPECT_EQ(orvanta::core::TroncaAlNul(""sv), "");
}

} // namespace
