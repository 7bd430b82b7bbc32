// Paths, line style, transforms and graphic spaces: the operators each call writes, the
// current point it leaves, and shapes read back from a rendered page.
#include "drawing_fixture.h"
#include "support/nomi_casi.h"

#include <cmath>

namespace orvanta::pdf {
namespace {

using Draw = void (*)(clsPDFCreator&);

// Fixture for the graphics tests that are not driven by a table.
class GraphicsTest : public test::DrawingTest {};

// Scale is the unit the creator works in during the call, and Expected is the exact text the call
// writes.
struct OperatorCase {
    const char* Name;
    std::int32_t Scale;
    Draw Call;
    const char* Expected;
};

class GraphicsOperatorTest : public test::DrawingTest,
                             public ::testing::WithParamInterface<OperatorCase> {};

TEST_P(GraphicsOperatorTest, WritesTheseLines)
{
    const OperatorCase& c = GetParam();
    // Drawn returns only what the call wrote, so the text must match in full.
    EXPECT_EQ(Drawn(c.Call, c.Scale), c.Expected) << c.Name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Calls, GraphicsOperatorTest,
    ::testing::Values(
        OperatorCase{"print jobs' line style in centimetres", ScaleCentimetre,
                     [](clsPDFCreator& p) { p.SetLineStyle(0.02f, -1, -1, 0, 0, 0); }, "0.567 w\r\n[ ] 0 d\r\n"},
        OperatorCase{"cap, join, whole miter limit and dash; width kept", ScalePoint,
                     [](clsPDFCreator& p) { p.SetLineStyle(-1, 0, 1, 1.9f, 3, 0); },
                     "0 J\r\n1 j\r\n1 M\r\n[3 0] 0 d\r\n"},
        OperatorCase{"dash scaled by the unit", ScaleInch,
                     [](clsPDFCreator& p) { p.SetLineStyle(-1, -1, -1, 0.5f, 0.5f, 1); }, "[36 72] 0 d\r\n"},
        OperatorCase{"paint 0 writes nothing", ScalePoint,
                     [](clsPDFCreator& p) { p.DrawLineTo(1, 2, PathPaint::KeepOpen); }, "1 2 l\r\n"},
        OperatorCase{"paint 6 fills only", ScalePoint,
                     [](clsPDFCreator& p) { p.DrawLineTo(1, 2, PathPaint::Fill | PathPaint::Close); },
                     "1 2 l\r\nf\r\n"},
        OperatorCase{"paint 3 closes then strokes", ScalePoint,
                     [](clsPDFCreator& p) { p.DrawLineTo(1, 2, PathPaint::Close | PathPaint::Stroke); },
                     "1 2 l\r\nh\r\nS\r\n"},
        OperatorCase{"paint 15 is 7", ScalePoint, [](clsPDFCreator& p) { p.DrawLineTo(1, 2, 15); },
                     "1 2 l\r\nb\r\n"},
        OperatorCase{"paint 5 fills and strokes", ScalePoint,
                     [](clsPDFCreator& p) { p.DrawLineTo(1, 2, PathPaint::Fill | PathPaint::Stroke); },
                     "1 2 l\r\nB\r\n"},
        OperatorCase{"paint 2 closes", ScalePoint, [](clsPDFCreator& p) { p.DrawLineTo(1, 2, PathPaint::Close); },
                     "1 2 l\r\nh\r\n"},
        OperatorCase{"line in millimetres", ScaleMillimetre,
                     [](clsPDFCreator& p) { p.DrawLine(0, 10, 25.4f, 0, PathPaint::Stroke); },
                     "0 28.346 m 72 0 l\r\nS\r\n"},
        OperatorCase{"three curve forms", ScalePoint,
                     [](clsPDFCreator& p) {
                         // The current point is set first, so that the three forms c, v and y each
                         // continue the path from it.
                         p.MoveTo(0, 0);
                         p.DrawCurveA(1, 2, 3, 4, 5, 6, PathPaint::KeepOpen);
                         p.DrawCurveB(7, 8, 9, 10, PathPaint::KeepOpen);
                         p.DrawCurveC(11, 12, 13, 14, PathPaint::Stroke);
                     },
                     "0 0 m\r\n1 2 3 4 5 6 c\r\n7 8 9 10 v\r\n11 12 13 14 y\r\nS\r\n"},
        OperatorCase{"plain rectangle", ScalePoint,
                     [](clsPDFCreator& p) { p.DrawRect(1, 2, 3, 4, PathPaint::Fill, 0); },
                     "n\r\n1 2 3 4 re\r\nf\r\n"},
        OperatorCase{"rounded rectangle's radius shrinks to half the short side", ScalePoint,
                     [](clsPDFCreator& p) { p.DrawRect(0, 0, 1, 4, PathPaint::Close | PathPaint::Stroke, 2); },
                     "n\r\n0.5 0 m\r\n0.5 0 l\r\n0.775 0 1 0.225 1 0.5 c\r\n1 3.5 l\r\n"
                     "1 3.775 0.775 4 0.5 4 c\r\n0.5 4 l\r\n0.225 4 0 3.775 0 3.5 c\r\n0 0.5 l\r\n"
                     "0 0.225 0.225 0 0.5 0 c\r\nh\r\nS\r\n"},
        OperatorCase{"circle: four quarters from the right, over the top first", ScalePoint,
                     [](clsPDFCreator& p) { p.DrawCircle(10.5f, 6, 1, PathPaint::Stroke); },
                     "11.5 6 m\r\n11.5 5.448 11.052 5 10.5 5 c\r\n9.948 5 9.5 5.448 9.5 6 c\r\n"
                     "9.5 6.552 9.948 7 10.5 7 c\r\n11.052 7 11.5 6.552 11.5 6 c\r\nS\r\n"},
        OperatorCase{"ellipse", ScalePoint, [](clsPDFCreator& p) { p.DrawEllipse(0, 0, 2, 1, PathPaint::Fill); },
                     "2 0 m\r\n2 -0.552 1.105 -1 0 -1 c\r\n-1.105 -1 -2 -0.552 -2 0 c\r\n"
                     "-2 0.552 -1.105 1 0 1 c\r\n1.105 1 2 0.552 2 0 c\r\nf\r\n"},
        OperatorCase{"arc: stray move to the centre, a move and a zero line to the start", ScalePoint,
                     [](clsPDFCreator& p) { p.DrawArc(0, 0, 10, 0, 180, 1, false, 0, 90, PathPaint::Stroke); },
                     "n\r\n0 0 m\r\n10 0 m\r\n10 0 l\r\n0 10 l\r\n-10 0 l\r\nS\r\n"},
        OperatorCase{"fill makes a pie; the last point is the last whole step", ScalePoint,
                     [](clsPDFCreator& p) {
                         // Steps of 90 from 0 to 95 reach only 0 and 90 degrees. The 0.5 halves
                         // the radius along y, so the last point is 0 5. Filling closes the shape
                         // through the centre, which gives the "0 0 l" before b.
                         p.DrawArc(0, 0, 10, 0, 95, 0.5f, false, 0, 90,
                                   PathPaint::Fill | PathPaint::Close | PathPaint::Stroke);
                     },
                     "n\r\n0 0 m\r\n10 0 l\r\n0 5 l\r\n0 0 l\r\nb\r\n"},
        OperatorCase{"negative step and a turned ellipse", ScalePoint,
                     [](clsPDFCreator& p) { p.DrawArc(0, 0, 10, 90, 0, 0.5f, true, 90, -90, PathPaint::KeepOpen); },
                     "n\r\n0 0 m\r\n-5 0 l\r\n0 10 l\r\n0 0 l\r\n"},
        OperatorCase{"translation, scaling, skewing", ScaleCentimetre,
                     [](clsPDFCreator& p) {
                         // In centimetres the translation is converted, 1 cm to 28.346 points and
                         // 2 cm to 56.693. The scale factors and the skew are written without
                         // conversion, and a 45-degree skew puts tan 45 = 1 into the matrix.
                         p.MakeAxisTranslation(1, 2);
                         p.MakeAxisScaling(2, 0.5f);
                         p.MakeAxisSkewing(45, 0);
                     },
                     "1 0 0 1 28.346 56.693 cm\r\n2 0 0 0.5 0 0 cm\r\n1 1 0 1 0 0 cm\r\n"},
        OperatorCase{"rotation by whole turns or less than half a degree writes nothing", ScalePoint,
                     [](clsPDFCreator& p) {
                         // 0.4 and -359.6 are both within half a degree of a whole turn, so none
                         // of these five calls writes anything.
                         for (const float angle : {0.0f, 360.0f, 720.0f, 0.4f, -359.6f}) p.MakeAxisRotation(angle);
                         // cos 90 = 0 and sin 90 = 1 give the matrix "0 1 -1 0 0 0 cm".
                         p.MakeAxisRotation(90);
                     },
                     "0 1 -1 0 0 0 cm\r\n"},
        OperatorCase{"graphic spaces", ScalePoint,
                     [](clsPDFCreator& p) {
                         // Origin 0 0 at scale 1 with no angle saves the state with q and writes
                         // no matrix.
                         p.BeginGraphicSpace(0, 0, 1, 1, 0);
                         // Only the origin moves, so only a translation is written.
                         p.BeginGraphicSpace(0, 5, 1, 1, 0);
                         // Scale and origin go into one matrix, and the rotation follows as a
                         // second.
                         p.BeginGraphicSpace(1, 2, 3, 4, 90);
                         // Each end writes one Q, balancing the three q in reverse order.
                         p.EndGraphicSpace();
                         p.EndGraphicSpace();
                         p.EndGraphicSpace();
                     },
                     "q\r\nq\r\n1 0 0 1 0 5 cm\r\nq\r\n3 0 0 4 1 2 cm\r\n0 1 -1 0 0 0 cm\r\nQ\r\nQ\r\nQ\r\n"}),
    orvanta::test::NomeDalCampo<&OperatorCase::Name>());
// clang-format on

struct PointCase {
    // A call and the current point it must leave behind.
    const char* Name;
    Draw Call;
    float X, Y; // the current point afterwards, in centimetres
};

class CurrentPointTest : public test::DrawingTest,
                         public ::testing::WithParamInterface<PointCase> {};

TEST_P(CurrentPointTest, IsLeftWhereTheCallSays)
{
    const PointCase& c = GetParam();
    Drawn(
        [&](clsPDFCreator& pdf) {
            // Starting from 9 9 catches a call that forgets to move the current point.
            pdf.MoveTo(9, 9);
            c.Call(pdf);
            // The point is read back in centimetres, the unit the test draws in, within 1e-5.
            EXPECT_NEAR(pdf.GetX(), c.X, 1e-5) << c.Name;
            EXPECT_NEAR(pdf.GetY(), c.Y, 1e-5) << c.Name;
        },
        ScaleCentimetre);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Calls, CurrentPointTest,
    ::testing::Values(PointCase{"line: its start", [](clsPDFCreator& p) { p.DrawLine(1, 2, 3, 4, PathPaint::Stroke); }, 1, 2},
                      PointCase{"line to: its end", [](clsPDFCreator& p) { p.DrawLineTo(3, 4, PathPaint::Stroke); }, 3, 4},
                      PointCase{"curve A: its end",
                                [](clsPDFCreator& p) { p.DrawCurveA(1, 1, 2, 2, 5, 6, PathPaint::KeepOpen); }, 5, 6},
                      PointCase{"curve B: its end", [](clsPDFCreator& p) { p.DrawCurveB(1, 1, 5, 6, PathPaint::KeepOpen); }, 5, 6},
                      PointCase{"curve C: its end", [](clsPDFCreator& p) { p.DrawCurveC(1, 1, 5, 6, PathPaint::Stroke); }, 5, 6},
                      PointCase{"rounded rectangle: its corner",
                                [](clsPDFCreator& p) { p.DrawRect(1, 2, 3, 4, PathPaint::Stroke, 1); }, 1, 2},
                      PointCase{"circle: its centre", [](clsPDFCreator& p) { p.DrawCircle(10.5f, 6, 1, PathPaint::Stroke); }, 10.5f, 6},
                      PointCase{"arc: its centre",
                                [](clsPDFCreator& p) { p.DrawArc(2, 3, 1, 0, 90, 1, false, 0, 10, PathPaint::Stroke); }, 2, 3},
                      PointCase{"translation: the new origin", [](clsPDFCreator& p) { p.MakeAxisTranslation(4, 7); }, 4, 7},
                      PointCase{"graphic space: its origin", [](clsPDFCreator& p) { p.BeginGraphicSpace(4, 7, 1, 1, 0); p.EndGraphicSpace(); }, 4, 7}),
    orvanta::test::NomeDalCampo<&PointCase::Name>());
// clang-format on

// A step of 0 gives the angle loop nothing to advance by, and a step lost in the angle's
// rounding the same: both are refused before anything is written.
TEST_F(GraphicsTest, ArcRefusesAStepThatCannotAdvance)
{
    // The calls are expected to throw, and Drawn's text shows whether anything reached the page
    // first.
    const std::string drawn = Drawn([](clsPDFCreator& pdf) {
        // A step of 0 is refused with std::invalid_argument.
        EXPECT_THROW(pdf.DrawArc(0, 0, 1, 0, 90, 1, false, 0, 0, PathPaint::Stroke),
                     std::invalid_argument);
        // Floats near 1e9 are 64 apart, so adding a step of 10 gives the same angle back.
        EXPECT_THROW(pdf.DrawArc(0, 0, 1, 1e9f, 2e9f, 1, false, 0, 10, PathPaint::Stroke),
                     std::invalid_argument);
    });
    // The empty text shows that both refusals came before any operator was written.
    EXPECT_EQ(drawn, "");
}

// Shapes land where the top-down coordinates say: rendered by poppler, a filled rounded
// rectangle, a filled circle and a pie cover the pixels their outlines enclose.
TEST_F(GraphicsTest, RenderedShapesCoverTheirAreas)
{
    Drawn([](clsPDFCreator& pdf) {
        pdf.SetColorFill("#FF0000");
        // A rectangle from 100 100 to 300 200 with corners of radius 30; then a circle of radius
        // 50 around 200 400, and a quarter of radius 80 around 400 600.
        pdf.DrawRect(100, 100, 200, 100, PathPaint::Fill, 30);
        pdf.SetColorFill("#0000FF");
        pdf.DrawCircle(200, 400, 50, PathPaint::Fill);
        pdf.SetColorFill("#00FF00");
        pdf.DrawArc(400, 600, 80, 0, 90, 1, true, 0, 1, PathPaint::Fill);
    });
    const test::Raster page = test::RenderPage(Path, Scratch.Path(), test::Renderer::Poppler);
    const auto pixel = [&](int x, int y) { return page.Pixel(x, y); };
    // Each pixel is compared as three bytes: red, green, blue.
    const std::string red{'\xff', '\0', '\0'}, blue{'\0', '\0', '\xff'}, green{'\0', '\xff', '\0'},
        white(3, '\xff');
    EXPECT_EQ(pixel(200, 150), red);
    // 103 103 lies inside the rectangle's box but about 38 from the centre 130 130 of the rounded
    // corner, beyond its radius of 30.
    EXPECT_EQ(pixel(103, 103), white) << "the corner is rounded off";
    EXPECT_EQ(pixel(110, 150), red);
    EXPECT_EQ(pixel(200, 400), blue);
    // The circle's top edge is at 350, so 355 lies just inside it.
    EXPECT_EQ(pixel(200, 355), blue);
    // 240 440 is about 56.6 from the centre, beyond the radius of 50.
    EXPECT_EQ(pixel(240, 440), white) << "outside the circle";
    // Angles grow clockwise on the page: 0 to 90 degrees is the quarter below and right.
    EXPECT_EQ(pixel(440, 640), green);
    // Left of the arc's centre here, and above it on the next check: both lie in quarters next to
    // the one drawn.
    EXPECT_EQ(pixel(360, 640), white);
    EXPECT_EQ(pixel(440, 560), white);
}

} // namespace
} // namespace orvanta::pdf
