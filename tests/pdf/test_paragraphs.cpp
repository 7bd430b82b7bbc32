// Word-wrapped paragraphs and text boxes: the lines and operators written, the height
// limits, the vertical placement, and the layout as pdftotext reads it back.
#include "creator_probe.h"
#include "pdf_fixture.h"
#include "support/nomi_casi.h"

#include <cmath>
#include <map>
#include <regex>
#include <sstream>

namespace orvanta::pdf {
namespace {

// Ordinary prose with single blanks between words, long enough to wrap into several lines at a
// width of 300; the last test cuts it on whitespace and expects exactly these words back from
// pdftotext, three times over.
const std::string Prose = "Nel mezzo del cammin di nostra vita mi ritrovai per una selva oscura, "
                          "che la diritta via era smarrita. "
                          "Ahi quanto a dir qual era cosa dura esta selva selvaggia e aspra e "
                          "forte che nel pensier rinova la paura! "
                          "Tant' è amara che poco è più morte; ma per trattar del ben ch'i' vi "
                          "trovai, dirò de l'altre cose ch'i' v'ho scorte.";

class ParagraphTest : public test::PdfFileTest {
protected:
    // Draws inside one page at points scale and gives back the page's text operators after
    // its set-up lines.
    std::string Draw(const std::function<void(clsPDFCreator&)>& draw)
    {
        // One page is written, and the callback ignores the page index it is given.
        WritePages("paragraph.pdf", 1, [&](clsPDFCreator& pdf, int) { draw(pdf); });
        // The page stream starts with the writer's own set-up lines, the last of which sets the
        // stroke colour to black. Everything after the first "0 0 0 RG\r\n" is what the callback
        // drew, so the tests compare only that.
        const std::string content = test::PageContents(Path).at(0);
        const std::string start = "0 0 0 RG\r\n";
        return content.substr(content.find(start) + start.size());
    }

    // The shown strings, one per line.
    static std::vector<std::string> Shown(const std::string& content)
    {
        std::vector<std::string> lines;
        // Captures the text between the parentheses of each show operator. The lazy match stops at
        // the first ") Tj ", so each line of a paragraph yields one entry, in the order written.
        static const std::regex shown(R"(\((.*?)\) Tj )");
        for (auto it = std::sregex_iterator(content.begin(), content.end(), shown);
             it != std::sregex_iterator(); ++it)
            lines.push_back((*it)[1]);
        return lines;
    }
};

TEST_F(ParagraphTest, WordWiderThanTheLineStandsAlone)
{
    std::int32_t lines = 0;
    const std::string content = Draw([&](clsPDFCreator& pdf) {
        pdf.SetFont("Arial", 10, FontStyle::Regular);
        std::string text = "a Supercalifragilistichespiralidoso b c";
        // A width of 50 at Arial 10 holds "b c" but not the long word. The word is not broken; it
        // gets a line of its own. The return value is the number of lines drawn: "a", the long
        // word and "b c" make 3.
        lines = pdf.DrawParagraph(72, 100, 50, 0, text, 1, 0, Alignment::Left, 0);
    });
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(Shown(content),
              (std::vector<std::string>{"a", "Supercalifragilistichespiralidoso", "b c"}));
}

TEST_F(ParagraphTest, EmptyParagraphsKeepTheirLineAndBlanksAreSingle)
{
    // DrawParagraph takes the text by reference and rewrites it, so it is a named string here and
    // is checked after the call.
    std::string text = "A\r\n\r\nB   C";
    const std::string content = Draw([&](clsPDFCreator& pdf) {
        pdf.SetFont("Times", 12, FontStyle::Regular);
        EXPECT_EQ(pdf.DrawParagraph(72, 100, 400, 0, text, 1, 0, Alignment::Left, 0), 3);
    });
    // The blank run between B and C shrinks to one blank. The empty paragraph between the two CR
    // LF pairs now holds one blank, which is why three lines are counted and the middle one shows
    // "( )".
    EXPECT_EQ(text, "A\r\n \r\nB C");
    // The leading in TL is the font size times the line spacing, 12 × 1 = 12. The first Tm flips
    // the y axis about the page height 842, the second puts the first line at (72, 100), and each
    // line ends with T* to step down one leading.
    EXPECT_EQ(content, "BT\r\n/_FNT_1 12 Tf 12 TL\r\n1 0 0 -1 0 842 Tm\r\n1 0 0 -1 72 100 Tm\r\n"
                       "(A) Tj T*\r( ) Tj T*\r(B C) Tj T*\r\r\nET\r\n");
}

// The text given back: blank runs of any length are one blank, and every empty paragraph,
// however many follow each other, holds one blank.
struct BlankCase {
    const char* What;
    std::string Given;
    // Given is handed to DrawParagraph; Normal is how the text must read after the call.
    std::string Normal;
};

class BlankRunTest : public ParagraphTest, public ::testing::WithParamInterface<BlankCase> {};

TEST_P(BlankRunTest, CollapseAndFillEmptyParagraphs)
{
    std::string text = GetParam().Given;
    // The drawn content is not looked at; only the text as DrawParagraph leaves it matters.
    Draw([&](clsPDFCreator& pdf) {
        pdf.SetFont("Times", 12, FontStyle::Regular);
        pdf.DrawParagraph(72, 100, 400, 0, text, 1, 0, Alignment::Left, 0);
    });
    EXPECT_EQ(text, GetParam().Normal);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, BlankRunTest,
    ::testing::Values(BlankCase{"long run of spaces", "A" + std::string(160000, ' ') + "B", "A B"},
                      BlankCase{"empty paragraphs between", "A\r\n\r\n\r\n\r\nB", "A\r\n \r\n \r\n \r\nB"},
                      BlankCase{"empty paragraphs at both ends", "\r\n\r\nA\r\n\r\n", "\r\n \r\nA\r\n \r\n"},
                      BlankCase{"paragraphs of blanks", "A  \r\n   \r\n\r\n  B", "A \r\n \r\n \r\n B"},
                      BlankCase{"lone CR and LF are no paragraph", "A\r\r\n\n", "A\r\r\n\n"}),
    orvanta::test::NomeDalCampo<&BlankCase::What>());
// clang-format on

TEST_F(ParagraphTest, JustifiedLinesCarryTheirWordSpacingAndTheLastDoesNot)
{
    const std::string content = Draw([&](clsPDFCreator& pdf) {
        pdf.SetFont("Arial", 11, FontStyle::Regular);
        // 0.5 is the word spacing the writer restores after each stretched line, which is why "0.5
        // Tw" follows every justified Tj.
        pdf.SetWordSpacing(0.5f);
        std::string text = Prose + "\r\nFine.";
        // Line spacing 1.2 and an indent of 20. The checks below show the indent as "20 0 Td"
        // before the first line of each paragraph and "-20 0 Td" after it.
        pdf.DrawParagraph(72, 100, 300, 0, text, 1.2f, 20, Alignment::Justified, 0);
    });
    std::istringstream lines(content);
    std::vector<std::string> written;
    // Lines end with "T*\r", so splitting on CR gives one piece per line. Pieces that follow a CR
    // LF start with its LF, hence the optional \n at the start of each pattern.
    for (std::string line; std::getline(lines, line, '\r');)
        if (line.find(") Tj ") != std::string::npos)
            written.push_back(line);
    // At least three justified lines, plus the last line of the prose paragraph and the "Fine."
    // line.
    ASSERT_GE(written.size(), 5u);
    // A justified line has its own computed Tw, the indent only if it is a paragraph's first line,
    // and a shown string holding at least one blank. After it, the word spacing goes back to 0.5
    // and the indent is undone before T*.
    static const std::regex justified(
        R"(^\n?[\d.]+ Tw (20 0 Td )?\(.* .*\) Tj 0\.5 Tw (-20 0 Td )?T\*$)");
    // Every line except the last two, which end their paragraphs and are not stretched.
    for (std::size_t i = 0; i + 2 < written.size(); ++i)
        EXPECT_TRUE(std::regex_match(written[i], justified)) << written[i];
    EXPECT_TRUE(std::regex_search(written[0], std::regex(R"(Tw 20 0 Td \(Nel )"))) << written[0];
    // The last line of the prose paragraph carries no Tw of its own and no indent.
    EXPECT_TRUE(
        std::regex_match(written[written.size() - 2], std::regex(R"(^\n?\([^)]*\) Tj T\*$)")))
        << "last line of the first paragraph: " << written[written.size() - 2];
    // "Fine." is both the first and the last line of its paragraph, so it is indented but not
    // stretched.
    EXPECT_TRUE(
        std::regex_match(written.back(), std::regex(R"(^\n?20 0 Td \(Fine\.\) Tj -20 0 Td T\*$)")))
        << "one-word line: " << written.back();
}

TEST_F(ParagraphTest, ParagraphHeightLimitCountsLinesTimesSpacing)
{
    // The scale is centimetres here, so the height 22 passed below is 22 × 28.346 = 623.6 points.
    Path = Scratch.File("limit.pdf");
    clsPDFCreator pdf;
    pdf.SetScale(ScaleCentimetre);
    pdf.BeginDoc(Path.string());
    pdf.BeginPage();
    pdf.SetFont("Arial", 1, FontStyle::Regular);
    std::string words;
    // 700 "w " and a final "w" give 701 one-letter words in the first paragraph, more lines than
    // the height holds. "x y z" follow as a second paragraph.
    for (int i = 0; i < 700; ++i)
        words += "w ";
    words += "w\r\nx y z";
    // One word per line: 624 lines pass 623.6 points, then each later paragraph gets one.
    EXPECT_EQ(pdf.DrawParagraph(1, 1, 0.001f, 22, words, 1, 0, Alignment::Left, 0), 625);
    pdf.EndPage();
    pdf.EndDoc();
    // The file stays readable by qpdf without problems although the first paragraph was cut short.
    EXPECT_EQ(test::QpdfProblems(Path), "");
}

TEST_F(ParagraphTest, TextBoxStopsAtItsHeight)
{
    std::int32_t lines = 0;
    const std::string content = Draw([&](clsPDFCreator& pdf) {
        pdf.SetFont("Times", 10, FontStyle::Regular);
        std::string text = "uno due\r\ntre quattro\r\ncinque sei";
        // A width of 1 puts each word on its own line. With a box height of 35 at Times 10 and
        // spacing 1, only four lines are drawn, so "cinque" and "sei" are dropped and the call
        // returns 4.
        lines = pdf.DrawTextBox(72, 100, 1, 35, text, 1, 0, Alignment::Left, 0);
    });
    EXPECT_EQ(lines, 4);
    EXPECT_EQ(Shown(content), (std::vector<std::string>{"uno", "due", "tre", "quattro"}));
}

struct BoxCase {
    const char* Font;
    // Alignment bits combined with |; FirstBaseline is the y the first line's Tm must carry, as
    // the writer formats it.
    std::int32_t Align;
    const char* FirstBaseline;
};

class TextBoxPlacementTest : public ParagraphTest, public ::testing::WithParamInterface<BoxCase> {};

// Three lines of leading 12 in a box from y 100 to 300.
TEST_P(TextBoxPlacementTest, PutsTheFirstBaselineWhereTheBitsSay)
{
    const BoxCase& c = GetParam();
    const std::string content = Draw([&](clsPDFCreator& pdf) {
        pdf.SetFont(c.Font, 10, FontStyle::Regular);
        std::string text = "uno\r\ndue\r\ntre";
        // Size 10 at spacing 1.2 gives the leading of 12. For Times, top alignment puts the first
        // baseline one leading under the top: 100 + 12 = 112. Bottom alignment puts the third
        // baseline on the bottom, so the first is at 300 − 2 × 12 = 276. Middle alignment sits
        // halfway, (112 + 276) / 2 = 194. The Arial cases sit 2.21 higher, at 109.79 and 273.79.
        pdf.DrawTextBox(72, 100, 400, 200, text, 1.2f, 0, c.Align, 0);
    });
    // The first baseline is set by the Tm that follows the page's flipped matrix, so the search
    // anchors on "1 0 0 -1 72 " at the start of a line.
    EXPECT_NE(content.find(std::string("\r\n1 0 0 -1 72 ") + c.FirstBaseline + " Tm\r\n"),
              std::string::npos)
        << content;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bits, TextBoxPlacementTest,
                         ::testing::Values(BoxCase{"Times", Alignment::Left, "112"},
                                           BoxCase{"Times", Alignment::Left | Alignment::BoxBottom, "276"},
                                           BoxCase{"Times", Alignment::Left | Alignment::BoxMiddle, "194"},
                                           BoxCase{"Arial", Alignment::Left | Alignment::BoxBottom, "273.79"},
                                           BoxCase{"Arial", Alignment::Left, "109.79"}),
    [](const auto& info) { return std::string(info.param.Font) + "Bits" + std::to_string(info.param.Align); });
// clang-format on

TEST_F(ParagraphTest, PdftotextReadsTheLinesInOrderWhereTheAlignmentPutsThem)
{
    struct Block {
        std::int32_t Align;
        float Y;
    };
    // Three copies of the prose on one page, 200 points apart, each in a different alignment.
    const std::vector<Block> blocks = {
        {Alignment::Justified, 100}, {Alignment::Right, 300}, {Alignment::Centre, 500}};
    const float x = 72;
    const float width = 300;
    Draw([&](clsPDFCreator& pdf) {
        pdf.SetFont("Helvetica", 11, FontStyle::Regular);
        for (const Block& block : blocks) {
            std::string text = Prose;
            // A fresh copy for each block, because DrawParagraph rewrites the string it is given.
            pdf.DrawParagraph(x, block.Y, width, 0, text, 1.2f, 0, block.Align, 0);
        }
    });
    const auto words = test::WordBoxes(Path);
    // Words grouped by line (their top edge), per block.
    std::map<int, std::vector<test::WordBox>> lines;
    for (const auto& word : words)
        lines[static_cast<int>(std::lround(word.YMin))].push_back(word);
    std::string read;
    for (const auto& word : words)
        read += word.Text + " ";
    std::istringstream prose(Prose);
    std::string expected;
    // The expected words are cut on whitespace and joined the same way as the read words, so where
    // lines broke does not matter. Three copies in order show the blocks are read top to bottom.
    for (std::string word; prose >> word;)
        expected += word + " ";
    EXPECT_EQ(read, expected + expected + expected);

    for (std::size_t b = 0; b < blocks.size(); ++b) {
        std::vector<std::vector<test::WordBox>> blockLines;
        // A block's lines are those whose top lies between 20 above its Y and 180 below it, which
        // stops short of the next block 200 points down.
        for (const auto& [top, line] : lines)
            if (top >= blocks[b].Y - 20 && top < blocks[b].Y + 180)
                blockLines.push_back(line);
        ASSERT_GE(blockLines.size(), 3u) << "block " << b;
        for (std::size_t i = 0; i < blockLines.size(); ++i) {
            // The first and last words of a line give its left and right edges, taking the words
            // in the order WordBoxes lists them.
            const double left = blockLines[i].front().XMin;
            const double right = blockLines[i].back().XMax;
            const bool last = i + 1 == blockLines.size();
            if (blocks[b].Align == Alignment::Justified) {
                EXPECT_NEAR(left, x, 0.5) << "justified line " << i;
                // The last justified line is not stretched, so only its left edge is checked.
                if (!last) {
                    EXPECT_NEAR(right, x + width, 0.5) << "justified line " << i;
                }
            } else if (blocks[b].Align == Alignment::Right) {
                EXPECT_NEAR(right, x + width, 0.5) << "right-aligned line " << i;
            } else {
                // A centred line's midpoint must lie at x + width / 2 = 72 + 150 = 222.
                EXPECT_NEAR((left + right) / 2, x + width / 2, 0.5) << "centred line " << i;
            }
        }
    }
}

} // namespace
} // namespace orvanta::pdf
