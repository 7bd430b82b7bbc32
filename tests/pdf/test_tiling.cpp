// Tiling patterns: the pattern object and its resource entry, coloured and uncoloured
// patterns painting a rendered page with their cell repeated, and patterns out of place.
#include "drawing_fixture.h"
#include "support/nomi_casi.h"

#include <stdexcept>

namespace orvanta::pdf {
namespace {

using Draw = void (*)(clsPDFCreator&);

class TilingTest : public test::PdfFileTest {
protected:
    // A document whose pattern "Dots" (a 10-point cell with a 5-point square in its top-left
    // corner, style `style`) comes before the page drawn by `draw`.
    std::string WriteWithPattern(std::int32_t style, std::int32_t scale,
                                 const std::function<void(clsPDFCreator&)>& draw)
    {
        // The first callback sets the scale before the document is written. The second defines the
        // pattern before the page that uses it.
        return WriteDocument(
            "tiling.pdf", [&](clsPDFCreator& pdf) { pdf.SetScale(scale); },
            [&](clsPDFCreator& pdf) {
                pdf.BeginTiling("Dots", 0, 0, 10, 10, 10, 10, style);
                // Only style 0 paints its own red. With style 1 the cell has no colour of its own
                // and takes the one given where the pattern is used.
                if (style == 0)
                    pdf.SetColorFill("RED");
                pdf.DrawRect(0, 0, 5, 5, PathPaint::Fill);
                pdf.EndTiling();
                pdf.BeginPage();
                draw(pdf);
                pdf.EndPage();
            });
    }
};

TEST_F(TilingTest, PatternObjectAndItsResourceEntry)
{
    // In millimetres the 10-unit cell is 28.346 points and the 5-unit square 14.173.
    const std::string file =
        WriteWithPattern(0, ScaleMillimetre, [](clsPDFCreator& p) { p.SetColorFill("Dots"); });
    // Object 7 is the pattern. PaintType 1 is the coloured kind, and its stream starts by flipping
    // y within the 28.346 cell, which puts the square in the cell's top-left corner.
    EXPECT_EQ(test::ObjectBody(file, 7), "<< /Type /Pattern /PatternType 1 /PaintType "
                                         "1\r\n/TilingType 1\r\n/BBox [0 0 28.346 28.346]\r\n"
                                         "/XStep 28.346 /YStep 28.346\r\n/Resources 5 0 "
                                         "R\r\n/Matrix [1 0 0 1 0 0]\r\n/Length 8 0 R >>\r\n"
                                         "stream\r\n1 0 0 -1 0 28.346 cm\r\n1 0 0 rg\r\nn\r\n0 0 "
                                         "14.173 14.173 re\r\nf\r\nendstream\r\n");
    // The resource entries name the pattern as /Dots and point it at object 7.
    EXPECT_NE(test::ObjectBody(file, 6).find(
                  "/ColorSpace << /xxCSxx [ /Pattern /DeviceRGB ] >> \r/Pattern <<\r"
                  "/Dots 7 0 R \r>>"),
              std::string::npos);
    EXPECT_EQ(test::ObjectBody(file, 5).find("/Pattern"), std::string::npos)
        << "a pattern must not list itself";
    // Using the pattern as a fill selects the Pattern colour space, then the pattern by name.
    EXPECT_NE(test::PageContents(Path).at(0).find("/Pattern cs /Dots scn\r\n"), std::string::npos);
}

// Pixel (x, y) of the rendered page lies in a painted square of the pattern: the cells
// repeat every 10 points from the bottom of the 842-point page, each painted in its top half
// and left half.
bool InSquare(int x, int y)
{
    // 842 mod 10 is 2, so cell rows in top-down pixels begin at y 2, 12, 22 and so on. Adding 10
    // keeps the left operand non-negative for y below 2. For example, y 204 gives 212 % 10 = 2
    // (inside) and y 209 gives 7 (outside).
    return x % 10 < 5 && (y - 2 + 10) % 10 < 5;
}

struct PaintCase {
    const char* Name;
    std::int32_t Style;
    Draw Paint;
    const char* Operator;
    const char* Rgb;
};

class TilingPaintTest : public TilingTest, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(TilingPaintTest, RepeatsTheCellOverTheShape)
{
    const PaintCase& c = GetParam();
    WriteWithPattern(c.Style, ScalePoint, c.Paint);
    EXPECT_NE(test::PageContents(Path).at(0).find(c.Operator), std::string::npos) << c.Name;
    const test::Raster page = test::RenderPage(Path, Scratch.Path(), test::Renderer::Poppler);
    // The length of 3 keeps the zero bytes of the expected colour.
    const std::string square(c.Rgb, 3);
    int squares = 0;
    // Pixel centres away from the squares' edges, over the 100 × 60 shape at (100, 200).
    for (int y = 204; y < 260; y += 5)
        for (int x = 102; x < 200; x += 5) {
            const bool inside = InSquare(x, y);
            squares += inside ? 1 : 0;
            EXPECT_EQ(page.Pixel(x, y), inside ? square : std::string("\xFF\xFF\xFF"))
                << c.Name << " at " << x << "," << y;
        }
    // The 20 × 12 grid has about 60 inside samples, so this guards against a grid that misses
    // every square.
    EXPECT_GT(squares, 20);
    // (252, 232) lies right of the shape, which ends at x 200.
    EXPECT_EQ(page.Pixel(252, 232), "\xFF\xFF\xFF") << c.Name << ": nothing outside the shape";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Styles, TilingPaintTest,
    ::testing::Values(
        PaintCase{"coloured pattern as the fill", 0,
                  [](clsPDFCreator& p) {
                      p.SetColorFill("Dots", "");
                      p.DrawRect(100, 200, 100, 60, PathPaint::Fill);
                  },
                  "/Pattern cs /Dots scn", "\xFF\x00\x00"},
        PaintCase{"uncoloured pattern painted blue", 1,
                  [](clsPDFCreator& p) {
                      // An uncoloured pattern is written with the blue components before the
                      // pattern name.
                      p.SetColorFill("Dots", "BLUE");
                      p.DrawRect(100, 200, 100, 60, PathPaint::Fill);
                  },
                  "/xxCSxx cs 0 0 1 /Dots scn", "\x00\x00\xFF"},
        PaintCase{"uncoloured pattern as the stroke of a wide line", 1,
                  [](clsPDFCreator& p) {
                      p.SetColorLine("Dots", "#00FF00");
                      // A 60-wide stroke along y 230 covers y 200–260, the same band as the filled
                      // rectangle.
                      p.SetLineStyle(60, 0, -1, 0, 0, 0);
                      p.DrawLine(100, 230, 200, 230, PathPaint::Stroke);
                  },
                  "/xxCSxx CS 0 1 0 /Dots SCN", "\x00\xFF\x00"}),
    orvanta::test::NomeDalCampo<&PaintCase::Name>());
// clang-format on

struct MisplacedCase {
    const char* Name;
    Draw Calls;
};

class TilingMisplacedTest : public TilingTest,
                            public ::testing::WithParamInterface<MisplacedCase> {};

TEST_P(TilingMisplacedTest, IsRefused)
{
    const MisplacedCase& c = GetParam();
    clsPDFCreator pdf;
    // Only the document is open, no page, so each case tests where a pattern may begin and end.
    pdf.BeginDoc(Scratch.File("misplaced.pdf").string());
    EXPECT_THROW(c.Calls(pdf), std::logic_error) << c.Name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Misplaced, TilingMisplacedTest,
    ::testing::Values(MisplacedCase{"inside a page",
                                    [](clsPDFCreator& p) {
                                        p.BeginPage();
                                        p.BeginTiling("P", 0, 0, 1, 1, 1, 1, 0);
                                    }},
                      MisplacedCase{"inside a template",
                                    [](clsPDFCreator& p) {
                                        p.BeginObject("T", 0);
                                        p.BeginTiling("P", 0, 0, 1, 1, 1, 1, 0);
                                    }},
                      MisplacedCase{"inside a pattern",
                                    [](clsPDFCreator& p) {
                                        p.BeginTiling("P", 0, 0, 1, 1, 1, 1, 0);
                                        p.BeginTiling("Q", 0, 0, 1, 1, 1, 1, 0);
                                    }},
                      MisplacedCase{"ended as a template",
                                    [](clsPDFCreator& p) {
                                        p.BeginTiling("P", 0, 0, 1, 1, 1, 1, 0);
                                        p.EndObject();
                                    }},
                      MisplacedCase{"a template ended as a pattern",
                                    [](clsPDFCreator& p) {
                                        p.BeginObject("T", 0);
                                        p.EndTiling();
                                    }},
                      MisplacedCase{"ended with a table open",
                                    [](clsPDFCreator& p) {
                                        p.BeginTiling("P", 0, 0, 1, 1, 1, 1, 0);
                                        p.BeginTable(0, 0);
                                        p.EndTiling();
                                    }},
                      MisplacedCase{"never begun", [](clsPDFCreator& p) { p.EndTiling(); }}),
    orvanta::test::NomeDalCampo<&MisplacedCase::Name>());
// clang-format on

// A name with blanks, delimiters and "#" is written with "#" escapes in the resources and
// the colour operator alike, and the shape is painted with the pattern.
TEST_F(TilingTest, PatternNameNeedingEscapesPaintsItsPattern)
{
    const std::string name = "Punti (rossi)/1 #2";
    // The first callback leaves the scale unchanged.
    WriteDocument(
        "escaped.pdf", [](clsPDFCreator&) {},
        [&](clsPDFCreator& pdf) {
            pdf.BeginTiling(name, 0, 0, 10, 10, 10, 10, 0);
            pdf.SetColorFill("RED");
            pdf.DrawRect(0, 0, 5, 5, PathPaint::Fill);
            pdf.EndTiling();
            pdf.BeginPage();
            pdf.SetColorFill(name);
            pdf.DrawRect(100, 200, 100, 60, PathPaint::Fill);
            pdf.EndPage();
        });
    // Each blank, parenthesis, slash and "#" becomes "#" followed by its two hex digits.
    EXPECT_NE(
        test::PageContents(Path).at(0).find("/Pattern cs /Punti#20#28rossi#29#2F1#20#232 scn\r\n"),
        std::string::npos);
    for (const test::Renderer renderer : {test::Renderer::Poppler, test::Renderer::Mupdf}) {
        const test::Raster page = test::RenderPage(Path, Scratch.Path(), renderer);
        // Both renderers must find red in the left half of a cell at x 102 and white in the right
        // half at x 107.
        EXPECT_EQ(page.Pixel(102, 204), std::string("\xFF\x00\x00", 3));
        EXPECT_EQ(page.Pixel(107, 204), "\xFF\xFF\xFF");
    }
}

TEST_F(TilingTest, SecondPatternOfTheSameNameIsRefused)
{
    clsPDFCreator pdf;
    pdf.BeginDoc(Scratch.File("twice.pdf").string());
    pdf.BeginTiling("Dots", 0, 0, 1, 1, 1, 1, 0);
    pdf.EndTiling();
    // The duplicate is refused even with a different style: the name alone must be unique.
    EXPECT_THROW(pdf.BeginTiling("Dots", 0, 0, 1, 1, 1, 1, 1), std::invalid_argument);
}

} // namespace
} // namespace orvanta::pdf
