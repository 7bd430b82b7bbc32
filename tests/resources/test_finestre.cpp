// The pictures of the windows: the toolbar strip, the icons, the hand cursor, and the Qt
// resource list that carries them into the program.
#include "immagini_magick.h"
#include "support/ambiente_temporaneo.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace orvanta::test;

std::string Formato(const std::string& nome)
{
    return Magick("identify", "-format '%m %w %h' " + Quota(FileRisorsa(nome)));
}

std::string Misura(const std::string& nome, const std::string& espressione)
{
    return Magick("convert", Quota(FileRisorsa(nome)) + " " + espressione + " info:");
}

// The strips of the button images: the one for ordinary screens, and the one twice as large
// for screens of two device pixels to the pixel, laid out alike at their scale.
struct Striscia {
    const char* nome;
    int scala;
};
// clang-format off
constexpr Striscia Strisce[] = {
    {"toolbar.png", 1},
    {"toolbar@2x.png", 2},
};
// clang-format on

class StrisciaDeiPulsanti : public testing::TestWithParam<Striscia> {};

INSTANTIATE_TEST_SUITE_P(Scale, StrisciaDeiPulsanti, testing::ValuesIn(Strisce),
                         [](const testing::TestParamInfo<Striscia>& info) {
                             return "x" + std::to_string(info.param.scala);
                         });

std::string Ritaglio(int larghezza, int altezza, int x, int y)
{
    return "-crop " + std::to_string(larghezza) + "x" + std::to_string(altezza) + "+" +
           std::to_string(x) + "+" + std::to_string(y) + " +repage";
}

TEST_P(StrisciaDeiPulsanti, TreRigheDiUndiciImmaginiSulGrigioDeiPulsanti)
{
    const auto [nome, s] = GetParam();
    ASSERT_EQ(Formato(nome), "PNG " + std::to_string(273 * s) + " " + std::to_string(75 * s));
    EXPECT_EQ(Misura(nome, "-format '%[pixel:p{0,0}]'"), "srgb(192,192,192)");
    // 11 x 25 is two columns more than the strip holds: every image leaves its last two
    // columns to the background, so the eleventh loses nothing of its drawing.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(Misura(nome, Ritaglio(2 * s, 75 * s, (25 * i + 23) * s, 0) +
                                   " -format '%k %[pixel:p{0,0}]'"),
                  "1 srgb(192,192,192)");
    }
    for (int riga = 0; riga < 3; ++riga)
        for (int i = 0; i < 11; ++i) {
            SCOPED_TRACE(std::to_string(riga) + "/" + std::to_string(i + 1));
            const std::string colori =
                Misura(nome, Ritaglio(23 * s, 25 * s, 25 * i * s, 25 * riga * s) + " -format %k");
            ASSERT_FALSE(colori.empty());
            EXPECT_GE(std::stoi(colori), 4) << "an empty button image";
        }
}

TEST_P(StrisciaDeiPulsanti, LeOmbreELeLuciDaRicolorareNonCompaionoNeiDisegni)
{
    // The toolbar swaps (128, 128, 128) and white for the desktop's colours; a drawing
    // in exactly those colours would change with the desktop's theme.
    for (const char* colore : {"rgb(128,128,128)", "rgb(255,255,255)"}) {
        SCOPED_TRACE(colore);
        EXPECT_EQ(Misura(GetParam().nome, std::string("-fill black +opaque '") + colore +
                                              "' -format '%[fx:maxima.r]'"),
                  "0");
    }
}

// The large strip is the small one's drawing at twice the size, not a copy of its pixels
// blown up: reduced to the small size it is close to it, while a pixel-doubled small
// strip would not differ from it in any 2 x 2 block.
TEST(StrisciaDeiPulsanti, LaDoppiaRidisegnaLeFigureAlDoppio)
{
    const std::string differenza = Magick(
        "convert",
        Quota(FileRisorsa("toolbar@2x.png")) + " -scale 50% " + Quota(FileRisorsa("toolbar.png")) +
            " -compose difference -composite -colorspace gray -format '%[fx:mean]' info:");
    ASSERT_FALSE(differenza.empty());
    EXPECT_LT(std::stod(differenza), 0.05) << "the two strips do not show the same figures";
    const std::string raddoppiata =
        Magick("convert", Quota(FileRisorsa("toolbar.png")) + " -filter point -resize 200% " +
                              Quota(FileRisorsa("toolbar@2x.png")) +
                              " -compose difference -composite -format '%[fx:maxima]' info:");
    ASSERT_FALSE(raddoppiata.empty());
    EXPECT_GT(std::stod(raddoppiata), 0.2) << "the large strip is the small one's pixels doubled";
}

TEST(Icone, OgniMisuraPerLaFinestraEPerLaBarraDiStato)
{
    for (const char* icona : {"orvanta", "stato"}) {
        for (int lato : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const std::string nome =
                std::string("icons/") + icona + "-" + std::to_string(lato) + ".png";
            SCOPED_TRACE(nome);
            const std::string n = std::to_string(lato);
            EXPECT_EQ(Formato(nome), "PNG " + n + " " + n);
            // Transparent corners, an opaque middle.
            EXPECT_EQ(Misura(nome, "-format '%[fx:p{0,0}.a]'"), "0");
            EXPECT_EQ(Misura(nome, "-format '%[fx:p{w/2,h/2}.a]'"), "1");
        }
        const std::string svg = LeggiFile(FileRisorsa(std::string("icons/") + icona + ".svg"));
        EXPECT_EQ(svg.rfind("<svg ", 0), 0u) << icona;
        EXPECT_EQ(Formato(std::string("icons/") + icona + ".svg").substr(0, 4), "SVG ") << icona;
    }
}

TEST(Cursore, ManoConLaPuntaDelDitoNelPuntoCaldo)
{
    ASSERT_EQ(Formato("cursor/hand.png"), "PNG 32 32");
    // The hot spot (13, 9) is the top of the fingertip: opaque black, nothing above it.
    EXPECT_EQ(Misura("cursor/hand.png", "-format '%[fx:p{13,9}.a] %[fx:p{13,9}.r]'"), "1 0");
    EXPECT_EQ(Misura("cursor/hand.png", "-crop 32x9+0+0 +repage -format '%[fx:maxima.a]'"), "0");
    EXPECT_EQ(Misura("cursor/hand.png", "-format '%[fx:p{13,10}.r]'"), "1")
        << "white inside the finger";
}

TEST(ElencoQt, ElencaOgniImmagineDelleFinestreConIlSuoNome)
{
    const std::string qrc = LeggiFile(FileRisorsa("orvanta_gui.qrc"));
    const std::regex voce(R"re(<file alias="([^"]+)">([^<]+)</file>)re");
    std::set<std::string> elencati;
    for (std::sregex_iterator it(qrc.begin(), qrc.end(), voce), fine; it != fine; ++it) {
        EXPECT_EQ((*it)[1], (*it)[2]);
        EXPECT_TRUE(fs::is_regular_file(FileRisorsa((*it)[2]))) << (*it)[2];
        elencati.insert((*it)[1]);
    }
    std::set<std::string> attesi = {"toolbar.png", "toolbar@2x.png", "cursor/hand.png"};
    for (const auto& file : fs::directory_iterator(FileRisorsa("icons")))
        attesi.insert("icons/" + file.path().filename().string());
    EXPECT_EQ(elencati, attesi);
}

} // namespace
