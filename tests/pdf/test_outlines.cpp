// Bookmarks: the outline tree mupdf reads back (titles, order, nesting, pages), the links of
// each entry, the destinations of every kind and the catalog's outline entries.
#include "pdf_fixture.h"
#include "support/nomi_casi.h"

#include <sstream>
#include <string>

namespace orvanta::pdf {
namespace {

struct Bookmark {
    const char* Text;
    std::int32_t Level;
};

// mutool's outline listing: one line per entry, a tab per level of depth, the title and the
// destination as mupdf resolves it (a page number, not an object).
std::string MutoolOutline(const std::filesystem::path& path)
{
    const test::CommandResult result =
        test::RunCommand("mutool show " + test::Quote(path.string()) + " outline", false);
    if (result.ExitCode != 0)
        throw std::runtime_error("mutool show outline failed: " + result.Output);
    return result.Output;
}

class OutlineTest : public test::PdfFileTest {
protected:
    // A two-page document titled "Orvanta" with the bookmarks added on page 1, then page 2.
    std::string WriteBookmarks(const std::vector<Bookmark>& onPage1,
                               const std::vector<Bookmark>& onPage2 = {})
    {
        Path = Scratch.File("outline.pdf");
        clsPDFCreator pdf;
        pdf.SetDocProperty("Orvanta", "", "", "", "", "");
        pdf.BeginDoc(Path.string());
        for (const auto* bookmarks : {&onPage1, &onPage2}) {
            pdf.BeginPage();
            for (const Bookmark& b : *bookmarks)
                pdf.AddBookmark(b.Text, b.Level, 0);
            pdf.EndPage();
        }
        pdf.EndDoc();
        EXPECT_EQ(test::QpdfProblems(Path), "");
        return test::ReadWholeFile(Path);
    }
};

// Titles beyond ASCII are written as UTF-16 text strings: mupdf and poppler read them as
// they were given, the letters both Windows-1252 and PDFDocEncoding have, the characters
// the two place differently (’ — €) and those neither has. Plain titles stay literal.
TEST_F(OutlineTest, TitlesReadAsWrittenByBothReaders)
{
    const std::vector<Bookmark> page1 = {{"Città di Dite", 0}, {"L’«Orvanta» — €", 1}};
    const std::vector<Bookmark> page2 = {{"Perché ē Ω 𝄞", 0}, {"Canto I", 1}};
    const std::string file = WriteBookmarks(page1, page2);
    const std::vector<test::OutlineEntry> expected = {{0, "Orvanta", 1},
                                                      {1, "Città di Dite", 1},
                                                      {2, "L’«Orvanta» — €", 1},
                                                      {1, "Perché ē Ω 𝄞", 2},
                                                      {2, "Canto I", 2}};
    EXPECT_EQ(test::MupdfOutline(Path), expected);
    EXPECT_EQ(test::PopplerOutline(Path), expected);
    EXPECT_NE(file.find("/Title (Canto I)"), std::string::npos);
    EXPECT_NE(file.find("/Title <FEFF0043006900740074"), std::string::npos);
    // The character beyond the first 65,536 as its surrogate pair.
    EXPECT_NE(file.find("D834DD1E>"), std::string::npos);
}

struct TreeCase {
    const char* Name;
    std::vector<Bookmark> Page1;
    std::vector<Bookmark> Page2;
    const char* Tree;
};

class OutlineTreeTest : public OutlineTest, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(OutlineTreeTest, ReadsBackAsThisTree)
{
    const TreeCase& c = GetParam();
    WriteBookmarks(c.Page1, c.Page2);
    EXPECT_EQ(MutoolOutline(Path), c.Tree) << c.Name;
}

// The root is the document's title on page 1, open ("-"); deeper entries are closed ("+")
// or leaves ("|").
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Levels, OutlineTreeTest,
    ::testing::Values(
        TreeCase{"two top entries, the first with two children",
                 {{"A", 0}, {"B", 1}, {"C", 1}},
                 {{"D", 0}},
                 "-\t\"Orvanta\"\t#page=1&view=FitB\n"
                 "+\t\t\"A\"\t#page=1&view=FitB\n"
                 "|\t\t\t\"B\"\t#page=1&view=FitB\n"
                 "|\t\t\t\"C\"\t#page=1&view=FitB\n"
                 "|\t\t\"D\"\t#page=2&view=FitB\n"},
        TreeCase{"a level three below a level 0 becomes 1",
                 {{"A", 0}, {"B", 3}},
                 {},
                 "-\t\"Orvanta\"\t#page=1&view=FitB\n"
                 "+\t\t\"A\"\t#page=1&view=FitB\n"
                 "|\t\t\t\"B\"\t#page=1&view=FitB\n"},
        TreeCase{"the first entry is a child of the root whatever its level; no level is negative",
                 {{"A", 2}, {"B", -3}},
                 {},
                 "-\t\"Orvanta\"\t#page=1&view=FitB\n"
                 "|\t\t\"A\"\t#page=1&view=FitB\n"
                 "|\t\t\"B\"\t#page=1&view=FitB\n"},
        TreeCase{"six levels deep, then back to the top",
                 {{"L0", 0}, {"L1", 1}, {"L2", 2}, {"L3", 3}, {"L4", 4}, {"L5", 5}},
                 {{"L4b", 4}, {"T", 0}},
                 "-\t\"Orvanta\"\t#page=1&view=FitB\n"
                 "+\t\t\"L0\"\t#page=1&view=FitB\n"
                 "+\t\t\t\"L1\"\t#page=1&view=FitB\n"
                 "+\t\t\t\t\"L2\"\t#page=1&view=FitB\n"
                 "+\t\t\t\t\t\"L3\"\t#page=1&view=FitB\n"
                 "+\t\t\t\t\t\t\"L4\"\t#page=1&view=FitB\n"
                 "|\t\t\t\t\t\t\t\"L5\"\t#page=1&view=FitB\n"
                 "|\t\t\t\t\t\t\"L4b\"\t#page=2&view=FitB\n"
                 "|\t\t\"T\"\t#page=2&view=FitB\n"}),
    orvanta::test::NomeDalCampo<&TreeCase::Name>());
// clang-format on

// The links of every entry, object by object: A (0), B (1), C (1), D (0) after the root.
TEST_F(OutlineTest, LinksParentsChildrenAndSiblings)
{
    const std::string file = WriteBookmarks({{"A", 0}, {"B", 1}, {"C", 1}}, {{"D", 0}});
    // Pages take objects 7 to 10 and 11 to 14; the outline dictionary comes next.
    const int r = 15;
    const auto ref = [&](int k) { return std::to_string(r + k) + " 0 R"; };
    EXPECT_EQ(test::ObjectBody(file, r),
              "<< /Count 1 /First " + ref(1) + " /Last " + ref(1) + " >>\r\n");
    const std::vector<std::string> expected = {
        "<< /Title (Orvanta)\r\n/Parent " + ref(0) + "\r\n/First " + ref(2) + "\r\n/Last " +
            ref(5) + "\r\n/Count 2\r\n/Dest [7 0 R /FitB]\r\n>>\r\n",
        "<< /Title (A)\r\n/Parent " + ref(1) + "\r\n/First " + ref(3) + "\r\n/Last " + ref(4) +
            "\r\n/Next " + ref(5) + "\r\n/Dest [7 0 R /FitB]\r\n>>\r\n",
        "<< /Title (B)\r\n/Parent " + ref(2) + "\r\n/Next " + ref(4) +
            "\r\n/Dest [7 0 R /FitB]\r\n>>\r\n",
        "<< /Title (C)\r\n/Parent " + ref(2) + "\r\n/Prev " + ref(3) +
            "\r\n/Dest [7 0 R /FitB]\r\n>>\r\n",
        "<< /Title (D)\r\n/Parent " + ref(1) + "\r\n/Prev " + ref(2) +
            "\r\n/Dest [11 0 R /FitB]\r\n>>\r\n",
    };
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(test::ObjectBody(file, r + 1 + static_cast<int>(k)), expected[k])
            << "entry " << k;
    EXPECT_NE(test::ObjectBody(file, 2).find("/Outlines " + ref(0) +
                                             "\r/PageLayout /OneColumn\r/PageMode /UseOutlines"),
              std::string::npos);
}

TEST_F(OutlineTest, OnlyTheRootEntryWritesNoOutline)
{
    const std::string file = WriteBookmarks({});
    const std::string catalog = test::ObjectBody(file, 2);
    EXPECT_NE(catalog.find("/PageMode /UseNone"), std::string::npos) << catalog;
    EXPECT_EQ(catalog.find("/Outlines"), std::string::npos) << catalog;
    EXPECT_EQ(file.find("/Title (Orvanta)\r\n/Parent"), std::string::npos);
    EXPECT_EQ(MutoolOutline(Path), "");
}

// Before the first page there is nothing to point at, so the entry has no destination.
TEST_F(OutlineTest, BookmarkBeforeAnyPageHasNoDestination)
{
    Path = Scratch.File("early.pdf");
    clsPDFCreator pdf;
    pdf.BeginDoc(Path.string());
    pdf.AddBookmark("Proemio", 0, 0);
    pdf.BeginPage();
    pdf.EndPage();
    pdf.EndDoc();
    EXPECT_EQ(test::QpdfProblems(Path), "");
    EXPECT_EQ(MutoolOutline(Path),
              "-\t\"(senza titolo)\"\t#page=1&view=FitB\n|\t\t\"Proemio\"\t(null)\n");
}

struct DestinationCase {
    std::int32_t Scale;
    std::int32_t Type;
    float X, Y, Width, Height, Zoom;
    const char* Written;
    const char* Read;
};

class DestinationTest : public test::PdfFileTest,
                        public ::testing::WithParamInterface<DestinationCase> {};

// The bookmark names the page open when it was added, in page coordinates (y upwards).
TEST_P(DestinationTest, PointsAtThePageOpenWhenAdded)
{
    const DestinationCase& c = GetParam();
    const std::string file = WritePages("dest.pdf", 2, [&](clsPDFCreator& pdf, int page) {
        pdf.SetScale(c.Scale);
        pdf.MoveTo(5, 6);
        if (page == 2)
            pdf.AddBookmark("Canto", 0, c.Type, c.X, c.Y, c.Width, c.Height, c.Zoom);
    });
    const std::string entry = test::ObjectBody(file, 17);
    ASSERT_NE(entry.find("/Title (Canto)"), std::string::npos) << entry;
    const std::string destination =
        std::string(c.Written).empty() ? "" : "/Dest " + std::string(c.Written) + "\r\n";
    EXPECT_EQ(entry.substr(entry.find("R\r\n") + 3), destination + ">>\r\n");
    const std::string tree = MutoolOutline(Path);
    EXPECT_EQ(tree.substr(tree.find('\n') + 1), std::string("|\t\t\"Canto\"\t") + c.Read + "\n");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Kinds, DestinationTest,
    ::testing::Values(DestinationCase{ScalePoint, 0, 0, 0, 0, 0, 0, "[11 0 R /FitB]", "#page=2&view=FitB"},
                      DestinationCase{ScaleMillimetre, 1, 10, 0, 0, 0, 0, "[11 0 R /FitV 28.346]",
                                      "#page=2&view=FitV,28.346"},
                      DestinationCase{ScalePoint, 2, 0, 100, 0, 0, 0, "[11 0 R /FitH 742]", "#page=2&view=FitH,100"},
                      DestinationCase{ScalePoint, 2, 0, 0, 0, 0, 0, "[11 0 R /FitH 836]", "#page=2&view=FitH,6"},
                      DestinationCase{ScalePoint, 3, 10, 20, 30, 40, 0, "[11 0 R /FitR 10 782 40 822]",
                                      "#page=2&viewrect=10,782,30,40"},
                      DestinationCase{ScalePoint, 3, 40, 60, -30, -40, 0, "[11 0 R /FitR 10 782 40 822]",
                                      "#page=2&viewrect=10,782,30,40"},
                      DestinationCase{ScalePoint, 4, 10, 20, 0, 0, 150, "[11 0 R /XYZ 10 822 1.5]",
                                      "#page=2&zoom=150,10,20"},
                      DestinationCase{ScalePoint, 5, 10, 20, 0, 0, 0, "", "(null)"}),
    [](const auto& info) {
        const DestinationCase& c = info.param;
        std::ostringstream name;
        name << (c.Scale == ScalePoint ? "points " : "millimetres ") << "type " << c.Type << " at " << c.X << ' ' << c.Y << ' ' << c.Width << ' '
             << c.Height << " zoom " << c.Zoom;
        std::string text = name.str();
        for (std::size_t minus = text.find('-'); minus != std::string::npos; minus = text.find('-')) text.replace(minus, 1, "minus ");
        return orvanta::test::NomeCaso(text);
    });
// clang-format on

} // namespace
} // namespace orvanta::pdf
