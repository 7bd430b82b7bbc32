// Single lines of text: the operators written, measuring, alignment and decorations, with
// positions read back by pdftotext.
#include "creator_probe.h"
#include "pdf_fixture.h"
#include "support/nomi_casi.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace orvanta::pdf {
namespace {

using Probe = clsPDFCreatorProbe;

class TextTest : public test::PdfFileTest {
protected:
    // The page's content after the set-up lines every page starts with.
    std::string Drawn()
    {
        // Every page's set-up ends with the black stroking colour line. Everything after its first
        // occurrence is what the test itself drew.
        const std::string content = test::PageContents(Path).at(0);
        const std::string start = "0 0 0 RG\r\n";
        return content.substr(content.find(start) + start.size());
    }
};

TEST_F(TextTest, DrawTextWritesTheLineAtItsBaseline)
{
    Path = Scratch.File("text.pdf");
    clsPDFCreator pdf;
    // In centimetres, one unit is 28.346457 points. So x 2 is written as 56.693 and y 28 as
    // 793.701.
    pdf.SetScale(ScaleCentimetre);
    pdf.BeginDoc(Path.string());
    pdf.BeginPage();
    pdf.SetFont("Times New Roman", 6, FontStyle::Regular);
    // DrawText returns where the line starts, here x 2 for a left-aligned line.
    EXPECT_EQ(pdf.DrawText(2, 28, "abc", Alignment::Left, 0), 2);
    // After drawing, the current point moves down one line of the 6-point font (6 points in
    // centimetres) and keeps its x.
    EXPECT_NEAR(pdf.GetY(), 28 + 6 / 28.346457, 1e-5);
    EXPECT_NEAR(pdf.GetX(), 2, 1e-6);
    pdf.EndPage();
    pdf.EndDoc();
    // qpdf must report no structural problems with the written file.
    EXPECT_EQ(test::QpdfProblems(Path), "");
    // The matrix 1 0 0 -1 flips y, so glyphs stay upright in the top-down page space. TL is set
    // equal to the font size.
    EXPECT_EQ(Drawn(), "BT\r\n/_FNT_1 6 Tf 6 TL\r\n1 0 0 -1 56.693 793.701 Tm (abc) Tj\r\nET\r\n");
}

struct MatrixCase {
    double Angle;
    const char* Expected;
};

class TextMatrixTest : public ::testing::TestWithParam<MatrixCase> {};

TEST_P(TextMatrixTest, TurnsCounterClockwiseAndKeepsGlyphsUpright)
{
    // The expected matrices show that whole turns either way, and 0.4 degrees, give the unturned
    // matrix. 90 gives 0 -1 -1 0, and 45 gives ±0.707 at three decimals.
    EXPECT_EQ(Probe::TextMatrix(10, 20, GetParam().Angle), GetParam().Expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Angles, TextMatrixTest,
                         ::testing::Values(MatrixCase{0, "1 0 0 -1 10 20 Tm"}, MatrixCase{360, "1 0 0 -1 10 20 Tm"},
                                           MatrixCase{0.4, "1 0 0 -1 10 20 Tm"}, MatrixCase{-720, "1 0 0 -1 10 20 Tm"},
                                           MatrixCase{90, "0 -1 -1 0 10 20 Tm"}, MatrixCase{-90, "0 1 1 0 10 20 Tm"},
                                           MatrixCase{45, "0.707 -0.707 -0.707 -0.707 10 20 Tm"}),
    [](const auto& info) {
        std::ostringstream name;
        // The absolute value is printed, and negative angles get a "minus " prefix, so 90 and -90
        // get different case names.
        name << std::abs(info.param.Angle) << " degrees";
        return orvanta::test::NomeCaso((info.param.Angle < 0 ? "minus " : "") + name.str());
    });
// clang-format on

struct LengthCase {
    const char* Name;
    float CharSpacing, WordSpacing, Scaling;
    const char* Text;
    // The expected width of Text at the case's text state, for a 10-point font.
    float Expected; // points
};

class TextLengthTest : public test::PdfFileTest,
                       public ::testing::WithParamInterface<LengthCase> {};

TEST_P(TextLengthTest, AddsWidthsAndTheTextState)
{
    const LengthCase& c = GetParam();
    WritePages("length.pdf", 1, [&](clsPDFCreator& pdf, int) {
        // Before any font is set, measuring yields 0 rather than an error.
        EXPECT_EQ(pdf.TextLength("a b"), 0) << "no font yet";
        pdf.SetFont("Arial", 10, FontStyle::Regular);
        // Each setter is called only when it differs from the default, so the plain case measures
        // the untouched state.
        if (c.CharSpacing != 0)
            pdf.SetCharSpacing(c.CharSpacing);
        if (c.WordSpacing != 0)
            pdf.SetWordSpacing(c.WordSpacing);
        if (c.Scaling != 100)
            pdf.SetTextHorizontalScaling(c.Scaling);
        EXPECT_NEAR(pdf.TextLength(c.Text), c.Expected, 1e-4) << c.Name;
    });
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    States, TextLengthTest,
    ::testing::Values(LengthCase{"plain", 0, 0, 100, "a b", 13.9f},
                      LengthCase{"character spacing", 1, 0, 100, "a b", 13.9f + 3},
                      LengthCase{"word spacing", 0, 2, 100, "a b", 13.9f + 2},
                      LengthCase{"scaling", 0, 0, 50, "a b", 13.9f / 2},
                      // WenQuanYi Micro Hei, the one installed font with ideographs: one em.
                      LengthCase{"outside the code page measures with the font that has it", 0, 0, 100, "日", 10},
                      LengthCase{"euro", 0, 0, 100, "€", 5.56f}),
    orvanta::test::NomeDalCampo<&LengthCase::Name>());
// clang-format on

// A line is measured as the sum of its characters, whatever their places among the eight
// bytes the measurement takes at once: blanks (which word spacing widens), accented letters,
// a character outside the code page and a byte that is not UTF-8, at every offset.
TEST_F(TextTest, ALongLineMeasuresAsTheSumOfItsCharacters)
{
    WritePages("sum.pdf", 1, [&](clsPDFCreator& pdf, int) {
        pdf.SetFont("Times New Roman", 9, FontStyle::Regular);
        pdf.SetCharSpacing(0.25f);
        pdf.SetWordSpacing(1.5f);
        const std::vector<std::string> pieces{
            " ", "e", "W", "\xC3\xA8", "\xE2\x82\xAC", "\xE6\x97\xA5", "\xFF", "(", " "};
        // Nine offsets of leading 'i's push the pieces through every position of the eight-byte
        // window and one more.
        for (std::size_t offset = 0; offset < 9; ++offset) {
            std::string line(offset, 'i');
            // The expected sum is built from separate measurements of each part, so a match means
            // measuring is additive over the whole line.
            double sum = static_cast<double>(offset) * pdf.TextLength("i");
            for (int round = 0; round < 5; ++round)
                for (std::size_t k = 0; k < pieces.size(); ++k) {
                    // Rotating the piece order by offset and round puts each piece at different
                    // byte positions and next to different neighbours.
                    const std::string& piece =
                        pieces[(k + offset + static_cast<std::size_t>(round)) % pieces.size()];
                    // Each piece is followed by "ab  cd", whose two blanks are widened by the 1.5
                    // word spacing.
                    line += piece + "ab  cd";
                    sum += pdf.TextLength(piece) + pdf.TextLength("ab  cd");
                }
            EXPECT_NEAR(pdf.TextLength(line), sum, 1e-3) << "offset " << offset;
        }
    });
}

// Lines in three sizes, taken in turn and back again: each says its own size.
TEST_F(TextTest, EachLineNamesItsOwnSizeWhenSizesAlternate)
{
    Path = Scratch.File("sizes.pdf");
    clsPDFCreator pdf;
    pdf.BeginDoc(Path.string());
    pdf.BeginPage();
    pdf.SetFont("Arial", 7, FontStyle::Regular);
    std::string expected;
    // Sizes return to earlier values, so a size reused after a different one must be written
    // again.
    for (const float size : {7.0f, 8.0f, 7.0f, 8.0f, 9.0f, 7.0f, 9.0f, 9.0f, 8.0f}) {
        pdf.SetFontSize(size);
        pdf.DrawText(10, 20, "v", Alignment::Left, 0);
        // Every size here is whole, so its text is the plain integer the operators carry.
        const std::string points = size == 7 ? "7" : size == 8 ? "8" : "9";
        // The same font resource is used for each line; only the Tf size and the TL leading
        // change.
        expected += "BT\r\n/_FNT_1 " + points + " Tf " + points +
                    " TL\r\n1 0 0 -1 10 20 Tm (v) Tj\r\nET\r\n";
    }
    pdf.EndPage();
    pdf.EndDoc();
    EXPECT_EQ(Drawn(), expected);
}

TEST_F(TextTest, TextStateOperatorsAreWrittenUnscaled)
{
    Path = Scratch.File("state.pdf");
    clsPDFCreator pdf;
    pdf.SetScale(ScaleCentimetre);
    pdf.BeginDoc(Path.string());
    pdf.BeginPage();
    // These four setters write their values in points even under the centimetre scale. So 0.5
    // stays 0.5 Tc, not 14.17.
    pdf.SetCharSpacing(0.5f);
    pdf.SetWordSpacing(1.25f);
    pdf.SetTextHorizontalScaling(90);
    pdf.SetTextRenderingMode(2);
    // With no font set, the text height is 0. With a 12-point font it is 12 points in centimetres.
    EXPECT_EQ(pdf.TextHeight(), 0);
    pdf.SetFont("Courier", 12, FontStyle::Regular);
    EXPECT_NEAR(pdf.TextHeight(), 12 / 28.346457, 1e-6);
    pdf.EndPage();
    pdf.EndDoc();
    // SetFont alone writes nothing: the content holds only the four state operators.
    EXPECT_EQ(Drawn(), "0.5 Tc\r\n1.25 Tw\r\n90 Tz\r\n2 Tr\r\n");
}

struct AlignCase {
    const char* Name;
    std::int32_t Align;
    // Picks the word's left edge, right edge or middle.
    double (*Anchor)(const test::WordBox&); // the point of the word that should fall on X
};

class AlignmentTest : public test::PdfFileTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(AlignmentTest, PutsTheLineWherePdftotextFindsIt)
{
    const float x = 300;
    float used = 0;
    WritePages("align.pdf", 1, [&](clsPDFCreator& pdf, int) {
        pdf.SetFont("Helvetica", 14, FontStyle::Regular);
        // Any alignment returns the x where the line actually starts. The last check compares it
        // with the word's left edge.
        used = pdf.DrawText(x, 200, "Orvanta", GetParam().Align, 0);
    });
    const auto words = test::WordBoxes(Path);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].Text, "Orvanta");
    // Positions read back from the file must agree with the requested anchor to half a point.
    EXPECT_NEAR(GetParam().Anchor(words[0]), x, 0.5);
    EXPECT_NEAR(words[0].XMin, used, 0.5);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Aligns, AlignmentTest,
                         ::testing::Values(AlignCase{"Left", Alignment::Left, [](const test::WordBox& w) { return w.XMin; }},
                                           AlignCase{"Right", Alignment::Right, [](const test::WordBox& w) { return w.XMax; }},
                                           AlignCase{"Centre", Alignment::Centre,
                                                     [](const test::WordBox& w) { return (w.XMin + w.XMax) / 2; }},
                                           AlignCase{"CentreWithAnUnknownBit", 12, [](const test::WordBox& w) { return (w.XMin + w.XMax) / 2; }}),
    orvanta::test::NomeDalCampo<&AlignCase::Name>());
// clang-format on

TEST_F(TextTest, DecorationsAreStrokedInsideTheirOwnGraphicsState)
{
    Path = Scratch.File("underline.pdf");
    clsPDFCreator pdf;
    pdf.BeginDoc(Path.string());
    pdf.BeginPage();
    // All three decorations are requested at once for a single line.
    pdf.SetFont("Arial", 10, FontStyle::Underline | FontStyle::Overline | FontStyle::StrikeOut);
    pdf.DrawText(100, 200, "a b", Alignment::Left, 0);
    pdf.SetFont("Arial", 10, FontStyle::Underline);
    // Turned 90 degrees, the text uses the 0 -1 -1 0 matrix. The underline is rotated by an extra
    // cm, after the translation to the text's origin.
    pdf.DrawText(100, 300, "a", Alignment::Left, 90);
    pdf.EndPage();
    pdf.EndDoc();
    EXPECT_EQ(test::QpdfProblems(Path), "");
    // With 10-point type, the decorations are 0.625 wide. The underline sits at +1.25, the
    // overline at -8 and the strike-out at -3 from the baseline, each spanning the text's 13.9
    // width. Each set of lines has its own q/Q, so the width does not leak into later drawing.
    EXPECT_EQ(
        Drawn(),
        "BT\r\n/_FNT_1 10 Tf 10 TL\r\n1 0 0 -1 100 200 Tm (a b) Tj\r\nET\r\n"
        "q\r\n0.625 w \r\n1 0 0 1 100 200 cm\r\n0 1.25 m 13.9 1.25 l S\r\n0 -8 m 13.9 -8 l S\r\n"
        "0 -3 m 13.9 -3 l S\r\nQ\r\n"
        "BT\r\n/_FNT_1 10 Tf 10 TL\r\n0 -1 -1 0 100 300 Tm (a) Tj\r\nET\r\n"
        "q\r\n0.625 w \r\n1 0 0 1 100 300 cm\r\n0 -1 1 0 0 0 cm\r\n0 1.25 m 5.56 1.25 l "
        "S\r\nQ\r\n");
}

TEST(Text, DrawingNeedsAnOpenStream)
{
    clsPDFCreator pdf;
    // Setting a font is accepted with no document open.
    pdf.SetFont("Arial", 10, FontStyle::Regular);
    // Without an open page or stream, drawing, setting spacing and rotating the axes are refused.
    EXPECT_THROW(pdf.DrawText(1, 1, "x", Alignment::Left, 0), std::logic_error);
    EXPECT_THROW(pdf.SetCharSpacing(1), std::logic_error);
    EXPECT_THROW(pdf.MakeAxisRotation(90), std::logic_error);
}

TEST_F(TextTest, TextWithoutAFontIsRefusedAndWritesNothing)
{
    Path = Scratch.File("nofont.pdf");
    clsPDFCreator pdf;
    pdf.BeginDoc(Path.string());
    pdf.BeginPage();
    std::string text = "a b";
    // Each text drawer must refuse without a font and write nothing, leaving an empty drawn
    // content and a file that qpdf accepts.
    EXPECT_THROW(pdf.DrawText(1, 1, "x", Alignment::Left, 0), std::logic_error);
    EXPECT_THROW(pdf.DrawParagraph(1, 1, 100, 0, text, 1, 0, Alignment::Left, 0), std::logic_error);
    EXPECT_THROW(pdf.DrawTextBox(1, 1, 100, 0, text, 1, 0, Alignment::Left, 0), std::logic_error);
    pdf.EndPage();
    pdf.EndDoc();
    EXPECT_EQ(test::QpdfProblems(Path), "");
    EXPECT_EQ(Drawn(), "");
}

} // namespace
} // namespace orvanta::pdf
