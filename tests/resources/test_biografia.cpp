// The biography text (resource 102) read by the biography view's and the print's rules:
// header, paragraph line and empty line per section, the NUL line at the end.
#include "core/sistema/risorse.h"
#include "core/testo/biografia.h"
#include "core/testo/latin1.h"
#include "immagini_magick.h"
#include "support/ambiente_temporaneo.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace orvanta::test;

constexpr std::array<const char*, 8> kSezioni = {
    "La vita",
    "Le opere giovanili e le Rime",
    "Dalla Orvanta alle opere latine minori",
    "Il pensiero filosofico e politico",
    "Il problema della lingua e dello stile",
    "Critica: dal '300 al '700",
    "Critica: l'800 e il '900",
    "Bibliografia",
};

std::vector<std::string> Dividi(const std::string& testo, const std::string& separatore)
{
    std::vector<std::string> parti;
    std::size_t inizio = 0;
    for (std::size_t fine; (fine = testo.find(separatore, inizio)) != std::string::npos;
         inizio = fine + separatore.size())
        parti.push_back(testo.substr(inizio, fine - inizio));
    parti.push_back(testo.substr(inizio));
    return parti;
}

std::string Biografia()
{
    const auto dati = orvanta::core::DatiRisorsa(orvanta::core::RisorsaBiografia);
    return {reinterpret_cast<const char*>(dati.data()), dati.size()};
}

// A section's paragraph as the viewer and the print get it, back in ISO 8859-1.
std::string TestoDellaSezione(const std::string& nome)
{
    const auto testo = orvanta::core::TestoSezioneIni(Biografia(), nome);
    return testo ? orvanta::core::ALatin1(*testo).value_or("") : std::string();
}

TEST(Biografia, IncorporataComeIlFileDelProgetto)
{
    const std::string b = Biografia();
    ASSERT_FALSE(b.empty());
    EXPECT_TRUE(b == LeggiFile(FileRisorsa("vorlano.plq"))) << "the program carries another text";
}

TEST(Biografia, RigheNelFormatoDelleSezioni)
{
    const std::vector<std::string> righe = Dividi(Biografia(), "\r\n");
    ASSERT_EQ(righe.size(), 24u);
    for (std::size_t k = 0; k < kSezioni.size(); ++k) {
        SCOPED_TRACE(kSezioni[k]);
        EXPECT_EQ(righe[3 * k], std::string("[") + kSezioni[k] + "]");
        EXPECT_FALSE(righe[3 * k + 1].empty());
        EXPECT_NE(righe[3 * k + 1][0], '[');
        EXPECT_LE(righe[3 * k + 1].size(), 7000u);
        if (k + 1 < kSezioni.size()) {
            EXPECT_EQ(righe[3 * k + 2], "");
        }
    }
    EXPECT_EQ(righe[23], std::string(2, '\0'));
}

TEST(Biografia, SoloCaratteriIso8859_1ConFineRigaCrLf)
{
    const std::string b = Biografia();
    ASSERT_GE(b.size(), 4u);
    const std::string corpo = b.substr(0, b.size() - 2);
    for (std::size_t i = 0; i < corpo.size(); ++i) {
        const auto c = static_cast<unsigned char>(corpo[i]);
        SCOPED_TRACE(i);
        if (c == '\r') {
            ASSERT_EQ(corpo[i + 1], '\n');
        } else if (c == '\n') {
            ASSERT_TRUE(i > 0 && corpo[i - 1] == '\r');
        } else {
            // No control characters, neither C0 nor the C1 range that Windows-1252 reads
            // as other letters when the print writes the text.
            ASSERT_TRUE((c >= 0x20 && c < 0x7F) || c >= 0xA0);
        }
        // A UTF-8 saved text would show lead bytes followed by continuation bytes.
        if (c == 0xC3 && i + 1 < corpo.size()) {
            ASSERT_FALSE((static_cast<unsigned char>(corpo[i + 1]) & 0xC0) == 0x80);
        }
    }
    EXPECT_NE(corpo.find('\xE8'), std::string::npos) << "no \"è\": is the text really Latin-1?";
    EXPECT_EQ(b.substr(b.size() - 4), std::string("\r\n\0\0", 4));
}

TEST(Biografia, IlVisoreTrovaLeOttoSezioniInOrdine)
{
    EXPECT_EQ(orvanta::core::SezioniIni(Biografia()),
              std::vector<std::string>(kSezioni.begin(), kSezioni.end()));
}

TEST(Biografia, OgniSezioneMostraEsattamenteIlSuoParagrafo)
{
    const std::vector<std::string> righe = Dividi(Biografia(), "\r\n");
    for (std::size_t k = 0; k < kSezioni.size(); ++k) {
        SCOPED_TRACE(kSezioni[k]);
        EXPECT_EQ(TestoDellaSezione(kSezioni[k]), righe[3 * k + 1]);
    }
}

TEST(Biografia, LaBibliografiaSiDivideInVociAlPuntoEVirgola)
{
    const std::vector<std::string> voci = Dividi(TestoDellaSezione("Bibliografia"), ";");
    EXPECT_GE(voci.size(), 10u);
    // The print draws every entry as it stands on a line of its own, one under the other
    // from 4 cm down the page, 0.5 cm apart: no blank ends, no empty entry, room for all.
    EXPECT_LE(voci.size(), 45u);
    for (const std::string& voce : voci) {
        SCOPED_TRACE(voce);
        ASSERT_FALSE(voce.empty());
        EXPECT_NE(voce.front(), ' ');
        EXPECT_NE(voce.back(), ' ');
        EXPECT_LE(voce.size(), 90u);
    }
}

TEST(Biografia, MisuraELeDateDeiNumeriDellOpera)
{
    const std::string b = Biografia();
    EXPECT_GE(b.size(), 20000u);
    EXPECT_LE(b.size(), 30000u);
    for (const char* anno : {"1265", "1316", "1321", "1322", "1555"})
        EXPECT_NE(b.find(anno), std::string::npos) << anno;
    EXPECT_NE(b.find("Vorlano Belmurri"), std::string::npos);
}

} // namespace
