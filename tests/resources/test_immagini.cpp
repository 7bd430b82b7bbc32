// The three GIF pictures (resources 103 to 105): their sizes, a decoding by ImageMagick,
// and the plain structure that the program's own GIF reader expects.
#include "core/sistema/risorse.h"
#include "immagini_magick.h"
#include "support/ambiente_temporaneo.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using namespace orvanta::test;

struct Immagine {
    const char* nome;
    int id;
    int larghezza;
    int altezza;
};

constexpr Immagine kImmagini[] = {
    {"vorlano.gif", orvanta::core::RisorsaRitratto, 56, 61},
    {"curva.gif", orvanta::core::RisorsaCurva, 137, 135},
    {"fregio.gif", orvanta::core::RisorsaFregio, 385, 39},
};

// Names the picture in test output instead of dumping the struct's bytes.
void PrintTo(const Immagine& im, std::ostream* os)
{
    *os << im.nome;
}

class Immagini : public testing::TestWithParam<Immagine> {};

unsigned Parola(const std::string& b, std::size_t pos)
{
    return static_cast<unsigned char>(b.at(pos)) | static_cast<unsigned char>(b.at(pos + 1)) << 8;
}

// Skips a chain of data sub-blocks starting at pos; returns the position after it.
std::size_t SaltaSottoblocchi(const std::string& b, std::size_t pos)
{
    while (b.at(pos) != 0)
        pos += 1 + static_cast<unsigned char>(b[pos]);
    return pos + 1;
}

TEST_P(Immagini, IncorporataComeIlFileDelProgetto)
{
    const auto dati = orvanta::core::DatiRisorsa(GetParam().id);
    ASSERT_FALSE(dati.empty());
    EXPECT_TRUE(std::string(reinterpret_cast<const char*>(dati.data()), dati.size()) ==
                LeggiFile(FileRisorsa(GetParam().nome)))
        << "the program carries another picture";
}

TEST_P(Immagini, ImageMagickLaDecodificaAllaSuaMisura)
{
    const Immagine& im = GetParam();
    // %k counts the distinct colours, which makes ImageMagick decode every pixel.
    const std::string uscita =
        Magick("identify", "-format '%m %w %h %z %k|' " + Quota(FileRisorsa(im.nome)));
    const std::string attesa =
        "GIF " + std::to_string(im.larghezza) + " " + std::to_string(im.altezza) + " 8 ";
    ASSERT_EQ(uscita.rfind(attesa, 0), 0u) << uscita;
    EXPECT_EQ(uscita.find('|'), uscita.size() - 1) << "more than one frame: " << uscita;
    // A real drawing, not an empty field: many shades from the anti-aliasing.
    EXPECT_GE(std::stoi(uscita.substr(attesa.size())), 32) << uscita;
}

TEST_P(Immagini, UnSoloFotogrammaConTavolozzaGlobaleDi256Colori)
{
    const Immagine& im = GetParam();
    const std::string b = LeggiFile(FileRisorsa(im.nome));
    ASSERT_GE(b.size(), 13u);
    EXPECT_EQ(b.substr(0, 6), "GIF89a");
    EXPECT_EQ(Parola(b, 6), static_cast<unsigned>(im.larghezza));
    EXPECT_EQ(Parola(b, 8), static_cast<unsigned>(im.altezza));
    const auto schermo = static_cast<unsigned char>(b[10]);
    ASSERT_TRUE(schermo & 0x80) << "no global colour table";
    EXPECT_EQ(schermo & 7, 7) << "the table should hold 256 colours";

    int fotogrammi = 0;
    std::size_t pos = 13 + 3 * 256;
    while (pos < b.size() && b[pos] != ';') {
        if (b[pos] == '!') {
            pos = SaltaSottoblocchi(b, pos + 2);
        } else {
            ASSERT_EQ(b[pos], ',') << "unexpected block at " << pos;
            ++fotogrammi;
            EXPECT_EQ(Parola(b, pos + 1), 0u);
            EXPECT_EQ(Parola(b, pos + 3), 0u);
            EXPECT_EQ(Parola(b, pos + 5), static_cast<unsigned>(im.larghezza));
            EXPECT_EQ(Parola(b, pos + 7), static_cast<unsigned>(im.altezza));
            // Neither a local table nor interlaced rows.
            EXPECT_EQ(static_cast<unsigned char>(b.at(pos + 9)) & 0xC0, 0);
            pos = SaltaSottoblocchi(b, pos + 11);
        }
    }
    EXPECT_EQ(fotogrammi, 1);
    EXPECT_EQ(pos, b.size() - 1) << "the trailer should end the file";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Risorse, Immagini, testing::ValuesIn(kImmagini),
                         [](const testing::TestParamInfo<Immagine>& info) {
                             return std::string(info.param.nome).substr(0, std::string(info.param.nome).find('.'));
                         });
// clang-format on

} // namespace
