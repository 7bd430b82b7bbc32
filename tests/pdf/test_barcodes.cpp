// Barcodes: symbols rendered at 600 dpi and read back by zbarimg, their widths in modules,
// the text under the bars as pdftotext finds it, and what a symbol leaves as it found it.
#include "creator_probe.h"
#include "drawing_fixture.h"
#include "support/nomi_casi.h"

#include <algorithm>
#include <stdexcept>

namespace orvanta::pdf {
namespace {

class BarcodeTest : public test::PdfFileTest {
protected:
    // A 250 × 120 point page with what `draw` draws; gives back the file.
    std::string WriteSymbol(const std::function<void(clsPDFCreator&)>& draw)
    {
        return WriteDocument(
            "barcode.pdf", [](clsPDFCreator& pdf) { pdf.SetPaperSize(PaperUser, 250, 120); },
            [&](clsPDFCreator& pdf) {
                pdf.BeginPage();
                draw(pdf);
                pdf.EndPage();
            });
    }

    // What zbarimg reads from the page rendered at 600 dpi: "TYPE:data" per symbol.
    std::string ReadBack()
    {
        test::RenderPage(Path, Scratch.Path(), test::Renderer::Poppler, 600);
        const test::CommandResult result = test::RunCommand(
            "zbarimg --nodbus -q " + test::Quote(Scratch.File("poppler.ppm").string()), false);
        return result.Output;
    }
};

struct Ean13Case {
    const char* Code;
    bool ShowCode;
    float Zoom;
    const char* Read;
};

class Ean13ReadTest : public BarcodeTest, public ::testing::WithParamInterface<Ean13Case> {};

TEST_P(Ean13ReadTest, ReadsBackWithItsCheckDigit)
{
    const Ean13Case& c = GetParam();
    WriteSymbol([&](clsPDFCreator& p) { p.DrawEAN13(c.Code, 5, 5, c.ShowCode, c.Zoom, 0); });
    EXPECT_EQ(ReadBack(), std::string("EAN-13:") + c.Read + "\n") << c.Code;
}

// One number for each first digit, so that every row of the parity table is read.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Numbers, Ean13ReadTest,
    ::testing::Values(Ean13Case{"590123412345", true, 1, "5901234123457"},
                      Ean13Case{"400638133393", false, 1, "4006381333931"},
                      Ean13Case{"978880706192", true, 0.8f, "9788807061929"},
                      Ean13Case{"012345678901", true, 1, "0123456789012"},
                      Ean13Case{"123456789012", false, 2, "1234567890128"},
                      Ean13Case{"290000000000", true, 1, "2900000000001"},
                      Ean13Case{"376543210987", true, 1, "3765432109871"},
                      Ean13Case{"600000000001", true, 1, "6000000000011"},
                      Ean13Case{"712345000009", true, 1, "7123450000093"},
                      Ean13Case{"811111111111", true, 1, "8111111111119"},
                      Ean13Case{"9", true, 1, "9000000000001"}),
    [](const auto& info) { return orvanta::test::NomeCaso(std::string("code ") + info.param.Code + (info.param.ShowCode ? " shown" : " hidden")); });
// clang-format on

struct Code39Case {
    const char* Code;
    bool AddCheck;
    const char* Read; // zbar gives the Full ASCII pairs as drawn
};

class Code39ReadTest : public BarcodeTest, public ::testing::WithParamInterface<Code39Case> {};

TEST_P(Code39ReadTest, ReadsBackAsDrawn)
{
    const Code39Case& c = GetParam();
    WriteSymbol([&](clsPDFCreator& p) { p.DrawCODE39(c.Code, 5, 5, true, c.AddCheck, 1, 0); });
    EXPECT_EQ(ReadBack(), std::string("CODE-39:") + c.Read + "\n") << c.Code;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, Code39ReadTest,
    ::testing::Values(Code39Case{"AB", false, "AB"}, Code39Case{"AB", true, "ABL"},
                      Code39Case{"0123456789", false, "0123456789"},
                      Code39Case{"KLMNOPQRSTUVWXYZ", false, "KLMNOPQRSTUVWXYZ"},
                      Code39Case{"CDEFGHIJ-. $/+%", true, "CDEFGHIJ-. $/+%A"},
                      Code39Case{"a", false, "+A"}, Code39Case{"a", true, "+A8"},
                      Code39Case{"a*b", true, "+A/J+BX"},
                      Code39Case{"Canto I!", false, "C+A+N+T+O I/A"},
                      Code39Case{"\x01@[`{\x7F;:", false, "$A%V%K%W%P%T%F/Z"}),
    orvanta::test::NomeDalCampo<&Code39Case::Read>());
// clang-format on

struct WidthCase {
    const char* Name;
    std::int32_t Scale;
    float (*Draw)(clsPDFCreator&);
    float Modules;
    float ModulePoints; // a module in points at the zoom drawn
};

class BarcodeWidthTest : public BarcodeTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(BarcodeWidthTest, GivesBackTheWidthOfItsModules)
{
    const WidthCase& c = GetParam();
    float width = 0;
    WriteSymbol([&](clsPDFCreator& p) {
        p.SetScale(c.Scale);
        width = c.Draw(p);
        EXPECT_NEAR(width, c.Modules * c.ModulePoints / clsPDFCreatorProbe::ScaleFactor(p), 1e-3)
            << c.Name;
    });
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Symbols, BarcodeWidthTest,
    ::testing::Values(
        WidthCase{"EAN-13 at zoom 1", ScalePoint, [](clsPDFCreator& p) { return p.DrawEAN13("590123412345", 0, 0); },
                  113, 0.936f},
        WidthCase{"EAN-13 at zoom 0.5 is drawn at 0.8", ScaleMillimetre,
                  [](clsPDFCreator& p) { return p.DrawEAN13("590123412345", 0, 0, true, 0.5f); }, 113, 0.936f * 0.8f},
        WidthCase{"EAN-13 at zoom 3 is drawn at 2", ScaleInch,
                  [](clsPDFCreator& p) { return p.DrawEAN13("", 0, 0, false, 3); }, 113, 0.936f * 2},
        WidthCase{"Code 39 AB", ScalePoint, [](clsPDFCreator& p) { return p.DrawCODE39("AB", 0, 0); }, 83, 0.72f},
        WidthCase{"Code 39 AB with its check", ScaleCentimetre,
                  [](clsPDFCreator& p) { return p.DrawCODE39("AB", 0, 0, false, true); }, 99, 0.72f},
        WidthCase{"Code 39 a: + and A", ScalePoint, [](clsPDFCreator& p) { return p.DrawCODE39("a", 0, 0); }, 83,
                  0.72f},
        WidthCase{"Code 39 empty", ScalePoint, [](clsPDFCreator& p) { return p.DrawCODE39("", 0, 0, true, true, 2); },
                  19, 1.44f}),
    orvanta::test::NomeDalCampo<&WidthCase::Name>());
// clang-format on

// The heights of the bars: guard bars reach into the text band only when there is text.
TEST_F(BarcodeTest, GuardBarsReachIntoTheTextBand)
{
    const auto heights = [&](bool showCode) {
        WriteSymbol([&](clsPDFCreator& p) { p.DrawEAN13("590123412345", 5, 5, showCode, 1, 0); });
        const std::string content = test::PageContents(Path).at(0);
        std::vector<std::string> found;
        for (std::size_t at = content.find(" re"); at != std::string::npos;
             at = content.find(" re", at + 1)) {
            const std::size_t start = content.rfind(' ', at - 1) + 1;
            const std::string height = content.substr(start, at - start);
            if (std::find(found.begin(), found.end(), height) == found.end())
                found.push_back(height);
        }
        return std::make_pair(found, content.find("BT") != std::string::npos);
    };
    // 64.8 points of bars; the text band is 4.68 more.
    EXPECT_EQ(heights(true), std::make_pair(std::vector<std::string>{"69.48", "64.8"}, true));
    EXPECT_EQ(heights(false), std::make_pair(std::vector<std::string>{"64.8"}, false));
}

// The digits under the bars: the first one before the left guard, the groups centred under
// their halves, the check digit last.
TEST_F(BarcodeTest, Ean13TextUnderTheBars)
{
    WriteSymbol([](clsPDFCreator& p) { p.DrawEAN13("590123412345", 10, 10); });
    const std::vector<test::WordBox> words = test::WordBoxes(Path);
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0].Text, "5");
    EXPECT_EQ(words[1].Text, "901234");
    EXPECT_EQ(words[2].Text, "123457");
    const double m = 0.936;
    const double x0 = 10 + 11 * m;
    EXPECT_NEAR(words[0].XMin, x0 - 8 * m, 0.5);
    EXPECT_NEAR((words[1].XMin + words[1].XMax) / 2, x0 + 24 * m, 0.5);
    EXPECT_NEAR((words[2].XMin + words[2].XMax) / 2, x0 + 71 * m, 0.5);
    for (const test::WordBox& word : words)
        EXPECT_GT(word.YMin, 10 + 64.8) << word.Text << " is under the bars";
}

// The caller's font and fill colour come back; a document without a font gets none.
TEST_F(BarcodeTest, LeavesTheFontAsItFoundIt)
{
    WriteSymbol([](clsPDFCreator& p) {
        p.SetFont("Times", 13, FontStyle::Bold);
        const auto before = clsPDFCreatorProbe::CurrentFont(p);
        p.SetColorFill("BLUE");
        p.DrawCODE39("X", 5, 5);
        const auto after = clsPDFCreatorProbe::CurrentFont(p);
        EXPECT_EQ(after.Name, before.Name);
        EXPECT_EQ(after.Size, 13);
        EXPECT_EQ(clsPDFCreatorProbe::FillColor(p), "#0000FF");
    });
    WriteSymbol([](clsPDFCreator& p) {
        p.DrawEAN13("1", 5, 5);
        EXPECT_EQ(clsPDFCreatorProbe::CurrentFont(p).Index, 0);
        EXPECT_THROW(p.DrawText(0, 0, "x"), std::logic_error);
    });
}

TEST_F(BarcodeTest, Code39RefusesCharactersOutsideAscii)
{
    WriteSymbol([](clsPDFCreator& p) {
        EXPECT_THROW(p.DrawCODE39("Citt\xC3\xA0", 5, 5), std::invalid_argument);
        EXPECT_THROW(p.DrawCODE39(std::string("A\x80", 2), 5, 5), std::invalid_argument);
    });
    EXPECT_EQ(test::PageContents(Path).at(0).find(" re"), std::string::npos) << "nothing drawn";
}

} // namespace
} // namespace orvanta::pdf
