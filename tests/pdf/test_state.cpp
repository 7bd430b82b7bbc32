// Calls in the wrong order and failing files: an error for the caller, never a corrupt
// file, and no file under the requested name unless the document is complete.
#include "creator_probe.h"
#include "pdf_fixture.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <limits>
#include <regex>
#include <sys/resource.h>
#include <thread>

namespace orvanta::pdf {
namespace {

// Where the writer stands when the refused call comes.
enum class Stage { Created, Open, InPage, InTemplate, Closed };

struct WrongCall {
    const char* Name;
    Stage At;
    // Must throw std::logic_error once the writer stands at At.
    void (*Call)(clsPDFCreator&);
};

class WrongStateTest : public test::PdfFileTest, public ::testing::WithParamInterface<WrongCall> {};

// The refused call writes nothing: the document, finished in the right order afterwards,
// is whole.
TEST_P(WrongStateTest, IsRefusedAndLeavesTheDocumentWhole)
{
    const WrongCall& c = GetParam();
    Path = Scratch.File("state.pdf");
    clsPDFCreator pdf;
    // Before BeginDoc, the refused call must not create the file either.
    if (c.At == Stage::Created) {
        EXPECT_THROW(c.Call(pdf), std::logic_error);
        EXPECT_FALSE(std::filesystem::exists(Path));
        return;
    }
    pdf.BeginDoc(Path.string());
    if (c.At == Stage::InPage)
        pdf.BeginPage();
    if (c.At == Stage::InTemplate)
        pdf.BeginObject("T", 0);
    // The document is finished in full before the refused call, so the checks below see the file
    // exactly as EndDoc wrote it.
    if (c.At == Stage::Closed) {
        pdf.BeginPage();
        pdf.EndPage();
        pdf.EndDoc();
    }
    EXPECT_THROW(c.Call(pdf), std::logic_error);
    // Closes what the set-up opened, so the document can be finished in the right order.
    if (c.At == Stage::InPage)
        pdf.EndPage();
    if (c.At == Stage::InTemplate)
        pdf.EndObject();
    if (c.At != Stage::Closed) {
        // EndDoc with no page is itself refused (EndDocWithoutAPage), so a page is added when the
        // set-up made none.
        if (pdf.Pages() == 0) {
            pdf.BeginPage();
            pdf.EndPage();
        }
        pdf.EndDoc();
    }
    EXPECT_EQ(test::QpdfProblems(Path), "");
    // Exactly one page, so a refused BeginPage added none.
    EXPECT_EQ(test::MutoolPageCount(Path), 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Calls, WrongStateTest,
    ::testing::Values(
        WrongCall{"EndDocBeforeBeginDoc", Stage::Created, [](clsPDFCreator& p) { p.EndDoc(); }},
        WrongCall{"BeginPageBeforeBeginDoc", Stage::Created, [](clsPDFCreator& p) { p.BeginPage(); }},
        WrongCall{"BeginObjectBeforeBeginDoc", Stage::Created, [](clsPDFCreator& p) { p.BeginObject("T", 0); }},
        WrongCall{"OpenDocBeforeEndDoc", Stage::Open, [](clsPDFCreator& p) { p.OpenDoc(); }},
        WrongCall{"BeginDocTwice", Stage::Open, [](clsPDFCreator& p) { p.BeginDoc("other.pdf"); }},
        WrongCall{"EndPageWithoutPage", Stage::Open, [](clsPDFCreator& p) { p.EndPage(); }},
        WrongCall{"EndDocWithoutAPage", Stage::Open, [](clsPDFCreator& p) { p.EndDoc(); }},
        WrongCall{"EndObjectWithoutTemplate", Stage::Open, [](clsPDFCreator& p) { p.EndObject(); }},
        WrongCall{"PlayObjectOutsideAStream", Stage::Open, [](clsPDFCreator& p) { p.PlayObject("T"); }},
        WrongCall{"PageInsideAPage", Stage::InPage, [](clsPDFCreator& p) { p.BeginPage(); }},
        WrongCall{"TemplateInsideAPage", Stage::InPage, [](clsPDFCreator& p) { p.BeginObject("U", 7); }},
        WrongCall{"EndObjectInsideAPage", Stage::InPage, [](clsPDFCreator& p) { p.EndObject(); }},
        WrongCall{"EndDocInsideAPage", Stage::InPage, [](clsPDFCreator& p) { p.EndDoc(); }},
        WrongCall{"PaperSizeInsideAPage", Stage::InPage, [](clsPDFCreator& p) { p.SetPaperSize(PaperA3); }},
        WrongCall{"PageInsideATemplate", Stage::InTemplate, [](clsPDFCreator& p) { p.BeginPage(); }},
        WrongCall{"TemplateInsideATemplate", Stage::InTemplate, [](clsPDFCreator& p) { p.BeginObject("U", 0); }},
        WrongCall{"EndPageInsideATemplate", Stage::InTemplate, [](clsPDFCreator& p) { p.EndPage(); }},
        WrongCall{"EndDocInsideATemplate", Stage::InTemplate, [](clsPDFCreator& p) { p.EndDoc(); }},
        WrongCall{"PageAfterEndDoc", Stage::Closed, [](clsPDFCreator& p) { p.BeginPage(); }},
        WrongCall{"EndDocTwice", Stage::Closed, [](clsPDFCreator& p) { p.EndDoc(); }},
        WrongCall{"BeginDocAfterEndDoc", Stage::Closed, [](clsPDFCreator& p) { p.BeginDoc("again.pdf"); }}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

TEST(WrongState, MessageNamesTheCallAndTheState)
{
    clsPDFCreator pdf;
    try {
        // EndPage on a fresh writer. The message must name the class, the method and the call it
        // needs first, word for word.
        pdf.EndPage();
        FAIL() << "EndPage before BeginDoc was accepted";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "clsPDFCreator::EndPage is not allowed before BeginDoc");
    }
}

// Calls whose arguments no document can hold: colours and patterns that name nothing the
// document defines, names that no PDF can write, numbers that no reader takes. Each is
// refused with std::invalid_argument naming the call and the culprit before it writes or
// changes anything, so the document finished afterwards is whole and as it would have been.
struct Misuse {
    const char* Name;
    Stage At; // Created: before BeginDoc; InPage: with Arial 12 selected
    // Must throw std::invalid_argument with a message that starts with "clsPDFCreator::" and
    // contains Says.
    void (*Call)(clsPDFCreator&);
    const char* Says;            // what the message names besides the call
    // A set-up that draws before the refused call, such as queuing a shading, declares here what
    // it wrote, so the page check can expect exactly that.
    const char* SetUpWrote = ""; // what the calls before the refused one wrote on the page
};

class MisuseTest : public test::PdfFileTest, public ::testing::WithParamInterface<Misuse> {};

TEST_P(MisuseTest, IsRefusedBeforeWritingAnything)
{
    const Misuse& c = GetParam();
    Path = Scratch.File("misuse.pdf");
    clsPDFCreator pdf;
    // Created cases call set-up methods such as SetScale or SetPaperSize before any document
    // exists.
    if (c.At != Stage::Created)
        pdf.BeginDoc(Path.string());
    if (c.At == Stage::InPage) {
        pdf.BeginPage();
        // Selecting the font writes nothing to the page on its own, as the expected page contents
        // at the end show.
        pdf.SetFont("Arial", 12, FontStyle::Regular);
    }
    if (c.At == Stage::InTemplate)
        pdf.BeginObject("T", 0);
    try {
        c.Call(pdf);
        // Reaching this line means the call returned normally.
        ADD_FAILURE() << c.Name << " was accepted";
    } catch (const std::invalid_argument& error) {
        const std::string message = error.what();
        // rfind from position 0 only tests the start, so this checks that the message begins with
        // the class name.
        EXPECT_EQ(message.rfind("clsPDFCreator::", 0), 0u) << message;
        EXPECT_NE(message.find(c.Says), std::string::npos) << message;
    }
    // For Created cases the document starts only after the refusal, so a refused SetScale or
    // SetPaperSize must have left the defaults checked below.
    if (c.At == Stage::Created)
        pdf.BeginDoc(Path.string());
    if (c.At == Stage::InTemplate)
        pdf.EndObject();
    // InPage already has its page open; every other stage opens one here.
    if (c.At != Stage::InPage)
        pdf.BeginPage();
    pdf.EndPage();
    pdf.EndDoc();
    EXPECT_EQ(test::QpdfProblems(Path), "");
    EXPECT_EQ(test::MutoolPageCount(Path), 1);
    // The refused scale and paper calls changed nothing: the factor is still 1 and the paper still
    // A4.
    EXPECT_EQ(clsPDFCreatorProbe::ScaleFactor(pdf), 1);
    EXPECT_EQ(test::PdfInfo(Path).at("Page size"), "596 x 842 pts (A4)");
    // The page holds only the writer's set-up lines and what the set-up calls declared, so the
    // refused call wrote nothing.
    EXPECT_EQ(test::PageContents(Path).at(0),
              "1 0 0 -1 0 842 cm \r\n0 0 0 rg\r\n0 0 0 RG\r\n" + std::string(c.SetUpWrote));
}

// Values that no reader takes, used by the number cases.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Calls, MisuseTest,
    ::testing::Values(
        // Colours and patterns
        Misuse{"ColourNameNotInTheTable", Stage::InPage, [](clsPDFCreator& p) { p.SetColorFill("orange"); }, "\"orange\""},
        Misuse{"GreySpeltTheOtherWay", Stage::InPage, [](clsPDFCreator& p) { p.SetColorLine("Grey"); }, "\"Grey\""},
        Misuse{"PatternNeverDefined", Stage::InPage, [](clsPDFCreator& p) { p.SetColorFill("HATCH", "BLUE"); }, "\"HATCH\""},
        Misuse{"ShadingNotYetQueued", Stage::InPage, [](clsPDFCreator& p) { p.SetColorFill("SHAD_1_ING"); }, "SHAD_1_ING"},
        Misuse{"UncolouredPatternInAnUnknownColour", Stage::InPage,
               [](clsPDFCreator& p) {
                   // The shading is queued first, so SHAD_1_ING exists and its selection is
                   // written; only the unknown second colour is refused.
                   p.SetLinearFill("RED", "BLUE", 0, 0, 1, 1, false, false);
                   p.SetColorFill("SHAD_1_ING", "Verde");
               },
               "\"Verde\"", "/Pattern cs /SHAD_1_ING scn\r\n"},
        Misuse{"GradientToAnUnknownColour", Stage::InPage,
               [](clsPDFCreator& p) { p.SetLinearFill("RED", "Orange", 0, 0, 1, 1, false, false); }, "\"Orange\""},
        Misuse{"GradientToAPattern", Stage::InTemplate,
               [](clsPDFCreator& p) { p.SetRadialFill("SHAD_1_ING", "RED", 0, 0, 1, 0, 0, 2, false, false); },
               "SHAD_1_ING"},
        Misuse{"TableOfAnUnknownBackground", Stage::InPage, [](clsPDFCreator& p) { p.BeginTable(0, 0, "Beige"); },
               "\"Beige\""},
        Misuse{"NoteIconOfAnUnknownColour", Stage::InPage,
               [](clsPDFCreator& p) { p.AddNoteIcon("n", 0, 1, 1, false, "navy", "", 0); }, "\"navy\""},
        Misuse{"NoteBoxTextInAPattern", Stage::InPage,
               [](clsPDFCreator& p) {
                   // This shading exists, yet a note box refuses it as its text colour.
                   p.SetLinearFill("RED", "BLUE", 0, 0, 1, 1, false, false);
                   p.AddNoteBox("b", 1, 1, 5, 5, Alignment::Left, "", "SHAD_1_ING", 0, 1, 0, 0, "", 0);
               },
               "SHAD_1_ING", "/Pattern cs /SHAD_1_ING scn\r\n"},
        // Template and pattern names
        Misuse{"EmptyTemplateName", Stage::Open, [](clsPDFCreator& p) { p.BeginObject("", 0); }, "empty"},
        Misuse{"TemplateNameOver127Bytes", Stage::Open, [](clsPDFCreator& p) { p.BeginObject(std::string(128, 'a'), 0); },
               "127"},
        Misuse{"TemplateNameOutsideAscii", Stage::Open, [](clsPDFCreator& p) { p.BeginObject("Pi\xC3\xA8", 0); },
               "printable ASCII"},
        Misuse{"TemplateNameWithATab", Stage::Open, [](clsPDFCreator& p) { p.BeginObject("a\tb", 0); }, "printable ASCII"},
        Misuse{"PlayingAnEmptyName", Stage::InPage, [](clsPDFCreator& p) { p.PlayObject(""); }, "empty"},
        Misuse{"SecondTemplateOfOneName", Stage::Open,
               [](clsPDFCreator& p) {
                   // The first template of this name is complete; opening a second one of the same
                   // name is refused.
                   p.BeginObject("Footers", 0);
                   p.EndObject();
                   p.BeginObject("Footers", 0);
               },
               "\"Footers\""},
        Misuse{"TemplateNamedAsAPicture", Stage::Open, [](clsPDFCreator& p) { p.BeginObject("_IMG_1", 0); }, "_IMG_1"},
        Misuse{"PatternNameWithALineEnd", Stage::Open,
               [](clsPDFCreator& p) { p.BeginTiling("Punti\n", 0, 0, 1, 1, 1, 1, 0); }, "printable ASCII"},
        Misuse{"PatternNamedAsAShading", Stage::Open,
               [](clsPDFCreator& p) { p.BeginTiling("SHAD_2_ING", 0, 0, 1, 1, 1, 1, 0); }, "SHAD_2_ING"},
        // Numbers
        Misuse{"NotANumber", Stage::InPage, [](clsPDFCreator& p) { p.DrawLine(0, 0, NaN, 0); }, "X2 is nan"},
        Misuse{"Infinite", Stage::InTemplate,
               [](clsPDFCreator& p) { p.DrawRect(0, 0, Infinity, 1, PathPaint::Stroke); }, "XDim is inf"},
        Misuse{"FarBeyondAReadersReach", Stage::InPage, [](clsPDFCreator& p) { p.MoveTo(1e30f, 0); }, "X is 1e+30"},
        Misuse{"JustPastTheLimit", Stage::InPage,
               [](clsPDFCreator& p) { p.DrawCircle(0, 0, 32768, PathPaint::Stroke); }, "32768"},
        Misuse{"FontSize", Stage::InPage, [](clsPDFCreator& p) { p.SetFont("Times", NaN, FontStyle::Regular); }, "Size"},
        Misuse{"FontSizeAlone", Stage::InPage, [](clsPDFCreator& p) { p.SetFontSize(-Infinity); }, "Size"},
        Misuse{"TextPosition", Stage::InPage, [](clsPDFCreator& p) { p.DrawText(NaN, 10, "x"); }, "X"},
        Misuse{"ParagraphWidth", Stage::InPage,
               [](clsPDFCreator& p) {
                   // A named string, because DrawParagraph takes the text by reference.
                   std::string text = "a b";
                   p.DrawParagraph(1, 1, Infinity, 0, text, 1, 0, Alignment::Left, 0);
               },
               "Width"},
        Misuse{"Spacing", Stage::InPage, [](clsPDFCreator& p) { p.SetCharSpacing(NaN); }, "W"},
        Misuse{"LineWidth", Stage::InPage, [](clsPDFCreator& p) { p.SetLineStyle(Infinity, -1, -1, 0, 0, 0); }, "Width"},
        Misuse{"PictureCorner", Stage::InPage, [](clsPDFCreator& p) { p.DrawImage("any.gif", NaN, 0, 1, 1); }, "DestX"},
        Misuse{"NotePosition", Stage::InPage,
               [](clsPDFCreator& p) { p.AddNoteIcon("n", 0, Infinity, 1, false, "", "", 0); }, "X"},
        Misuse{"BookmarkZoom", Stage::InPage, [](clsPDFCreator& p) { p.AddBookmark("b", 0, 4, 1, 1, 0, 0, NaN); }, "Zoom"},
        Misuse{"SkewAtAQuarterTurn", Stage::InPage, [](clsPDFCreator& p) { p.MakeAxisSkewing(90, 0); }, "tangent"},
        Misuse{"BarcodeZoom", Stage::InPage, [](clsPDFCreator& p) { p.DrawEAN13("590123412345", 0, 0, true, NaN); },
               "ZoomFactor"},
        Misuse{"RadialNegativeRadius", Stage::InPage,
               [](clsPDFCreator& p) { p.SetRadialFill("RED", "BLUE", 0, 0, -1, 0, 0, 5, false, false); }, "radii"},
        Misuse{"TilingStepOfZero", Stage::Open, [](clsPDFCreator& p) { p.BeginTiling("P", 0, 0, 1, 1, 0, 1, 0); },
               "steps"},
        Misuse{"UserScaleOfZero", Stage::Created, [](clsPDFCreator& p) { p.SetScale(ScaleUser, 0); }, "UserFactor is 0"},
        Misuse{"NegativeUserScale", Stage::Created, [](clsPDFCreator& p) { p.SetScale(ScaleUser, -2); }, "UserFactor"},
        Misuse{"UserPaperWithoutWidth", Stage::Created, [](clsPDFCreator& p) { p.SetPaperSize(PaperUser, 0, 100); },
               "UserWidth"},
        Misuse{"UserPaperOfNegativeHeight", Stage::Created, [](clsPDFCreator& p) { p.SetPaperSize(PaperUser, 100, -5); },
               "UserHeight"},
        Misuse{"UserPaperOfNoSize", Stage::Created, [](clsPDFCreator& p) { p.SetPaperSize(PaperUser, NaN, 100); },
               "UserWidth"},
        Misuse{"MarginBeyondReach", Stage::Created, [](clsPDFCreator& p) { p.Margin(-1e9f); }, "value"}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

// EndDoc failing part-way because a file it reads has gone: it fails again while the file
// is missing, leaves no file under the requested name, and once the file is back writes
// exactly the file a document written in one go has (dates aside): no object twice, no
// resource named twice, none missing.
struct EndDocFailure {
    const char* Name;
    // A name inside the scratch folder, moved away after drawing and before EndDoc.
    const char* Missing; // the file taken away before EndDoc
};

class EndDocRetryTest : public test::PdfFileTest,
                        public ::testing::WithParamInterface<EndDocFailure> {
protected:
    // A page with standard and embedded fonts, a picture, a pattern, a shading, a note box
    // and a template defined after it, as the print jobs' footer is; and an outline, which
    // EndDoc writes first.
    void Draw(clsPDFCreator& pdf)
    {
        // The tiling pattern is defined before any page; the page later fills with it by name.
        pdf.BeginTiling("Dots", 0, 0, 4, 4, 4, 4, 0);
        pdf.DrawRect(0, 0, 2, 2, PathPaint::Fill);
        pdf.EndTiling();
        pdf.BeginPage();
        pdf.AddBookmark("Canto", 0, 0);
        pdf.AddBookmark("Verso", 1, 4, 50, 50, 0, 0, 100);
        // The template is painted here but defined only after the page. EndDoc accepts this as
        // long as the definition exists by then, as the undefined-template test shows.
        pdf.PlayObject("Footers");
        pdf.SetFont("Arial", 12, FontStyle::Regular);
        pdf.DrawText(50, 50, "Arial");
        // AddFont gives back the name that SetFont then selects. The font file is read again when
        // EndDoc runs, so removing it makes EndDoc fail.
        pdf.SetFont(pdf.AddFont(Scratch.File("font.ttf").string(), "Deja", true), 12,
                    FontStyle::Regular);
        pdf.DrawText(50, 80, "DejaVu");
        // The picture file is also read when EndDoc runs.
        pdf.DrawImage(Scratch.File("picture.gif").string(), 50, 100, 70, 46);
        pdf.SetLinearFill("RED", "BLUE", 0, 0, 100, 0, false, false);
        pdf.DrawRect(50, 200, 100, 20, PathPaint::Fill);
        pdf.SetColorFill("Dots");
        pdf.DrawRect(50, 250, 100, 20, PathPaint::Fill);
        pdf.AddNoteBox("nota", 300, 300, 100, 50, Alignment::Left, "", "RED", 0, 1, 0, 0, "", 0);
        pdf.EndPage();
        // Defined after the page that plays it.
        pdf.BeginObject("Footers", 0);
        pdf.SetFont("Times New Roman", 6, FontStyle::Italic);
        pdf.DrawText(500, 800, "piede", Alignment::Right);
        pdf.EndObject();
    }
    // The file without its dates, which differ from one writer to the next.
    static std::string Undated(const std::filesystem::path& path)
    {
        // Each date, "D:" followed by fourteen digits and anything up to a closing parenthesis or
        // angle bracket, is cut back to "D:".
        return std::regex_replace(test::ReadWholeFile(path), std::regex(R"(D:\d{14}[^)<]*)"), "D:");
    }
};

TEST_P(EndDocRetryTest, FailsAgainUntilTheFileIsBackThenWritesAWholeFile)
{
    const std::filesystem::path missing = Scratch.File(GetParam().Missing);
    // The embedded font and the picture are created in the scratch folder for each case; "rose:"
    // is ImageMagick's built-in sample image.
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                               Scratch.File("font.ttf"));
    ASSERT_EQ(test::RunCommand("convert rose: " + test::Quote(Scratch.File("picture.gif").string()))
                  .ExitCode,
              0);

    // A reference document, drawn the same way and finished without failure.
    const std::filesystem::path whole = Scratch.File("whole.pdf");
    clsPDFCreator inOneGo;
    inOneGo.BeginDoc(whole.string());
    Draw(inOneGo);
    inOneGo.EndDoc();

    Path = Scratch.File("retried.pdf");
    clsPDFCreator pdf;
    pdf.BeginDoc(Path.string());
    Draw(pdf);
    // Taken away after everything is drawn, so only EndDoc can trip over it.
    std::filesystem::rename(missing, Scratch.File("away"));
    // The second attempt must fail the same way, showing that the first failure left nothing that
    // lets EndDoc carry on.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        try {
            pdf.EndDoc();
            ADD_FAILURE() << "EndDoc without " << missing << " succeeded";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos)
                << error.what();
        }
        // No partial file exists under the requested name after either failure.
        EXPECT_FALSE(std::filesystem::exists(Path));
    }
    std::filesystem::rename(Scratch.File("away"), missing);
    pdf.EndDoc();
    EXPECT_EQ(test::QpdfProblems(Path), "");
    EXPECT_EQ(test::MutoolPageCount(Path), 1);
    // Apart from dates, the retried file matches the reference byte for byte, so the failed
    // attempts left nothing doubled or lost in it.
    EXPECT_EQ(Undated(Path), Undated(whole));

    // Every resource is there, once, as mupdf follows the references from the page tree, the
    // form and the page: so many objects at each place hold the text of their kind.
    struct Found {
        const char* Where;
        const char* Holding;
        std::size_t Count;
    };
    // mutool show -g prints each object reached at the path, and the kind's text must appear that
    // often. That means three fonts, one picture, one form, one tiling pattern, one shading, one
    // Helvetica in the form's default resources and one free-text annotation.
    for (const Found& f : {Found{"trailer/Root/Pages/Resources/Font/*", "/Type/Font", 3},
                           Found{"trailer/Root/Pages/Resources/XObject/*", "/Subtype/Image", 1},
                           Found{"trailer/Root/Pages/Resources/XObject/*", "/Subtype/Form", 1},
                           Found{"trailer/Root/Pages/Resources/Pattern/*", "/PatternType 1", 1},
                           Found{"trailer/Root/Pages/Resources/Pattern/*", "/PatternType 2", 1},
                           Found{"trailer/Root/AcroForm/DR/Font/*", "/BaseFont/Helvetica", 1},
                           Found{"pages/1/Annots/*", "/Subtype/FreeText", 1}}) {
        const std::string shown =
            test::RunCommand("mutool show -g " + test::Quote(Path.string()) + " '" + f.Where + "'",
                             false)
                .Output;
        std::size_t count = 0;
        // Counts every occurrence, searching again one character past each match.
        for (std::size_t at = shown.find(f.Holding); at != std::string::npos;
             at = shown.find(f.Holding, at + 1))
            ++count;
        EXPECT_EQ(count, f.Count) << f.Where << " " << f.Holding << ":\n" << shown;
    }
    // The outline as mupdf reads it: an untitled entry ahead of the two bookmarks added in Draw.
    EXPECT_EQ(test::MupdfOutline(Path),
              (std::vector<test::OutlineEntry>{
                  {0, "(senza titolo)", 1}, {1, "Canto", 1}, {2, "Verso", 1}}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, EndDocRetryTest,
                         ::testing::Values(EndDocFailure{"Picture", "picture.gif"},
                                           EndDocFailure{"EmbeddedFont", "font.ttf"}),
                         [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

class UndefinedTemplateTest : public test::PdfFileTest {};

TEST_F(UndefinedTemplateTest, EndDocRefusesATemplateThatWasPaintedButNeverDefined)
{
    Path = Scratch.File("undefined.pdf");
    clsPDFCreator pdf;
    pdf.BeginDoc(Path.string());
    pdf.BeginPage();
    pdf.PlayObject("Footers");
    pdf.EndPage();
    // The template was played but never defined, so EndDoc must refuse.
    try {
        pdf.EndDoc();
        FAIL() << "EndDoc accepted a page painting an undefined template";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("\"Footers\""), std::string::npos) << error.what();
    }
    // The refused EndDoc left no file.
    EXPECT_FALSE(std::filesystem::exists(Path));
    // Defining the template after the refusal is allowed, and the next EndDoc writes a complete
    // file.
    pdf.BeginObject("Footers", 0);
    pdf.EndObject();
    pdf.EndDoc();
    EXPECT_EQ(test::QpdfProblems(Path), "");
}

class FileErrorTest : public test::PdfFileTest {};

TEST_F(FileErrorTest, MissingFolderRaisesAnErrorNamingTheFile)
{
    // The folder is never created.
    Path = Scratch.File("no such folder") / "print.pdf";
    clsPDFCreator pdf;
    try {
        pdf.BeginDoc(Path.string());
        FAIL() << "BeginDoc into a missing folder succeeded";
    } catch (const std::system_error& error) {
        EXPECT_NE(std::string(error.what()).find(Path.string()), std::string::npos) << error.what();
        // The system_error carries the operating system's reason, here no such file or directory.
        EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
    }
    // After the failed BeginDoc the writer is not open, so pages are refused.
    EXPECT_THROW(pdf.BeginPage(), std::logic_error);
}

TEST_F(FileErrorTest, UnfinishedDocumentLeavesNoFileBehind)
{
    Path = Scratch.File("unfinished.pdf");
    {
        // The writer goes out of scope without EndDoc.
        clsPDFCreator pdf;
        pdf.BeginDoc(Path.string());
        pdf.BeginPage();
        EXPECT_FALSE(std::filesystem::exists(Path));
    }
    // Not even a temporary file stays in the folder.
    EXPECT_TRUE(std::filesystem::is_empty(Scratch.Path()));
}

TEST_F(FileErrorTest, FinishedDocumentReplacesAnOldFileOfTheSameName)
{
    Path = Scratch.File("again.pdf");
    {
        // An older file of the same name exists before the document is written.
        std::ofstream old(Path);
        old << "an older print";
    }
    WritePages("again.pdf", 2, [](clsPDFCreator&, int) {});
    EXPECT_EQ(test::MutoolPageCount(Path), 2);
    // The folder holds one entry: the new document replaced the old file and left no other file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Scratch.Path()), {}), 1);
}

// A full disk, played by a file-size limit in a child process: the write fails part-way,
// the error names the file, nothing is left behind and later calls are refused. Gives the
// child's exit code.
int WriteUntilTheDiskIsFull(const std::string& name, const std::filesystem::path& folder)
{
    // With SIGXFSZ ignored, a write past the size limit fails with an error instead of ending the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limits of 64 KiB on each file this process writes.
    const rlimit limit{64 * 1024, 64 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    int failures = 0;
    clsPDFCreator pdf;
    try {
        pdf.BeginDoc(name);
        // Up to 100000 empty pages, enough to pass the limit before EndDoc is reached.
        for (int page = 0; page < 100000; ++page) {
            pdf.BeginPage();
            pdf.EndPage();
        }
        pdf.EndDoc();
    } catch (const std::system_error& error) {
        // Only a system_error that names the file counts.
        if (std::string(error.what()).find(name) != std::string::npos)
            ++failures;
    }
    try {
        // After the failure, the writer refuses further calls with std::logic_error.
        pdf.EndDoc();
    } catch (const std::logic_error&) {
        ++failures;
    }
    // Exit code 0 only when both failures came as expected and the folder is empty.
    return failures == 2 && std::filesystem::is_empty(folder) ? 0 : 1;
}

TEST_F(FileErrorTest, FullDiskRaisesAnErrorAndLeavesNothing)
{
    Path = Scratch.File("full.pdf");
    // EXPECT_EXIT runs this in a child process, so the size limit and the signal setting do not
    // reach the test process.
    EXPECT_EXIT(std::exit(WriteUntilTheDiskIsFull(Path.string(), Scratch.Path())),
                ::testing::ExitedWithCode(0), "");
}

// The viewer is reached through the desktop's opener, here a stand-in that notes the one
// argument it was given: a name with blanks and quotes arrives whole, and absolute.
class OpenDocTest : public test::PdfFileTest {};

TEST_F(OpenDocTest, HandsTheWholePathToTheDesktopOpener)
{
    const std::filesystem::path opened = Scratch.File("opened.txt");
    const std::filesystem::path opener = Scratch.File("xdg-open");
    {
        // The opener writes its first argument and its argument count, joined by "|", to a
        // temporary file and then renames it, so the file appears only when complete.
        std::ofstream script(opener);
        script << "#!/bin/sh\nprintf '%s|%s' \"$1\" \"$#\" > "
               << test::Quote(opened.string() + ".tmp") << " && mv "
               << test::Quote(opened.string() + ".tmp") << " " << test::Quote(opened.string())
               << "\n";
    }
    // Readable, writable and executable by the owner.
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // Blanks, quotes and a command substitution: a shell that split or expanded the name would
    // change what arrives.
    const std::string name = (Scratch.Path() / "canto 'uno' $(x).pdf").string();
    const char* path = std::getenv("PATH");
    const std::string savedPath = path == nullptr ? "" : path;
    // The scratch folder goes first in PATH, so this opener is found before any other xdg-open.
    setenv("PATH", (Scratch.Path().string() + ":" + savedPath).c_str(), 1);
    {
        clsPDFCreator pdf;
        pdf.BeginDoc(name);
        pdf.BeginPage();
        pdf.EndPage();
        pdf.EndDoc();
        pdf.OpenDoc();
    }
    // PATH is restored once the writer is gone.
    setenv("PATH", savedPath.c_str(), 1);
    // The opener may still be running after OpenDoc returns, so this waits up to 100 × 50 ms = 5 s
    // for its file.
    for (int wait = 0; wait < 100 && !std::filesystem::exists(opened); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // One argument: the full name, exactly as given to BeginDoc.
    EXPECT_EQ(test::ReadWholeFile(opened), name + "|1");
}

} // namespace
} // namespace orvanta::pdf
