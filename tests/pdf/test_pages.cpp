// Pages, templates, units and paper: page objects and labels, templates painted by name
// or by their option bits, and the sizes readers report.
#include "creator_probe.h"
#include "pdf_fixture.h"
#include "support/nomi_casi.h"

#include <regex>
#include <sstream>

namespace orvanta::pdf {
namespace {

using Probe = clsPDFCreatorProbe;

// Plain fixture over test::PdfFileTest; the tests below use its Path and Scratch members and its
// WritePages helper.
class PagesTest : public test::PdfFileTest {};

// One page-label case: Style and Prefix become /S and /P, and FirstValue becomes /St unless it is
// -1, as the cases show ("A-" with 5 gives /P (A-) /St 5).
struct LabelCase {
    const char* Name;
    std::int32_t Style;
    const char* Prefix;
    std::int32_t FirstValue;
    const char* Entry; // what the page adds to /PageLabels; empty: nothing
};

class PageLabelTest : public test::PdfFileTest, public ::testing::WithParamInterface<LabelCase> {};

// A single page with a label style must add exactly one /Nums entry for page index 0. A style of
// none or an unknown style with an empty prefix adds no /PageLabels at all.
TEST_P(PageLabelTest, StartsALabelRangeWhenAsked)
{
    const LabelCase& c = GetParam();
    Path = Scratch.File("labels.pdf");
    clsPDFCreator pdf;
    pdf.BeginDoc(Path.string());
    // A leading 0 keeps the page unrotated; RotatedPageKeepsItsSize shows that 1 turns a page by
    // 90 degrees.
    pdf.BeginPage(0, c.Style, c.Prefix, c.FirstValue);
    pdf.EndPage();
    pdf.EndDoc();
    EXPECT_EQ(test::QpdfProblems(Path), "");
    const std::string file = test::ReadWholeFile(Path);
    // An empty Entry requires the whole file to lack /PageLabels. Otherwise the entry must be the
    // only element of /Nums, written with the catalog's CR separators and the double blank after
    // "<<".
    if (std::string(c.Entry).empty())
        EXPECT_EQ(file.find("/PageLabels"), std::string::npos);
    else
        EXPECT_NE(file.find(std::string("\r/PageLabels << /Nums [ ") + c.Entry + " ] >>\r"),
                  std::string::npos)
            << c.Name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Labels, PageLabelTest,
    ::testing::Values(LabelCase{"decimal", LabelDecimal, "", -1, "0 <<  /S /D >> "},
                      LabelCase{"none", LabelNone, "", -1, ""},
                      LabelCase{"unknown style", 9, "", -1, ""},
                      LabelCase{"roman with prefix and start", LabelUpperRoman, "A-", 5, "0 <<  /S /R /P (A-) /St 5 >> "},
                      LabelCase{"lower roman", LabelLowerRoman, "", -1, "0 <<  /S /r >> "},
                      LabelCase{"letters", LabelUpperLetters, "", 2, "0 <<  /S /A /St 2 >> "},
                      LabelCase{"lower letters", LabelLowerLetters, "", -1, "0 <<  /S /a >> "},
                      LabelCase{"prefix only, escaped", LabelNone, "x(y)", -1, "0 <<  /P (x\\(y\\)) >> "}),
    orvanta::test::NomeDalCampo<&LabelCase::Name>());
// clang-format on

TEST_F(PagesTest, LabelOnEveryPageStartsARangeOnEach)
{
    Path = Scratch.File("ranges.pdf");
    clsPDFCreator pdf;
    pdf.BeginDoc(Path.string());
    for (int page = 1; page <= 3; ++page) {
        // BeginPage returns the 1-based number of the page it opens, so pages 1 to 3 return 1, 2
        // and 3.
        EXPECT_EQ(pdf.BeginPage(0, LabelDecimal, "", -1), page);
        pdf.EndPage();
    }
    pdf.EndDoc();
    EXPECT_EQ(test::QpdfProblems(Path), "");
    // One range per page index (0, 1, 2), each with /S /D and no /St.
    EXPECT_NE(
        test::ReadWholeFile(Path).find("/Nums [ 0 <<  /S /D >> 1 <<  /S /D >> 2 <<  /S /D >>  ]"),
        std::string::npos);
    // Each range starts at 1, so a reader labels every page "1".
    const std::string labels =
        test::RunCommand("qpdf --json --json-key=pagelabels " + test::Quote(Path.string())).Output;
    // Matches qpdf's JSON entries whose label is decimal with "/St": 1, which qpdf reports
    // although the file writes no /St. Joining the captured indexes gives "012" only if every page
    // starts its own range.
    const std::regex range(R"re("index": (\d+),\s*"label": \{\s*"/S": "/D",\s*"/St": 1\s*\})re");
    std::string indexes;
    for (auto it = std::sregex_iterator(labels.begin(), labels.end(), range);
         it != std::sregex_iterator(); ++it)
        indexes += (*it)[1].str();
    EXPECT_EQ(indexes, "012") << labels;
}

// Page 2 is opened with rotation 1. pdfinfo must report it at 90 degrees while its size stays 596
// x 842, so the media box is not swapped.
TEST_F(PagesTest, RotatedPageKeepsItsSize)
{
    Path = Scratch.File("rotated.pdf");
    clsPDFCreator pdf;
    pdf.BeginDoc(Path.string());
    pdf.BeginPage(0);
    pdf.EndPage();
    pdf.BeginPage(1);
    pdf.EndPage();
    pdf.EndDoc();
    EXPECT_EQ(test::QpdfProblems(Path), "");
    const test::CommandResult info =
        test::RunCommand("pdfinfo -f 1 -l 2 " + test::Quote(Path.string()));
    EXPECT_TRUE(std::regex_search(info.Output, std::regex(R"(Page +1 rot: +0\n)"))) << info.Output;
    EXPECT_TRUE(std::regex_search(info.Output, std::regex(R"(Page +2 rot: +90\n)"))) << info.Output;
    EXPECT_TRUE(std::regex_search(info.Output, std::regex(R"(Page +2 size: +596 x 842 pts)")))
        << info.Output;
}

TEST_F(PagesTest, OrientationTurnsEveryPageThroughThePageTree)
{
    Path = Scratch.File("landscape.pdf");
    clsPDFCreator pdf;
    // Orientation is set before BeginDoc here, and the single page then reads back with a rotation
    // of 90.
    pdf.Orientation(1);
    pdf.BeginDoc(Path.string());
    pdf.BeginPage();
    pdf.EndPage();
    pdf.EndDoc();
    EXPECT_EQ(test::QpdfProblems(Path), "");
    EXPECT_EQ(test::PdfInfo(Path).at("Page rot"), "90");
}

TEST_F(PagesTest, CurrentPointIsZeroAtTheStartOfAPage)
{
    // WritePages calls the callback once per page; here it checks that the current point reads 0,
    // 0 while that page is being written.
    WritePages("point.pdf", 1, [](clsPDFCreator& pdf, int) {
        EXPECT_EQ(pdf.GetX(), 0);
        EXPECT_EQ(pdf.GetY(), 0);
    });
}

// One template case: the option bits passed to BeginObject and the expected painting across six
// pages. From the table: 2 paints even pages, 4 paints odd pages, adding 16 moves the paint after
// the body (18 gives -E-E-E), and 12 gives --S-S-.
struct AutoCase {
    std::int32_t Options;
    const char* Painted; // per page 1 to 6: S at the start, E at the end, - not at all
};

class AutoTemplateTest : public test::PdfFileTest,
                         public ::testing::WithParamInterface<AutoCase> {};

TEST_P(AutoTemplateTest, PaintsOnThePagesAndAtThePhaseItsBitsSay)
{
    const AutoCase& c = GetParam();
    Path = Scratch.File("auto.pdf");
    clsPDFCreator pdf;
    pdf.BeginDoc(Path.string());
    // The template is defined before any page, so it can be painted automatically on every page
    // that follows.
    pdf.BeginObject("Auto", c.Options);
    Probe::WriteFormatted(pdf, "0 0 10 10 re f");
    pdf.EndObject();
    for (int page = 1; page <= 6; ++page) {
        pdf.BeginPage();
        // A PDF comment marks the body in each page's content, so the template paint can be placed
        // before or after it.
        Probe::WriteFormatted(pdf, "% body");
        pdf.EndPage();
    }
    pdf.EndDoc();
    EXPECT_EQ(test::QpdfProblems(Path), "");
    std::string painted;
    for (const std::string& content : test::PageContents(Path)) {
        const std::size_t body = content.find("% body");
        const std::size_t paint = content.find("/Auto Do");
        // A page may paint the template at most once. When paint is npos, paint + 1 wraps to 0 and
        // the search still finds nothing.
        EXPECT_EQ(content.find("/Auto Do", paint + 1), std::string::npos);
        // 'S' means the paint comes before the body marker, 'E' after it, and '-' means the
        // template is absent from the page.
        painted += paint == std::string::npos ? '-' : paint < body ? 'S' : 'E';
    }
    EXPECT_EQ(painted, c.Painted) << "options " << c.Options;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Options, AutoTemplateTest,
                         ::testing::Values(AutoCase{7, "SSSSSS"}, AutoCase{23, "EEEEEE"}, AutoCase{12, "--S-S-"},
                                           AutoCase{1, "------"}, AutoCase{0, "------"}, AutoCase{2, "-S-S-S"},
                                           AutoCase{4, "S-S-S-"}, AutoCase{6, "SSSSSS"}, AutoCase{15, "SSSSSS"},
                                           AutoCase{18, "-E-E-E"}, AutoCase{28, "--E-E-"}),
    [](const auto& info) { return "Options" + std::to_string(info.param.Options); });
// clang-format on

// The print jobs define their footer after the last page, so that it can show the total.
TEST_F(PagesTest, TemplateDefinedAfterTheLastPageIsPaintedOnEveryPage)
{
    Path = Scratch.File("footer.pdf");
    clsPDFCreator pdf;
    pdf.BeginDoc(Path.string());
    for (int page = 1; page <= 3; ++page) {
        pdf.BeginPage();
        // PlayObject names a template that does not exist yet; the test needs every page to paint
        // it anyway once it is defined at the end.
        pdf.PlayObject("Footers");
        pdf.EndPage();
    }
    pdf.BeginObject("Footers", 7);
    // The #s placeholders take the four numbers in order and form the rectangle that mutool
    // reports as a fill.
    Probe::WriteFormatted(pdf, "#s #s #s #s re f", {100, 800, 50, 20});
    pdf.EndObject();
    pdf.EndDoc();
    EXPECT_EQ(test::QpdfProblems(Path), "");
    const test::CommandResult trace =
        test::RunCommand("mutool trace " + test::Quote(Path.string()));
    EXPECT_EQ(trace.ExitCode, 0) << trace.Output;
    EXPECT_EQ(trace.Output.find("warning"), std::string::npos) << trace.Output;
    // Counts fill_path events across the trace. Three pages must give three fills, and a clean
    // trace shows that each page's reference resolved.
    std::size_t fills = 0;
    for (std::size_t at = trace.Output.find("<fill_path"); at != std::string::npos;
         at = trace.Output.find("<fill_path", at + 1))
        ++fills;
    EXPECT_EQ(fills, 3u) << trace.Output;
}

// Names with blanks, delimiters and "#" are written with "#" escapes, and every page still
// paints the template it names.
TEST_F(PagesTest, TemplateNamesNeedingEscapesPaintTheirTemplate)
{
    // The names cover a blank, parentheses, a slash, a '#', the brackets, braces and '%', and
    // punctuation that needs no escape.
    const std::vector<std::string> names = {"Piede di pagina", "Nota (1)", "a/b", "50#",
                                            "x<y>[z]{%}",      "~!"};
    Path = Scratch.File("names.pdf");
    clsPDFCreator pdf;
    pdf.BeginDoc(Path.string());
    for (const std::string& name : names) {
        pdf.BeginObject(name, 0);
        Probe::WriteFormatted(pdf, "0 0 10 10 re f");
        pdf.EndObject();
        pdf.BeginPage();
        pdf.PlayObject(name);
        pdf.EndPage();
    }
    pdf.EndDoc();
    EXPECT_EQ(test::QpdfProblems(Path), "");
    const std::string file = test::ReadWholeFile(Path);
    // In the form's /Name, each blank becomes #20.
    EXPECT_NE(file.find("/Name /Piede#20di#20pagina\r\n"), std::string::npos);
    // The resource key escapes < > [ ] { % } as #3C #3E #5B #5D #7B #25 #7D. That key names the
    // fifth template, object 31.
    EXPECT_NE(file.find("/x#3Cy#3E#5Bz#5D#7B#25#7D 31 0 R \r"), std::string::npos);
    // Object 16 holds the content of the page that plays "Nota (1)": the y-flip matrix, black fill
    // and stroke, then the name with its blank and parentheses escaped.
    EXPECT_EQ(test::DecodedStream(Path, 16),
              "1 0 0 -1 0 842 cm \r\n0 0 0 rg\r\n0 0 0 RG\r\n/Nota#20#281#29 Do\r\n");
    // Page k plays names[k-1], so tracing each page on its own ties a missing fill to one name.
    for (int page = 1; page <= static_cast<int>(names.size()); ++page) {
        const test::CommandResult trace = test::RunCommand(
            "mutool trace " + test::Quote(Path.string()) + " " + std::to_string(page));
        EXPECT_EQ(trace.ExitCode, 0) << trace.Output;
        EXPECT_EQ(trace.Output.find("warning"), std::string::npos) << trace.Output;
        EXPECT_NE(trace.Output.find("<fill_path"), std::string::npos)
            << names[static_cast<std::size_t>(page - 1)];
    }
}

TEST_F(PagesTest, TemplateHasItsBoxWithinTheMarginAndSavesTheGraphicsState)
{
    Path = Scratch.File("template.pdf");
    clsPDFCreator pdf;
    // The centimetre scale must be in force before Margin(1), so the margin is 1 cm, 28.346
    // points.
    pdf.SetScale(ScaleCentimetre);
    pdf.Margin(1);
    pdf.BeginDoc(Path.string());
    pdf.BeginObject("Box", 0);
    Probe::WriteFormatted(pdf, "0 0 1 1 re f");
    pdf.EndObject();
    pdf.BeginPage();
    pdf.PlayObject("Box");
    pdf.EndPage();
    pdf.EndDoc();
    EXPECT_EQ(test::QpdfProblems(Path), "");
    const std::string file = test::ReadWholeFile(Path);
    // Template object 7's BBox is A4 less the margin on each side: 596 - 28.346 = 567.654 and 842
    // - 28.346 = 813.654. Its content is wrapped in q/Q so that graphics state changes made in the
    // template end with it.
    EXPECT_NE(
        file.find(
            "7 0 obj\r\n<< /Type /XObject /Subtype /Form /FormType 1 /Name /Box\r\n"
            "/BBox [28.346 28.346 567.654 813.654]\r\n/Matrix [1 0 0 1 0 0]\r\n/Length 8 0 R >>\r\n"
            "stream\r\nq\r\n0 0 1 1 re f\r\nQ\r\nendstream\r\n"),
        std::string::npos);
    EXPECT_NE(file.find("/XObject <<\r/Box 7 0 R \r>>\r"), std::string::npos);
    // The page's CropBox repeats the template box, so the margin also trims the visible page.
    EXPECT_NE(file.find("/CropBox [28.346 28.346 567.654 813.654]"), std::string::npos);
    // Page content object 10 starts with "1 0 0 -1 0 842 cm", which flips y downward from the top
    // of the 842-point page, then paints the template with /Box Do.
    EXPECT_EQ(test::DecodedStream(Path, 10),
              "1 0 0 -1 0 842 cm \r\n0 0 0 rg\r\n0 0 0 RG\r\n/Box Do\r\n");
}

struct PaperCase {
    std::int32_t Paper;
    const char* PdfinfoSize;
};

class PaperSizeTest : public test::PdfFileTest, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(PaperSizeTest, GivesTheSizeReadersReport)
{
    const PaperCase& c = GetParam();
    Path = Scratch.File("paper.pdf");
    clsPDFCreator pdf;
    pdf.SetPaperSize(c.Paper);
    pdf.BeginDoc(Path.string());
    pdf.BeginPage();
    pdf.EndPage();
    pdf.EndDoc();
    EXPECT_EQ(test::QpdfProblems(Path), "");
    // Only the prefix is compared, so whatever pdfinfo prints after "pts" is ignored.
    EXPECT_EQ(test::PdfInfo(Path).at("Page size").substr(0, std::string(c.PdfinfoSize).size()),
              c.PdfinfoSize);
    // Builds the expected flip from the reported height. For "842 x 596 pts" it becomes "1 0 0 -1
    // 0 596 pts", and dropping the last four characters compares "1 0 0 -1 0 596" with the start
    // of the page content.
    const std::string flip =
        "1 0 0 -1 0 " +
        std::string(c.PdfinfoSize).substr(std::string(c.PdfinfoSize).find("x ") + 2);
    EXPECT_EQ(test::PageContents(Path).at(0).substr(0, flip.size() - 4),
              flip.substr(0, flip.size() - 4));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Papers, PaperSizeTest,
    ::testing::Values(PaperCase{PaperA4, "596 x 842 pts"}, PaperCase{PaperA4Landscape, "842 x 596 pts"},
                      PaperCase{PaperA3, "842 x 1192 pts"}, PaperCase{PaperA3Landscape, "1192 x 842 pts"},
                      PaperCase{PaperA2, "1192 x 1685 pts"}, PaperCase{PaperA2Landscape, "1685 x 1192 pts"},
                      PaperCase{PaperA1, "1685 x 2384 pts"}, PaperCase{PaperA1Landscape, "2384 x 1685 pts"},
                      PaperCase{PaperA0, "2384 x 3371 pts"}, PaperCase{PaperA5, "421 x 596 pts"},
                      PaperCase{PaperA5Landscape, "596 x 421 pts"}, PaperCase{PaperA6, "298 x 421 pts"},
                      PaperCase{PaperA6Landscape, "421 x 298 pts"}, PaperCase{PaperA7, "210 x 298 pts"},
                      PaperCase{PaperA7Landscape, "298 x 210 pts"}, PaperCase{PaperLetter, "612 x 792 pts"},
                      PaperCase{Paper612x864, "612 x 864 pts"}, PaperCase{17, "596 x 842 pts"},
                      PaperCase{-1, "596 x 842 pts"}),
    [](const auto& info) {
        const std::int32_t paper = info.param.Paper;
        // Spells a negative paper number as "minus" plus its magnitude, so -1 gives "paper minus 1
        // 596 x 842 pts" before NomeCaso forms the test name.
        return orvanta::test::NomeCaso("paper " + (paper < 0 ? "minus " + std::to_string(-paper) : std::to_string(paper)) + " " + info.param.PdfinfoSize);
    });
// clang-format on

struct ScaleCase {
    std::int32_t Mode;
    float UserFactor;
    float Expected;
};

class ScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleTest, SetsPointsPerUnit)
{
    const ScaleCase& c = GetParam();
    clsPDFCreator pdf;
    // Starting from inches shows that the next SetScale replaces the factor. Mode 7, which is
    // unknown, leaves 72 in place, and UserFactor counts only for ScaleUser.
    pdf.SetScale(ScaleInch);
    pdf.SetScale(c.Mode, c.UserFactor);
    // A millimetre is 72 / 25.4 = 2.8346457 points, and a centimetre ten times that.
    EXPECT_FLOAT_EQ(Probe::ScaleFactor(pdf), c.Expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Modes, ScaleTest,
                         ::testing::Values(ScaleCase{ScalePoint, 0, 1}, ScaleCase{ScaleInch, 0, 72},
                                           ScaleCase{ScaleMillimetre, 0, 2.8346457f},
                                           ScaleCase{ScaleCentimetre, 0, 28.346457f},
                                           ScaleCase{ScaleUser, 2.5f, 2.5f}, ScaleCase{7, 3, 72}),
    [](const auto& info) {
        std::ostringstream name;
        name << "mode " << info.param.Mode << " factor " << info.param.UserFactor;
        return orvanta::test::NomeCaso(name.str());
    });
// clang-format on

TEST(Units, MarginTakesTheUnitInForceWhenSet)
{
    // Margin converts with the unit in force when it is called; a later SetScale does not convert
    // it again, so marginFirst stays at 1 point.
    clsPDFCreator inOrder;
    inOrder.SetScale(ScaleCentimetre);
    inOrder.Margin(1);
    EXPECT_FLOAT_EQ(Probe::MarginSize(inOrder), 28.346457f);
    clsPDFCreator marginFirst;
    marginFirst.Margin(1);
    marginFirst.SetScale(ScaleCentimetre);
    EXPECT_FLOAT_EQ(Probe::MarginSize(marginFirst), 1);
}

TEST_F(PagesTest, UserPaperIsMeasuredInTheCurrentUnit)
{
    Path = Scratch.File("user.pdf");
    clsPDFCreator pdf;
    pdf.SetScale(ScaleCentimetre);
    // With centimetres in force, 10 by 20 becomes 283.4646 by 566.9291 points, and the file writes
    // these with three decimals.
    pdf.SetPaperSize(PaperUser, 10, 20);
    EXPECT_NEAR(Probe::PageWidth(pdf), 283.4646, 1e-3);
    EXPECT_NEAR(Probe::PageHeight(pdf), 566.9291, 1e-3);
    pdf.BeginDoc(Path.string());
    pdf.BeginPage();
    pdf.EndPage();
    pdf.EndDoc();
    EXPECT_EQ(test::QpdfProblems(Path), "");
    EXPECT_NE(test::ReadWholeFile(Path).find("/MediaBox [0 0 283.465 566.929]"), std::string::npos);
    EXPECT_EQ(test::PdfInfo(Path).at("Page size"), "283.465 x 566.929 pts");
}

} // namespace
} // namespace orvanta::pdf
