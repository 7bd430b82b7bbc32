// Shadings: the pattern dictionary queued for EndDoc and its resource name, and gradients
// rendered with the start colour at the start and the end colour at the end.
#include "drawing_fixture.h"
#include "support/nomi_casi.h"

#include <cstdlib>
#include <regex>

namespace orvanta::pdf {
namespace {

class ShadingTest : public test::DrawingTest {
protected:
    // The object the page resources list under `name`.
    int PatternObject(const std::string& file, const std::string& name)
    {
        std::smatch match;
        // Object 6 is read as the page's resource dictionary. The "/name n 0 R" reference in it
        // gives the object number, and 0 is returned when the name is not listed.
        const std::string resources = test::ObjectBody(file, 6);
        if (!std::regex_search(resources, match, std::regex("/" + name + " ([0-9]+) 0 R")))
            return 0;
        return std::stoi(match[1]);
    }
};

TEST_F(ShadingTest, QueuedDictionariesAndTheirNames)
{
    const std::string drawn = Drawn(
        [](clsPDFCreator& p) {
            // At millimetre scale, the end point 10 becomes 10 × 2.8346 = 28.346 points in
            // /Coords. The flags become /Extend [true false], and RED and BLUE become /C0 [1 0 0 ]
            // and /C1 [0 0 1 ].
            p.SetLinearFill("RED", "BLUE", 0, 0, 10, 0, true, false);
            // Both circles are centred at (1, 2), with radii 0 and 3. At 2.8346 points per
            // millimetre, these read as 2.835 5.669 0 and 2.835 5.669 8.504. #808080 is 128 / 255
            // = 0.502 in each component.
            p.SetRadialFill("#808080", "%100", 1, 2, 0, 1, 2, 3, false, true);
        },
        ScaleMillimetre);
    // Each fill call writes only the pattern colour space and the shading's name, numbered 1 and 2
    // in call order.
    EXPECT_EQ(drawn, "/Pattern cs /SHAD_1_ING scn\r\n/Pattern cs /SHAD_2_ING scn\r\n");
    const std::string file = test::ReadWholeFile(Path);
    // Both dictionaries share this head, whose matrix flips y about the page height 842, and the
    // function that blends C0 into C1.
    const std::string head =
        "<<\r/Type /Pattern\r/PatternType 2\r/Matrix [ 1 0 0 -1 0 842]\r/Shading <<\r";
    const std::string function = "/Function \r<< /FunctionType 3 \r/Domain [0.000 1.000] \r/Bounds "
                                 "[] /Encode [0 1 ]/Functions [\r"
                                 "<< /FunctionType 2 \r/Domain [0.000 1.000]\r";
    // The dictionaries are written at EndDoc; each is looked up through the name the page
    // resources give it.
    EXPECT_EQ(test::ObjectBody(file, PatternObject(file, "SHAD_1_ING")),
              head +
                  "/ShadingType 2\r/ColorSpace /DeviceRGB\r/Coords [0 0 28.346 0]\r/Extend [true "
                  "false] " +
                  function + "/C0 [1 0 0 ]\r/C1 [0 0 1 ]\r/N 1 >>]\r>>\r>>>>\r\n");
    EXPECT_EQ(
        test::ObjectBody(file, PatternObject(file, "SHAD_2_ING")),
        head +
            "/ShadingType 3\r/ColorSpace /DeviceRGB\r/Coords [2.835 5.669 0 2.835 5.669 8.504]\r"
            "/Extend [false true] " +
            function + "/C0 [0.502 0.502 0.502 ]\r/C1 [0 0 0 ]\r/N 1.000 >>]\r>>\r>>>>\r\n");
}

TEST_F(ShadingTest, RefusedOutsideAPage)
{
    clsPDFCreator pdf;
    pdf.BeginDoc(Scratch.File("outside.pdf").string());
    // BeginDoc has run but no page is open, so both shading calls are refused.
    EXPECT_THROW(pdf.SetLinearFill("RED", "BLUE", 0, 0, 1, 1, false, false), std::logic_error);
    EXPECT_THROW(pdf.SetRadialFill("RED", "BLUE", 0, 0, 0, 1, 1, 1, false, false),
                 std::logic_error);
}

// A rendered pixel as its three components.
struct Rgb {
    int R, G, B;
};
Rgb At(const test::Raster& page, int x, int y)
{
    // Pixel gives the bytes of one pixel. Each byte is cast to unsigned char so values above 127
    // stay positive.
    const std::string p = page.Pixel(x, y);
    return {static_cast<unsigned char>(p[0]), static_cast<unsigned char>(p[1]),
            static_cast<unsigned char>(p[2])};
}

struct GradientCase {
    const char* Name;
    // Sets the fill that the square is then drawn with.
    void (*Shade)(clsPDFCreator&);
    // Points of the 200 × 200 square at (100, 100) and the colours expected there.
    std::vector<std::pair<std::pair<int, int>, Rgb>> Expected;
};

class GradientTest : public test::PdfFileTest,
                     public ::testing::WithParamInterface<GradientCase> {};

TEST_P(GradientTest, RendersFromStartColourToEndColour)
{
    const GradientCase& c = GetParam();
    WritePages("gradient.pdf", 1, [&](clsPDFCreator& pdf, int) {
        c.Shade(pdf);
        // The square spans 100 to 300 on both axes, so the expected points lie just inside its
        // edges and at its middle.
        pdf.DrawRect(100, 100, 200, 200, PathPaint::Fill);
    });
    // Both renderers must show the same colours.
    for (const test::Renderer renderer : {test::Renderer::Poppler, test::Renderer::Mupdf}) {
        const test::Raster page = test::RenderPage(Path, Scratch.Path(), renderer);
        // In the first case the gradient runs from x 150 to 250, so x 200 is halfway and expects
        // (128, 0, 127). Points left of 150 or right of 250 stay white because the gradient is not
        // extended.
        for (const auto& [point, colour] : c.Expected) {
            const Rgb seen = At(page, point.first, point.second);
            // Renderers step a gradient in bands; a few levels either way are the same colour.
            EXPECT_LE(std::abs(seen.R - colour.R) + std::abs(seen.G - colour.G) +
                          std::abs(seen.B - colour.B),
                      12)
                << c.Name << " at " << point.first << "," << point.second << ": " << seen.R << " "
                << seen.G << " " << seen.B;
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Kinds, GradientTest,
    ::testing::Values(
        GradientCase{"linear, left to right, not extended: white before the start and after the end",
                     [](clsPDFCreator& p) { p.SetLinearFill("RED", "BLUE", 150, 0, 250, 0, false, false); },
                     {{{101, 150}, {255, 255, 255}},
                      {{151, 150}, {254, 0, 1}},
                      {{200, 280}, {128, 0, 127}},
                      {{248, 110}, {5, 0, 250}},
                      {{298, 150}, {255, 255, 255}}}},
        GradientCase{"linear, top to bottom, extended both ways",
                     [](clsPDFCreator& p) { p.SetLinearFill("#00FF00", "BLACK", 0, 150, 0, 250, true, true); },
                     {{{150, 101}, {0, 255, 0}}, {{150, 200}, {0, 128, 0}}, {{150, 298}, {0, 0, 0}}}},
        GradientCase{"radial from a red point to a blue circle, extended after",
                     [](clsPDFCreator& p) { p.SetRadialFill("RED", "BLUE", 200, 200, 0, 200, 200, 80, false, true); },
                     {{{200, 200}, {255, 0, 0}}, {{240, 200}, {128, 0, 127}}, {{200, 278}, {3, 0, 252}},
                      {{295, 295}, {0, 0, 255}}}},
        GradientCase{"radial not extended: nothing beyond the end circle",
                     [](clsPDFCreator& p) { p.SetRadialFill("RED", "BLUE", 200, 200, 0, 200, 200, 80, false, false); },
                     {{{200, 200}, {255, 0, 0}}, {{295, 295}, {255, 255, 255}}}}),
    orvanta::test::NomeDalCampo<&GradientCase::Name>());
// clang-format on

} // namespace
} // namespace orvanta::pdf
