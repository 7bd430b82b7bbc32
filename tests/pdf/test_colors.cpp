// Colour forms and the operators that select them: resolving, filling and stroking with
// colours and patterns, and ToColor's grey, RGB and CMYK forms.
#include "creator_probe.h"
#include "drawing_fixture.h"
#include "support/nomi_casi.h"

#include <sstream>
#include <string>
#include <string_view>

namespace orvanta::pdf {
namespace {

// A colour's text as a case name: the signs that mean something in a colour spelt out.
std::string Spelled(std::string_view colour)
{
    // Each '#', '%' and '-' becomes a word with a trailing space and every other character is
    // kept, so "%-10" becomes "percent minus 10 " before NomeCaso sees it.
    std::string words;
    for (const char c : colour)
        words += c == '#'   ? std::string("hex ")
                 : c == '%' ? std::string("percent ")
                 : c == '-' ? std::string("minus ")
                            : std::string(1, c);
    const std::string name = orvanta::test::NomeCaso(words);
    // An empty result is named "Empty".
    return name.empty() ? "Empty" : name;
}

struct ResolveCase {
    const char* Color;
    const char* Expected;
};

class ResolveColorTest : public ::testing::TestWithParam<ResolveCase> {};

// Names match in any case ("red", "Fuchsia", "MAGENTA") but only whole, so "redder" and the
// shading name come back unchanged, as does hex text of any length such as "#1". A percentage sets
// how dark a grey is: the expected values fit 256 × (100 − p) / 100 held at FF, so %25 gives 192 =
// C0 and %12.5x reads 12.5 and gives 224 = E0. %abc and %nan give white, like %0.
TEST_P(ResolveColorTest, GivesTheHexadecimalFormOrTheTextUnchanged)
{
    // The colour is printed on failure because the case name only spells it out.
    EXPECT_EQ(clsPDFCreatorProbe::ResolveColor(GetParam().Color), GetParam().Expected)
        << GetParam().Color;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Forms, ResolveColorTest,
    ::testing::Values(ResolveCase{"", ""}, ResolveCase{"#abCD12", "#abCD12"}, ResolveCase{"#1", "#1"},
                      ResolveCase{"red", "#FF0000"}, ResolveCase{"Fuchsia", "#FF00FF"}, ResolveCase{"MAGENTA", "#FF00FF"},
                      ResolveCase{"aqua", "#00FFFF"}, ResolveCase{"cyan", "#00FFFF"}, ResolveCase{"gray", "#808080"},
                      ResolveCase{"silver", "#C0C0C0"}, ResolveCase{"White", "#FFFFFF"}, ResolveCase{"black", "#000000"},
                      ResolveCase{"yellow", "#FFFF00"}, ResolveCase{"green", "#00FF00"}, ResolveCase{"blue", "#0000FF"},
                      ResolveCase{"%0", "#FFFFFF"}, ResolveCase{"%100", "#000000"}, ResolveCase{"%50", "#808080"},
                      ResolveCase{"%25", "#C0C0C0"}, ResolveCase{"%abc", "#FFFFFF"}, ResolveCase{"%12.5x", "#E0E0E0"},
                      // Outside 0 to 100 the percentage is held at the nearer end.
                      ResolveCase{"%200", "#000000"}, ResolveCase{"%-10", "#FFFFFF"}, ResolveCase{"%nan", "#FFFFFF"},
                      ResolveCase{"SHAD_1_ING", "SHAD_1_ING"}, ResolveCase{"redder", "redder"}),
    [](const auto& info) { return Spelled(info.param.Color); });
// clang-format on

struct ToColorCase {
    std::vector<double> Args;
    const char* Expected;
};

class ToColorTest : public ::testing::TestWithParam<ToColorCase> {};

TEST_P(ToColorTest, BuildsSixHexadecimalDigits)
{
    // One value is a grey, three are red, green and blue, and four are cyan, magenta, yellow and
    // black in percent: {0, 0, 0, 50} gives #808080 and {250, 0, 0, 0} is held at cyan #00FFFF.
    // Any other count is expected to give black. Fractions round half to even, so 0.5, 1.5 and 2.5
    // give 00, 02 and 02.
    const std::vector<double>& a = GetParam().Args;
    std::string result;
    // ToColor takes a braced list, so the vector's length picks a list of that many values; the
    // longest case has five, which the default branch covers.
    switch (a.size()) {
    case 0:
        result = clsPDFCreator::ToColor({});
        break;
    case 1:
        result = clsPDFCreator::ToColor({a[0]});
        break;
    case 2:
        result = clsPDFCreator::ToColor({a[0], a[1]});
        break;
    case 3:
        result = clsPDFCreator::ToColor({a[0], a[1], a[2]});
        break;
    case 4:
        result = clsPDFCreator::ToColor({a[0], a[1], a[2], a[3]});
        break;
    default:
        result = clsPDFCreator::ToColor({a[0], a[1], a[2], a[3], a[4]});
        break;
    }
    EXPECT_EQ(result, GetParam().Expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Arguments, ToColorTest,
    ::testing::Values(ToColorCase{{128}, "#808080"}, ToColorCase{{255, 0, 0}, "#FF0000"},
                      ToColorCase{{100, 0, 0, 0}, "#00FFFF"}, ToColorCase{{0, 0, 0, 100}, "#000000"},
                      ToColorCase{{256}, "#000000"}, ToColorCase{{1, 2}, "#000000"}, ToColorCase{{}, "#000000"},
                      ToColorCase{{1, 2, 3, 4, 5}, "#000000"}, ToColorCase{{-1}, "#FFFFFF"},
                      ToColorCase{{0.5, 1.5, 2.5}, "#000202"}, ToColorCase{{0, 0, 0, 50}, "#808080"},
                      ToColorCase{{250, 0, 0, 0}, "#00FFFF"}, ToColorCase{{-100, 0, 0, 0}, "#FEFFFF"},
                      ToColorCase{{1e300, 7, 7}, "#000707"}),
    [](const auto& info) {
        std::ostringstream args;
        // The values, each followed by a space, go through Spelled, so {-1} is named from "minus 1
        // ".
        for (const double a : info.param.Args) args << a << ' ';
        return Spelled(args.str());
    });
// clang-format on

struct SetColorCase {
    // The text reported when a case fails, also used as the case name.
    const char* Name;
    const char* Color;
    // The colour to paint an uncoloured pattern with; it is empty for the other cases.
    const char* PatternColor;
    const char* Fill;   // the lines SetColorFill writes
    const char* Stored; // FillColor afterwards
};

class SetColorTest : public test::PdfFileTest,
                     public ::testing::WithParamInterface<SetColorCase> {};

// Filling and stroking write the same forms with their own operators, and each keeps its
// own stored colour. The document defines the patterns "HATCH" (uncoloured), "A (b)/c"
// and the shading "SHAD_1_ING".
TEST_P(SetColorTest, WritesTheOperatorAndStoresTheColour)
{
    const SetColorCase& c = GetParam();
    std::string fill, line;
    WriteDocument(
        "colours.pdf", [](clsPDFCreator&) {},
        [&](clsPDFCreator& pdf) {
            for (const auto& [name, style] : {std::pair{"HATCH", 1}, {"A (b)/c", 0}}) {
                // HATCH gets style 1 and "A (b)/c" gets style 0; each tile draws one filled 2 by 2
                // rectangle.
                pdf.BeginTiling(name, 0, 0, 4, 4, 4, 4, style);
                pdf.DrawRect(0, 0, 2, 2, PathPaint::Fill);
                pdf.EndTiling();
            }
            pdf.BeginPage();
            // The linear fill writes "/Pattern cs /SHAD_1_ING scn", which marks where the compared
            // text starts.
            pdf.SetLinearFill("RED", "BLUE", 0, 0, 10, 0, false, false);
            // Known colours go first so that the empty case has something to keep: #010203 gives
            // 1/255 ≈ 0.004, 2/255 ≈ 0.008 and 3/255 ≈ 0.012 with rg.
            pdf.SetColorFill("#010203");
            pdf.SetColorLine("#040506");
            pdf.SetColorFill(c.Color, c.PatternColor);
            // A pattern name with a space, parentheses or a slash is written with #-escapes, so "A
            // (b)/c" becomes A#20#28b#29#2Fc; HATCH painted with the other pattern writes nothing
            // but is still stored.
            pdf.SetColorLine(c.Color, c.PatternColor);
            fill = clsPDFCreatorProbe::FillColor(pdf);
            line = clsPDFCreatorProbe::LineColor(pdf);
            pdf.EndPage();
        });
    const std::string content = test::PageContents(Path).at(0);
    const std::string start = "/Pattern cs /SHAD_1_ING scn\r\n";
    // Only what follows the linear fill's selection is compared.
    const std::string drawn = content.substr(content.find(start) + start.size());
    // The stroke lines are the fill lines with each operator in upper case. Searching again from
    // at + 1 moves past the text just replaced, and "/xxCSxx cs" becomes "/xxCSxx CS" while the
    // name itself stays as it is.
    std::string stroke = c.Fill;
    for (const auto& [from, to] : {std::pair{" rg", " RG"}, {" cs", " CS"}, {" scn", " SCN"}})
        for (std::size_t at = stroke.find(from); at != std::string::npos;
             at = stroke.find(from, at + 1))
            stroke.replace(at, std::string(from).size(), to);
    // Components get three decimals of n/255: #FF8000 gives 1, 128/255 ≈ 0.502 and 0. Each pair
    // counts only its leading hex digits, so "#F0zz1" gives F0 = 240 → 0.941, zz → 0 and 1 →
    // 0.004. In "#-1F-0F" the pairs "-1", "F-" and "0F" give 0, 15 and 15, which is 0 and then
    // 0.059 twice.
    EXPECT_EQ(drawn,
              "0.004 0.008 0.012 rg\r\n0.016 0.02 0.024 RG\r\n" + std::string(c.Fill) + stroke)
        << c.Name;
    EXPECT_EQ(fill, c.Stored) << c.Name;
    // An empty colour leaves the line colour at #040506; every other form stores the same text for
    // both.
    EXPECT_EQ(line, *c.Color == '\0' ? "#040506" : c.Stored) << c.Name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Forms, SetColorTest,
    ::testing::Values(
        SetColorCase{"hexadecimal", "#FF8000", "", "1 0.502 0 rg\r\n", "#FF8000"},
        SetColorCase{"empty keeps the stored colour", "", "", "", "#010203"},
        SetColorCase{"name", "Red", "", "1 0 0 rg\r\n", "#FF0000"},
        SetColorCase{"percentage", "%50", "", "0.502 0.502 0.502 rg\r\n", "#808080"},
        SetColorCase{"short and odd pairs count by their leading digits", "#F0zz1", "", "0.941 0 0.004 rg\r\n", "#F0zz1"},
        SetColorCase{"a sign is no digit, so nothing is negative", "#-1F-0F", "", "0 0.059 0.059 rg\r\n", "#-1F-0F"},
        SetColorCase{"coloured pattern", "SHAD_1_ING", "", "/Pattern cs /SHAD_1_ING scn\r\n", "SHAD_1_ING"},
        SetColorCase{"uncoloured pattern in white", "HATCH", "WHITE", "/xxCSxx cs 1 1 1 /HATCH scn\r\n", "HATCH"},
        SetColorCase{"pattern painted in a pattern writes nothing", "HATCH", "A (b)/c", "", "HATCH"},
        SetColorCase{"pattern whose name needs escapes", "A (b)/c", "", "/Pattern cs /A#20#28b#29#2Fc scn\r\n",
                     "A (b)/c"}),
    orvanta::test::NomeDalCampo<&SetColorCase::Name>());
// clang-format on

} // namespace
} // namespace orvanta::pdf
