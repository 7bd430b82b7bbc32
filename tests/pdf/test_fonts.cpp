// The font registry: family names and styles to registered fonts, the current font state,
// and the standard font objects as real readers list them.
#include "creator_probe.h"
#include "pdf/font_widths.h"
#include "pdf_fixture.h"
#include "support/nomi_casi.h"

#include <regex>

namespace orvanta::pdf {
namespace {

using Probe = clsPDFCreatorProbe;

// One SetFont call: the family as spelled and the FontStyle bits.
struct Selection {
    const char* Family;
    std::int32_t Style;
};

// Calls are made in order on a fresh creator. Registered lists the expected (key, base name) pairs
// in registration order, and CurrentIndex is the index of the font left current.
struct RegistryCase {
    const char* Name;
    std::vector<Selection> Calls;
    std::vector<std::pair<std::string, std::string>> Registered; // key, base name
    std::int32_t CurrentIndex;
};

class FontRegistryTest : public ::testing::TestWithParam<RegistryCase> {};

// Only keys that have not been seen before add an entry. The current font's name is always "_FNT_"
// followed by its index, so index 3 gives "_FNT_3".
TEST_P(FontRegistryTest, RegistersEachKeyOnce)
{
    const RegistryCase& c = GetParam();
    clsPDFCreator pdf;
    for (const Selection& call : c.Calls)
        pdf.SetFont(call.Family, 10, call.Style);
    std::vector<std::pair<std::string, std::string>> registered;
    for (const auto& font : Probe::Fonts(pdf))
        registered.emplace_back(font.Key, font.BaseName);
    EXPECT_EQ(registered, c.Registered) << c.Name;
    EXPECT_EQ(Probe::CurrentFont(pdf).Index, c.CurrentIndex) << c.Name;
    EXPECT_EQ(Probe::CurrentFont(pdf).Name, "_FNT_" + std::to_string(c.CurrentIndex)) << c.Name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Calls, FontRegistryTest,
    ::testing::Values(
        RegistryCase{"same family in other spellings",
                     {{"Times New Roman", FontStyle::Regular},
                      {"times new roman", FontStyle::Regular},
                      {"TIMES", FontStyle::Regular}},
                     {{"TIMES", "TimesNewRoman"}},
                     1},
        RegistryCase{"Helvetica is Arial",
                     {{"Helvetica", FontStyle::Bold}, {"Arial", FontStyle::Bold}},
                     {{"ARIAL,BOLD", "Arial,Bold"}},
                     1},
        RegistryCase{"styles of Times",
                     {{"Times New Roman", FontStyle::Regular},
                      {"Times New Roman", FontStyle::BoldItalic},
                      {"Times New Roman", FontStyle::Italic}},
                     {{"TIMES", "TimesNewRoman"}, {"TIMES,BOLDITALIC", "TimesNewRoman,BoldItalic"},
                      {"TIMES,ITALIC", "TimesNewRoman,Italic"}},
                     3},
        RegistryCase{"unknown family is Arial under its own key, one entry per style",
                     {{"Verdana", FontStyle::BoldItalic},
                      {"Verdana", FontStyle::Regular},
                      {"verdana", FontStyle::BoldItalic}},
                     {{"VERDANA,BOLDITALIC", "Arial,BoldItalic"}, {"VERDANA", "Arial"}},
                     1},
        RegistryCase{"Courier New",
                     {{"Courier New", FontStyle::Bold}, {"courier", FontStyle::Bold}},
                     {{"COURIER,BOLD", "CourierNew,Bold"}},
                     1},
        RegistryCase{"symbol fonts",
                     {{"Symbol", FontStyle::Bold},
                      {"ZapfDingbats", FontStyle::BoldItalic},
                      {"Symbol", FontStyle::Regular}},
                     {{"SYMBOL", "Symbol,Bold"}, {"ZAPFDINGBATS", "ZapfDingbats"}},
                     1},
        RegistryCase{"decorations change no font",
                     {{"Arial", FontStyle::Underline}, {"Arial", FontStyle::StrikeOut}, {"Arial", FontStyle::Overline}},
                     {{"ARIAL", "Arial"}},
                     1}),
    orvanta::test::NomeDalCampo<&RegistryCase::Name>());
// clang-format on

TEST(SetFont, KeepsTheSizeWhenGivenZeroAndSetsTheDecorations)
{
    clsPDFCreator pdf;
    pdf.SetFont("Times New Roman", 12, FontStyle::Regular);
    // A second spelling of the same family, with a new size, changes the current size to 8.
    pdf.SetFont("times new roman", 8, FontStyle::Regular);
    EXPECT_EQ(Probe::CurrentFont(pdf).Size, 8);
    // A size of 0 keeps the size 8 from before. The decoration bits set Underline and StrikeOut.
    pdf.SetFont("Arial", 0, FontStyle::Underline | FontStyle::StrikeOut);
    auto font = Probe::CurrentFont(pdf);
    EXPECT_EQ(font.Size, 8);
    EXPECT_TRUE(font.Underline);
    EXPECT_FALSE(font.Overline);
    EXPECT_TRUE(font.StrikeOut);
    // Decorations are replaced and not added: this call clears Underline and sets Overline.
    pdf.SetFont("Arial", 0, FontStyle::Overline);
    font = Probe::CurrentFont(pdf);
    EXPECT_FALSE(font.Underline);
    EXPECT_TRUE(font.Overline);
    // SetFontSize changes only the size, and it accepts fractional sizes.
    pdf.SetFontSize(11.5f);
    EXPECT_EQ(Probe::CurrentFont(pdf).Size, 11.5f);
}

TEST(SetFont, StandardEntriesCarryTheirWidthsAndDescent)
{
    clsPDFCreator pdf;
    pdf.SetFont("Times New Roman", 10, FontStyle::Bold);
    pdf.SetFont("Arial", 10, FontStyle::Regular);
    pdf.SetFont("Arial", 10, FontStyle::Italic);
    pdf.SetFont("Verdana", 10, FontStyle::BoldItalic);
    // Entries come in registration order: Times bold, Arial, Arial italic, and the unknown family
    // in bold italic.
    const auto fonts = Probe::Fonts(pdf);
    ASSERT_EQ(fonts.size(), 4u);
    EXPECT_EQ(fonts[0].Widths['m'], 833);
    EXPECT_EQ(fonts[0].Descent, 0);
    EXPECT_EQ(fonts[1].Descent, -221);
    // Code 5 is a control code, so it carries the filler widths of the Helvetica tables, 272 and
    // 259. The unknown family's 'm' width of 889 is the Helvetica bold value.
    EXPECT_EQ(fonts[1].Widths[5], 272);
    EXPECT_EQ(fonts[2].Descent, -212);
    EXPECT_EQ(fonts[2].Widths[5], 259);
    EXPECT_EQ(fonts[3].Widths['m'], 889);
    EXPECT_EQ(fonts[3].Descent, -212);
}

class StandardFontObjectTest : public test::PdfFileTest {};

TEST_F(StandardFontObjectTest, AreType1WithTheSharedEncodingExceptTheSymbolFonts)
{
    // Symbol's style bits choose its base name, not its key, so one document holds one Symbol.
    const std::vector<Selection> selections = {
        {"Times New Roman", FontStyle::Regular}, {"Arial", FontStyle::BoldItalic},
        {"Courier New", FontStyle::Italic},      {"Symbol", FontStyle::Bold},
        {"ZapfDingbats", FontStyle::Regular},    {"Symbol", FontStyle::Regular}};
    // WritePages writes a one-page document, calls the lambda on that page, and returns the file's
    // contents.
    const std::string file = WritePages("standard.pdf", 1, [&](clsPDFCreator& pdf, int) {
        for (std::size_t i = 0; i < selections.size(); ++i) {
            pdf.SetFont(selections[i].Family, 12, selections[i].Style);
            // #i, #s and #p are filled from the list in order. The matrix flips the y axis, so the
            // lines fall at y = 100, 120 and so on. Capping the index at 5 keeps every name among
            // the five registered fonts, since the last selection reuses the Symbol key.
            Probe::WriteFormatted(pdf, "BT /_FNT_#i #s Tf 1 0 0 -1 #s #s Tm (#p) Tj ET",
                                  {std::min<std::size_t>(i + 1, 5), 12, 72, 100 + 20 * i,
                                   "città " + std::to_string(i)});
        }
    });
    // Objects 11 to 15 follow registration order. Symbol,Bold carries the shared encoding, and
    // ZapfDingbats has none.
    const std::vector<std::string> expected = {
        "<< /Type /Font /Subtype /Type1 /Name /_FNT_1 /BaseFont /TimesNewRoman /FirstChar 0 "
        "/LastChar 255\r\n"
        "/Encoding 3 0 R\r\n >>\r\n",
        "<< /Type /Font /Subtype /Type1 /Name /_FNT_2 /BaseFont /Arial,BoldItalic /FirstChar 0 "
        "/LastChar 255\r\n"
        "/Encoding 3 0 R\r\n >>\r\n",
        "<< /Type /Font /Subtype /Type1 /Name /_FNT_3 /BaseFont /CourierNew,Italic /FirstChar 0 "
        "/LastChar 255\r\n"
        "/Encoding 3 0 R\r\n >>\r\n",
        "<< /Type /Font /Subtype /Type1 /Name /_FNT_4 /BaseFont /Symbol,Bold /FirstChar 0 "
        "/LastChar 255\r\n"
        "/Encoding 3 0 R\r\n >>\r\n",
        "<< /Type /Font /Subtype /Type1 /Name /_FNT_5 /BaseFont /ZapfDingbats /FirstChar 0 "
        "/LastChar 255\r\n >>\r\n",
    };
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(test::ObjectBody(file, 11 + static_cast<int>(i)), expected[i]);
    // The page's font resources list each font with CR line ends.
    EXPECT_NE(file.find("/Font <<\r/_FNT_1 11 0 R \r/_FNT_2 12 0 R \r"), std::string::npos);
    const test::CommandResult fonts = test::RunCommand("pdffonts " + test::Quote(Path.string()));
    EXPECT_EQ(fonts.ExitCode, 0);
    // pdffonts must report the Times font as Type 1 with WinAnsi encoding and not embedded.
    EXPECT_TRUE(
        std::regex_search(fonts.Output, std::regex(R"(TimesNewRoman\s+Type 1\s+WinAnsi\s+no)")))
        << fonts.Output;
    const test::CommandResult text =
        test::RunCommand("pdftotext -f 1 -l 1 " + test::Quote(Path.string()) + " -");
    EXPECT_NE(text.Output.find("città 0"), std::string::npos) << text.Output;
    EXPECT_NE(text.Output.find("città 2"), std::string::npos) << text.Output;

    // A plain Symbol in a separate document gets the base name "Symbol" and, unlike Symbol,Bold,
    // no /Encoding.
    const std::string plainSymbol = WritePages("symbol.pdf", 1, [](clsPDFCreator& pdf, int) {
        pdf.SetFont("Symbol", 12, FontStyle::Regular);
    });
    EXPECT_EQ(test::ObjectBody(plainSymbol, 11),
              "<< /Type /Font /Subtype /Type1 /Name /_FNT_1 /BaseFont /Symbol /FirstChar 0 "
              "/LastChar 255\r\n >>\r\n");
}

} // namespace
} // namespace orvanta::pdf
