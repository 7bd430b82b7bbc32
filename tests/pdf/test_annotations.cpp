// Annotations: the dictionary each kind queues, as written and as mupdf reads it back from
// the page's /Annots, and the page they end up on.
#include "drawing_fixture.h"
#include "support/nomi_casi.h"

#include <map>
#include <sstream>

namespace orvanta::pdf {
namespace {

// One annotation of page `page` as mupdf reads it: its object number and its dictionary,
// re-written by mupdf on one line.
struct ReadAnnotation {
    // The object number of the annotation, taken from the text before " 0 obj " on mupdf's line.
    int Number;
    std::string Dictionary;
};

std::vector<ReadAnnotation> PageAnnotations(const std::filesystem::path& path, int page)
{
    const test::CommandResult result =
        test::RunCommand("mutool show -g " + test::Quote(path.string()) + " 'pages/" +
                         std::to_string(page) + "/Annots/*'");
    if (result.ExitCode != 0)
        throw std::runtime_error("mutool show failed: " + result.Output);
    std::vector<ReadAnnotation> annotations;
    std::istringstream lines(result.Output);
    std::string line;
    while (std::getline(lines, line)) {
        // Only objects of generation 0 match this search, since the text is searched with that
        // generation in it.
        const std::size_t body = line.find(" 0 obj ");
        if (body == std::string::npos)
            continue;
        // The 7 skipped characters are the length of " 0 obj ". For example, "12 0 obj
        // <</Type/Annot>>" gives 12 and "<</Type/Annot>>".
        annotations.push_back({std::stoi(line.substr(0, body)), line.substr(body + 7)});
    }
    return annotations;
}

struct AnnotationCase {
    const char* Name;
    std::int32_t Scale;
    // A plain function pointer, so each case's captureless lambda converts to it and the case
    // stays an aggregate that can be listed in Values.
    void (*Add)(clsPDFCreator&);
    const char* Written; // the dictionary in the file
    const char* Read;    // the same as mupdf reads it
};

class AnnotationTest : public test::PdfFileTest,
                       public ::testing::WithParamInterface<AnnotationCase> {};

// The dictionary is checked twice: byte for byte in the written file, and after mupdf has parsed
// and rewritten it, which also shows that a reader accepts it.
TEST_P(AnnotationTest, QueuesThisDictionaryForThePage)
{
    const AnnotationCase& c = GetParam();
    const std::string file = WritePages("note.pdf", 1, [&](clsPDFCreator& pdf, int) {
        pdf.SetScale(c.Scale);
        c.Add(pdf);
    });
    const std::vector<ReadAnnotation> read = PageAnnotations(Path, 1);
    // Exactly one annotation is expected; ASSERT stops the test before read[0] is used on an empty
    // result.
    ASSERT_EQ(read.size(), 1u);
    // The object number comes from mupdf's reading, so this also confirms that the page's /Annots
    // points at the object the writer wrote; the writer ends the object body with CRLF.
    EXPECT_EQ(test::ObjectBody(file, read[0].Number), std::string(c.Written) + "\r\n") << c.Name;
    EXPECT_EQ(read[0].Dictionary, c.Read) << c.Name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Kinds, AnnotationTest,
    ::testing::Values(
        AnnotationCase{"link without border, inverted when clicked", ScalePoint,
                       [](clsPDFCreator& p) { p.AddWebLink("https://example.org/a(b)", 300, 300, 50, 20, 0, 1); },
                       "<< /Type /Annot\r/Subtype /Link\r/Rect [300 542 350 522]\r"
                       "/A << /S /URI /URI (https://example.org/a\\(b\\)) >>\r/Border [ 0 0 0]\r /H /I>>",
                       "<</Type/Annot/Subtype/Link/Rect[300 542 350 522]/A<</S/URI/URI(https://example.org/a\\(b\\))>>"
                       "/Border[0 0 0]/H/I>>"},
        AnnotationCase{"link with an unknown highlight, in millimetres", ScaleMillimetre,
                       [](clsPDFCreator& p) { p.AddWebLink("mailto:x@y.it", 10, 20, 30, 5, 2, 4); },
                       "<< /Type /Annot\r/Subtype /Link\r/Rect [28.346 785.307 113.386 771.134]\r"
                       "/A << /S /URI /URI (mailto:x@y.it) >>\r/Border [ 0 0 2]>>",
                       "<</Type/Annot/Subtype/Link/Rect[28.346 785.307 113.386 771.134]/A<</S/URI/URI(mailto:x@y.it)>>"
                       "/Border[0 0 2]>>"},
        AnnotationCase{"last stamp of the table", ScalePoint,
                       [](clsPDFCreator& p) { p.AddNoteStamp("st", 13, 200, 200, 100, 50, "", "", 0); },
                       "<< /Type /Annot\r/Subtype /Stamp\r/Rect [200 642 300 592]\r/Contents (st)\r/F 0\r"
                       " /Name /TopSecret>>",
                       "<</Type/Annot/Subtype/Stamp/Rect[200 642 300 592]/Contents(st)/F 0/Name/TopSecret>>"},
        AnnotationCase{"stamp past the table keeps the viewer's own", ScalePoint,
                       [](clsPDFCreator& p) { p.AddNoteStamp("st", 14, 200, 200, 100, 50, "#FF8000", "me", 2); },
                       "<< /Type /Annot\r/Subtype /Stamp\r/Rect [200 642 300 592]\r/Contents (st)\r/F 2\r/T (me)\r"
                       "/C [ 1 0.502 0 ]>>",
                       "<</Type/Annot/Subtype/Stamp/Rect[200 642 300 592]/Contents(st)/F 2/T(me)/C[1 .502 0]>>"},
        AnnotationCase{"closed note without a known icon, grey", ScalePoint,
                       [](clsPDFCreator& p) { p.AddNoteIcon("c", 7, 10, 20, false, "GRAY", "", 0); },
                       "<< /Type /Annot\r/Subtype /Text\r/Rect [10 822 10 822]\r/Contents (c)\r/F 0\r"
                       "/C [ 0.502 0.502 0.502 ]\r /Open false >>",
                       "<</Type/Annot/Subtype/Text/Rect[10 822 10 822]/Contents(c)/F 0/C[.502 .502 .502]/Open false>>"},
        AnnotationCase{"open note with author and icon at the current point", ScalePoint,
                       [](clsPDFCreator& p) {
                           // The expected rect [20 812 20 812] is 842 minus 30 for y, so the
                           // position comes from this MoveTo rather than from the 0, 0 passed to
                           // AddNoteIcon.
                           p.MoveTo(20, 30);
                           // The C++ literal is a, backslash, b; the file must hold it as (a\\b),
                           // with the backslash escaped inside the PDF string.
                           p.AddNoteIcon("a\\b", 6, 0, 0, true, "", "Vorlano", 4);
                       },
                       "<< /Type /Annot\r/Subtype /Text\r/Rect [20 812 20 812]\r/Contents (a\\\\b)\r/F 4\r"
                       "/T (Vorlano)\r /Name /Insert\r /Open true >>",
                       "<</Type/Annot/Subtype/Text/Rect[20 812 20 812]/Contents(a\\\\b)/F 4/T(Vorlano)/Name/Insert"
                       "/Open true>>"},
        AnnotationCase{"box without colours: the size alone and a solid border", ScalePoint,
                       [](clsPDFCreator& p) {
                           // The font set here is what shows up in /DA as /Helv 12 Tf; the note
                           // box takes its size from the current font.
                           p.SetFont("Arial", 12, FontStyle::Regular);
                           // With empty colours there is no /C and no rg in /DA, and the empty
                           // author is replaced by a fixed default /T. Left alignment writes no
                           // /Q.
                           p.AddNoteBox("box", 50, 60, 100, 30, Alignment::Left, "", "", 0, 1, 0, 0, "", 0);
                       },
                       "<< /Type /Annot\r/Subtype /FreeText\r/Rect [50 782 150 752]\r/Contents (box)\r/F 0\r"
                       "/T (Ostrana Orvanta)\r/DA (/Helv 12 Tf) \r/BS << /Type /Border /W 1/S /S>>\r>>",
                       "<</Type/Annot/Subtype/FreeText/Rect[50 782 150 752]/Contents(box)/F 0/T(Ostrana Orvanta)"
                       "/DA(/Helv 12 Tf)/BS<</Type/Border/W 1/S/S>>>>"},
        AnnotationCase{"centred box, coloured, dashed; dash lengths unscaled", ScaleCentimetre,
                       [](clsPDFCreator& p) {
                           // At centimetre scale, 1 cm is 28.346 points. The rect is x 28.346, top
                           // 842 − 56.693 = 785.307, right 4 × 28.346 = 113.386, and bottom
                           // 785.307 − 28.346 = 756.961.
                           p.SetFont("Arial", 9.5f, FontStyle::Regular);
                           // YELLOW, the first colour, becomes /C [1 1 0] and RED becomes the rg
                           // in /DA. Centre gives /Q 1. The dash 3 and 1.5 stay unscaled while the
                           // coordinates are converted.
                           p.AddNoteBox("b", 1, 2, 3, 1, Alignment::Centre, "YELLOW", "RED", 1, 2, 3, 1.5f, "io", 0);
                       },
                       "<< /Type /Annot\r/Subtype /FreeText\r/Rect [28.346 785.307 113.386 756.961]\r/Contents (b)\r"
                       "/F 0\r/T (io)\r/Q 1\r/DA (/Helv 9.5 Tf 1 0 0 rg) \r/C [ 1 1 0 ]\r"
                       "/BS << /Type /Border /W 2/S /D/D [ 3 1.5]>>\r>>",
                       "<</Type/Annot/Subtype/FreeText/Rect[28.346 785.307 113.386 756.961]/Contents(b)/F 0/T(io)/Q 1"
                       "/DA(/Helv 9.5 Tf 1 0 0 rg)/C[1 1 0]/BS<</Type/Border/W 2/S/D/D[3 1.5]>>>>"},
        AnnotationCase{"right-aligned box with an unknown border style", ScalePoint,
                       [](clsPDFCreator& p) {
                           p.SetFont("Arial", 10, FontStyle::Regular);
                           // Right gives /Q 2. Border style 9 matches no known style, so /BS
                           // carries only /W 0, the width passed. The last argument, 1, becomes /F
                           // 1.
                           p.AddNoteBox("r", 0, 0, 10, 10, Alignment::Right, "", "#0000FF", 9, 0, 0, 0, "", 1);
                       },
                       "<< /Type /Annot\r/Subtype /FreeText\r/Rect [0 842 10 832]\r/Contents (r)\r/F 1\r"
                       "/T (Ostrana Orvanta)\r/Q 2\r/DA (/Helv 10 Tf 0 0 1 rg) \r/BS << /Type /Border /W 0>>\r>>",
                       "<</Type/Annot/Subtype/FreeText/Rect[0 842 10 832]/Contents(r)/F 1/T(Ostrana Orvanta)/Q 2"
                       "/DA(/Helv 10 Tf 0 0 1 rg)/BS<</Type/Border/W 0>>>>"}),
    orvanta::test::NomeDalCampo<&AnnotationCase::Name>());
// clang-format on

// A note box's text as poppler and mupdf draw it from its default appearance: the pixels
// inside the box that are neither paper nor background are all of the text's colour.
struct NoteBoxColour {
    // Colour names as given to AddNoteBox; an empty string leaves the writer's default.
    const char* Fore;
    const char* Back;
    // Three bytes compared directly against a rendered pixel, so they must be exactly what both
    // renderers produce.
    const char* Text;  // the text's pixel, red, green, blue
    const char* Paper; // what surrounds the text inside the box
};

class NoteBoxColourTest : public test::PdfFileTest,
                          public ::testing::WithParamInterface<NoteBoxColour> {};

TEST_P(NoteBoxColourTest, TextIsDrawnInItsColour)
{
    const NoteBoxColour& c = GetParam();
    WritePages("box.pdf", 1, [&](clsPDFCreator& pdf, int) {
        pdf.SetFont("Arial", 48, FontStyle::Regular);
        // At 48 points the four letters fill a good part of the 400 × 150 box, enough to reach the
        // 1000-pixel floor below. Back is passed before Fore, matching the order in
        // AnnotationCase.
        pdf.AddNoteBox("WWWW", 50, 50, 400, 150, Alignment::Left, c.Back, c.Fore, 0, 0, 0, 0, "",
                       0);
    });
    // grep -ci counts the lines containing "error" in any case, so "0\n" means pdffonts reported
    // none.
    EXPECT_EQ(test::RunCommand("pdffonts " + test::Quote(Path.string()) + " 2>&1 | grep -ci error")
                  .Output,
              "0\n");
    // RenderPage defaults to 72 dpi, so one pixel is one point, and the box spans about x 50 to
    // 450 and y 50 to 200 from the top.
    for (const test::Renderer renderer : {test::Renderer::Poppler, test::Renderer::Mupdf}) {
        const test::Raster page = test::RenderPage(Path, Scratch.Path(), renderer);
        int text = 0;
        std::map<std::string, int> others;
        // The scan stays 5 pixels inside each edge of the box, so the box's outline and its
        // neighbourhood are not counted.
        for (int y = 55; y < 195; ++y) {
            for (int x = 55; x < 445; ++x) {
                const std::string pixel = page.Pixel(x, y);
                // White is skipped as well as the paper colour, so pixels outside a coloured
                // background do not count as stray colours.
                if (pixel == std::string(c.Paper, 3) || pixel == "\xFF\xFF\xFF")
                    continue;
                if (pixel == std::string(c.Text, 3))
                    ++text;
                else
                    ++others[pixel];
            }
        }
        const char* name = renderer == test::Renderer::Poppler ? "poppler" : "mupdf";
        // A floor of 1000 pixels tells a real text rendering from a few stray dots.
        EXPECT_GT(text, 1000) << name << " drew little or no text in its colour";
        // gtest streams the failure message only when the check fails, so others.begin() is
        // dereferenced only when the map is not empty.
        EXPECT_TRUE(others.empty())
            << name << " drew " << others.size() << " other colours, the first "
            << others.begin()->second << " pixels of " << std::hex
            << static_cast<int>(static_cast<unsigned char>(others.begin()->first[0])) << " "
            << static_cast<int>(static_cast<unsigned char>(others.begin()->first[1])) << " "
            << static_cast<int>(static_cast<unsigned char>(others.begin()->first[2]));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Colours, NoteBoxColourTest,
    ::testing::Values(NoteBoxColour{"BLUE", "", "\x00\x00\xFF", "\xFF\xFF\xFF"},
                      NoteBoxColour{"RED", "", "\xFF\x00\x00", "\xFF\xFF\xFF"},
                      NoteBoxColour{"#008000", "YELLOW", "\x00\x80\x00", "\xFF\xFF\x00"},
                      NoteBoxColour{"", "", "\x00\x00\x00", "\xFF\xFF\xFF"}),
    [](const auto& info) {
        // An empty colour is shown as "default", so the name reads like "default on default"
        // instead of " on ".
        const auto colour = [](const char* c) { return *c != 0 ? std::string(c) : std::string("default"); };
        return orvanta::test::NomeCaso(colour(info.param.Fore) + " on " + colour(info.param.Back));
    });
// clang-format on

class AnnotationPageTest : public test::PdfFileTest {};

// Each page lists only what was added while it was open; what came between pages is lost.
TEST_F(AnnotationPageTest, BelongToThePageOpenWhenAdded)
{
    // Built by hand rather than with WritePages because an annotation has to be added between
    // EndPage and the next BeginPage.
    Path = Scratch.File("pages.pdf");
    clsPDFCreator pdf;
    pdf.BeginDoc(Path.string());
    pdf.BeginPage();
    pdf.AddWebLink("https://uno", 1, 1, 1, 1, 0, 0);
    pdf.AddNoteStamp("uno", 0, 1, 1, 1, 1, "", "", 0);
    pdf.EndPage();
    // Added while no page is open; the expected lists show it appears on no page.
    pdf.AddNoteIcon("lost", 0, 1, 1, false, "", "", 0);
    pdf.BeginPage();
    pdf.AddNoteIcon("due", 0, 1, 1, false, "", "", 0);
    pdf.EndPage();
    pdf.BeginPage();
    pdf.EndPage();
    pdf.EndDoc();
    EXPECT_EQ(test::QpdfProblems(Path), "");

    // One list per page in order, each naming the subtypes of that page's annotations in the order
    // they were added; the third page has none.
    const std::vector<std::vector<std::string>> expected = {
        {"/Subtype/Link", "/Subtype/Stamp"}, {"/Subtype/Text"}, {}};
    for (std::size_t page = 0; page < expected.size(); ++page) {
        const std::vector<ReadAnnotation> read = PageAnnotations(Path, static_cast<int>(page) + 1);
        // A count mismatch stops the test before expected[page][i] could be indexed past its end.
        ASSERT_EQ(read.size(), expected[page].size()) << "page " << page + 1;
        for (std::size_t i = 0; i < read.size(); ++i)
            EXPECT_NE(read[i].Dictionary.find(expected[page][i]), std::string::npos)
                << read[i].Dictionary;
    }
    // The one annotation on page 2 must be the note added while that page was open, not the one
    // added between pages.
    EXPECT_NE(PageAnnotations(Path, 2).at(0).Dictionary.find("(due)"), std::string::npos);
}

} // namespace
} // namespace orvanta::pdf
