// Text beyond Windows-1252: composite fonts with embedded subsets, checked by what poppler,
// mupdf and qpdf make of them (text given back, fonts listed, glyphs rendered), measuring
// and wrapping with their widths, fallback through fontconfig, and the warnings.
#include "creator_probe.h"
#include "pdf_fixture.h"
#include "support/nomi_casi.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace orvanta::pdf {
namespace {

using Probe = clsPDFCreatorProbe;

constexpr const char* DejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* DejaVuSerif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";

class UnicodeTextTest : public test::PdfFileTest {
protected:
    // pdftotext's (poppler) or mutool's (mupdf) text of the file, line ends and the page
    // break taken out.
    std::string PopplerText()
    {
        return Flat(
            test::RunCommand("pdftotext -q -enc UTF-8 " + test::Quote(Path.string()) + " -", false)
                .Output);
    }
    std::string MupdfText()
    {
        return Flat(
            test::RunCommand("mutool draw -q -F txt " + test::Quote(Path.string()), false).Output);
    }
    // pdffonts' lines for the fonts of the file, its two heading lines left out.
    std::vector<std::string> FontLines()
    {
        const std::string listing =
            test::RunCommand("pdffonts " + test::Quote(Path.string()), false).Output;
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = listing.find('\n', start)) != std::string::npos;
             start = end + 1)
            lines.push_back(listing.substr(start, end - start));
        if (lines.size() >= 2)
            lines.erase(lines.begin(), lines.begin() + 2);
        return lines;
    }
    static std::string Flat(std::string text)
    {
        std::erase(text, '\n');
        std::erase(text, '\f');
        return text;
    }
};

struct ScriptCase {
    const char* Name;
    const char* Text;
};

class RoundTripTest : public UnicodeTextTest, public ::testing::WithParamInterface<ScriptCase> {};

// Each script comes back whole from both readers' text extraction, and the file passes qpdf
// (WritePages checks it).
TEST_P(RoundTripTest, PopplerAndMupdfGiveTheTextBack)
{
    const std::string text = GetParam().Text;
    WritePages("script.pdf", 1, [&](clsPDFCreator& pdf, int) {
        pdf.SetFont("DejaVu Sans", 14, FontStyle::Regular);
        pdf.DrawText(40, 100, text);
        EXPECT_EQ(pdf.Warnings(), std::vector<std::string>{});
    });
    EXPECT_EQ(PopplerText(), text);
    EXPECT_EQ(MupdfText(), text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Scripts, RoundTripTest, ::testing::Values(
    ScriptCase{"latin accents", "Perché già Łódź, Dvořák, Şişli, Ærø, Ÿ, ő ű"},
    ScriptCase{"greek", "Μῆνιν ἄειδε θεὰ Ω ω άέή"},
    ScriptCase{"cyrillic", "Жили-были дед и баба, ЁЯ"},
    ScriptCase{"cjk", "日本語の文章と中文"},
    ScriptCase{"beyond the basic plane", "𐌀𐌁𐌂 Old Italic"},
    ScriptCase{"every script in one line", "Unicode: Ω ж 日本 € “q” 𐌀"}),
    orvanta::test::NomeDalCampo<&ScriptCase::Name>());
// clang-format on

// pdffonts sees a composite font, embedded as a subset with a map back to Unicode, for each
// font file used besides the simple font.
TEST_F(UnicodeTextTest, TheCompositeFontsAreEmbeddedSubsetsWithAUnicodeMap)
{
    WritePages("fonts.pdf", 1, [&](clsPDFCreator& pdf, int) {
        pdf.SetFont("DejaVu Sans", 12, FontStyle::Regular);
        pdf.DrawText(40, 100, "abc Жж");
        pdf.DrawText(40, 130, "日本");
    });
    const std::vector<std::string> lines = FontLines();
    ASSERT_EQ(lines.size(), 3u);
    const std::regex composite(R"(^[A-Z]{6}\+\S+\s+CID TrueType\s+Identity-H\s+yes yes yes .*)");
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [&](const std::string& line) { return std::regex_match(line, composite); }),
        2)
        << lines[0] << "\n"
        << lines[1] << "\n"
        << lines[2];
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("DejaVuSans") != std::string::npos;
    }));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("WenQuanYi") != std::string::npos;
    }));
}

// The embedded file of 100 Greek and Cyrillic letters holds their glyphs, the parts they are
// built of and the box, and nothing else, in less than 30 KB before compression (DejaVu
// Sans itself is over 700 KB); fontTools counts what the letters need in the full font.
TEST_F(UnicodeTextTest, AHundredGlyphSubsetOfDejaVuSansIsUnderThirtyKilobytes)
{
    std::string letters;
    const auto append = [&](char32_t c) {
        letters += static_cast<char>(0xC0 | (c >> 6));
        letters += static_cast<char>(0x80 | (c & 0x3F));
    };
    for (char32_t c = 0x391; c <= 0x3C9; ++c)
        if (c != 0x3A2 && (c <= 0x3A9 || c >= 0x3B1))
            append(c);
    for (char32_t c = 0x410; letters.size() < 200; ++c)
        append(c);
    const std::string file = WritePages("subset.pdf", 1, [&](clsPDFCreator& pdf, int) {
        pdf.SetFont("DejaVu Sans", 8, FontStyle::Regular);
        pdf.DrawText(20, 100, letters);
    });
    std::smatch found;
    ASSERT_TRUE(std::regex_search(file, found, std::regex(R"(/FontFile2 (\d+) 0 R)")));
    const std::string subset = test::DecodedStream(Path, std::stoi(found[1]));
    EXPECT_LT(subset.size(), 30u * 1024);
    const auto fontFile = Scratch.File("subset.ttf");
    std::ofstream(fontFile, std::ios::binary) << subset;
    const std::string count = R"(
import sys
from fontTools.ttLib import TTFont
full = TTFont(sys.argv[2])
glyphs, cmap = full["glyf"], full.getBestCmap()
needed, waiting = {".notdef"}, [cmap[ord(c)] for c in sys.argv[3]]
while waiting:
    name = waiting.pop()
    if name not in needed:
        needed.add(name)
        waiting += glyphs[name].getComponentNames(glyphs)
print(TTFont(sys.argv[1])["maxp"].numGlyphs, len(needed))
)";
    const test::CommandResult glyphs =
        test::RunCommand("/usr/bin/python3 -c '" + count + "' " + test::Quote(fontFile.string()) +
                             " " + DejaVuSans + " " + letters,
                         false);
    const std::size_t blank = glyphs.Output.find(' ');
    ASSERT_NE(blank, std::string::npos) << glyphs.Output;
    EXPECT_EQ(glyphs.Output.substr(0, blank) + "\n", glyphs.Output.substr(blank + 1));
    EXPECT_GE(std::stoi(glyphs.Output), 101);
}

// Measuring, aligning and wrapping use the composite font's widths: what poppler finds
// drawn has the widths the writer measured.
TEST_F(UnicodeTextTest, TextIsMeasuredWithTheWidthsItIsDrawnWith)
{
    const std::string greek = "Ωμέγα";
    const std::string mixed = "Жarλ";
    float greekWidth = 0, mixedWidth = 0;
    WritePages("widths.pdf", 1, [&](clsPDFCreator& pdf, int) {
        pdf.SetFont("DejaVu Sans", 20, FontStyle::Regular);
        greekWidth = pdf.TextLength(greek);
        mixedWidth = pdf.TextLength(mixed);
        pdf.DrawText(50, 100, greek);
        pdf.DrawText(500, 200, mixed, Alignment::Right);
        pdf.DrawText(300, 300, greek, Alignment::Centre);
    });
    // DejaVu Sans: Ω 0.764, μ 0.636, έ 0.541, γ 0.592, α 0.659 em.
    EXPECT_NEAR(greekWidth, 20 * (0.764 + 0.636 + 0.541 + 0.592 + 0.659), 0.05);
    const std::vector<test::WordBox> words = test::WordBoxes(Path);
    ASSERT_EQ(words.size(), 3u);
    EXPECT_NEAR(words[0].XMin, 50, 0.5);
    EXPECT_NEAR(words[0].XMax, 50 + greekWidth, 0.5);
    EXPECT_NEAR(words[1].XMax, 500, 0.5);
    EXPECT_NEAR(words[1].XMax - words[1].XMin, mixedWidth, 0.5);
    EXPECT_NEAR((words[2].XMin + words[2].XMax) / 2, 300, 0.5);
}

// A justified paragraph of Cyrillic and Greek words fills its width on every line but the
// last, and no line runs past it.
TEST_F(UnicodeTextTest, AParagraphWrapsAndJustifiesWithTheCompositeWidths)
{
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += "Жизнь λόγος перевод ἀρχή ";
    std::int32_t lines = 0;
    WritePages("paragraph.pdf", 1, [&](clsPDFCreator& pdf, int) {
        pdf.SetFont("Times New Roman", 11, FontStyle::Regular);
        lines = pdf.DrawParagraph(60, 100, 300, 0, text, 1.2f, 0, Alignment::Justified, 0);
    });
    ASSERT_GT(lines, 3);
    std::vector<double> rightEdges(static_cast<std::size_t>(lines), 0);
    std::vector<double> lefts(static_cast<std::size_t>(lines), 1e9);
    std::vector<double> baselines;
    for (const test::WordBox& word : test::WordBoxes(Path)) {
        auto at = std::find_if(baselines.begin(), baselines.end(),
                               [&](double y) { return std::abs(y - word.YMax) < 1; });
        if (at == baselines.end())
            at = baselines.insert(baselines.end(), word.YMax);
        const auto line = static_cast<std::size_t>(at - baselines.begin());
        ASSERT_LT(line, rightEdges.size());
        rightEdges[line] = std::max(rightEdges[line], word.XMax);
        lefts[line] = std::min(lefts[line], word.XMin);
    }
    for (std::size_t line = 0; line + 1 < rightEdges.size(); ++line) {
        EXPECT_NEAR(lefts[line], 60, 0.5) << "line " << line;
        EXPECT_NEAR(rightEdges[line], 360, 0.5) << "line " << line;
    }
    EXPECT_LE(rightEdges.back(), 360.5);
}

// Greek and Cyrillic words with the blanks and punctuation between them go out in one run
// of the composite font where its blank and punctuation are as wide as the current font's
// (Times New Roman's stand-in has its widths): one font change, not one a word. They are
// drawn where they were measured, and the blanks come back in the copied text.
TEST_F(UnicodeTextTest, WordsOfOneScriptGoOutAsOneRun)
{
    const std::string text = "Nel mezzo, Μῆνιν ἄειδε θεὰ, Жили-были дед";
    float width = 0;
    const std::string file = WritePages("run.pdf", 1, [&](clsPDFCreator& pdf, int) {
        pdf.SetFont("Times New Roman", 12, FontStyle::Regular);
        width = pdf.TextLength(text);
        pdf.DrawText(40, 100, text);
    });
    const std::regex selection(R"(/_UNI_\d+ 12 Tf)");
    EXPECT_EQ(std::distance(std::sregex_iterator(file.begin(), file.end(), selection),
                            std::sregex_iterator()),
              1);
    EXPECT_EQ(PopplerText(), text);
    EXPECT_EQ(MupdfText(), text);
    const std::vector<test::WordBox> words = test::WordBoxes(Path);
    ASSERT_FALSE(words.empty());
    EXPECT_NEAR(words.front().XMin, 40, 0.5);
    EXPECT_NEAR(words.back().XMax, 40 + width, 0.5);
}

// A paragraph's lines share one text object: a line that starts with Latin after a line that
// ended in Cyrillic selects the current font again, and every word comes back in its order.
TEST_F(UnicodeTextTest, AParagraphGoesBackToTheCurrentFontWhereALineNeedsIt)
{
    std::string text;
    for (int i = 0; i < 10; ++i)
        text += "Жизнь parola λόγος (verso) перевод terzina ";
    WritePages("lines.pdf", 1, [&](clsPDFCreator& pdf, int) {
        pdf.SetFont("Times New Roman", 11, FontStyle::Regular);
        EXPECT_GT(pdf.DrawParagraph(60, 100, 130, 0, text, 1.2f, 0, Alignment::Left, 0), 8);
    });
    std::vector<std::string> expected;
    std::istringstream words(text);
    for (std::string word; words >> word;)
        expected.push_back(word);
    std::vector<std::string> drawn;
    for (const test::WordBox& word : test::WordBoxes(Path))
        drawn.push_back(word.Text);
    EXPECT_EQ(drawn, expected);
}

// Codes whose bytes a literal string escapes are never given: 400 different ideographs take
// codes past 0x0A, 0x0D, 0x28, 0x29, 0x5C and 0x100, and each comes back in both readers.
TEST_F(UnicodeTextTest, HundredsOfDifferentCharactersComeBack)
{
    // An ideograph in UTF-8: three bytes.
    const auto utf8 = [](char32_t c) {
        return std::string{static_cast<char>(0xE0 | (c >> 12)),
                           static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                           static_cast<char>(0x80 | (c & 0x3F))};
    };
    std::vector<std::string> lines;
    for (char32_t c = 0x4E00; c < 0x4E00 + 400; c += 20) {
        std::string line;
        for (char32_t d = c; d < c + 20; ++d)
            line += utf8(d);
        lines.push_back(line);
    }
    WritePages("many.pdf", 1, [&](clsPDFCreator& pdf, int) {
        pdf.SetFont("DejaVu Sans", 12, FontStyle::Regular);
        for (std::size_t i = 0; i < lines.size(); ++i)
            pdf.DrawText(40, 60 + 20 * static_cast<float>(i), lines[i]);
    });
    std::string all;
    for (const std::string& line : lines)
        all += line;
    EXPECT_EQ(PopplerText(), all);
    EXPECT_EQ(MupdfText(), all);
}

// Bold italic text falls back on a bold italic font: Times New Roman's stand-in has Greek.
TEST_F(UnicodeTextTest, TheFallbackKeepsTheStyle)
{
    WritePages("style.pdf", 1, [&](clsPDFCreator& pdf, int) {
        pdf.SetFont("Times New Roman", 12, FontStyle::BoldItalic);
        pdf.DrawText(40, 100, "λόγος");
        pdf.SetFont("Times New Roman", 12, FontStyle::Regular);
        pdf.DrawText(40, 120, "λόγος");
    });
    std::vector<std::string> composite;
    for (const std::string& line : FontLines())
        if (line.find("CID TrueType") != std::string::npos)
            composite.push_back(line.substr(7, line.find(' ') - 7));
    std::sort(composite.begin(), composite.end());
    EXPECT_EQ(composite,
              (std::vector<std::string>{"LiberationSerif", "LiberationSerif-BoldItalic"}));
    EXPECT_EQ(PopplerText(), "λόγοςλόγος");
}

// A byte that starts no valid sequence is U+FFFD, measured and drawn as such, and a sequence
// cut by the end of the text is never completed by the bytes after it.
TEST_F(UnicodeTextTest, InvalidUtf8IsDrawnAsTheReplacementCharacter)
{
    const std::string buffer = "a\xFF"
                               "b\xE2\x82\xAC";
    const std::string_view cut(buffer.data(), buffer.size() - 1); // "a", FF, "b", E2 82
    WritePages("invalid.pdf", 1, [&](clsPDFCreator& pdf, int) {
        pdf.SetFont("DejaVu Sans", 12, FontStyle::Regular);
        EXPECT_FLOAT_EQ(pdf.TextLength(cut), pdf.TextLength("a\uFFFDb\uFFFD\uFFFD"));
        EXPECT_GT(pdf.TextLength(cut), pdf.TextLength("a?b??"));
        pdf.DrawText(40, 100, cut);
    });
    EXPECT_EQ(PopplerText(), "a\uFFFDb\uFFFD\uFFFD");
}

// A character no installed font has is drawn as a box, keeps its place in the copied text,
// and is reported once for the whole document however often it is drawn or measured.
TEST_F(UnicodeTextTest, ACharacterNoFontHasIsABoxReportedOnce)
{
    std::vector<std::string> warnings;
    WritePages("missing.pdf", 2, [&](clsPDFCreator& pdf, int) {
        pdf.SetFont("DejaVu Sans", 12, FontStyle::Regular);
        pdf.DrawText(40, 100, "x\u0378y\u0378");
        pdf.SetFont("DejaVu Sans", 12, FontStyle::Bold);
        pdf.DrawText(40, 120, "\u0378");
        pdf.TextLength("\U0002FFFD");
        warnings = pdf.Warnings();
    });
    EXPECT_EQ(warnings,
              (std::vector<std::string>{
                  "no installed font has the character U+0378: drawn as the missing-glyph box",
                  "no installed font has the character U+2FFFD: drawn as the missing-glyph box"}));
    EXPECT_EQ(PopplerText(), "x\u0378y\u0378\u0378x\u0378y\u0378\u0378");
}

// A font file fontconfig lists but that is damaged on the disk is refused, its path said,
// and the next font that has the character draws it.
TEST_F(UnicodeTextTest, ADamagedFontFileIsRefusedAndTheNextOneUsed)
{
    const auto fonts = Scratch.File("fonts");
    std::filesystem::create_directory(fonts);
    const auto damaged = fonts / "DejaVuSans.ttf";
    std::filesystem::copy_file(DejaVuSans, damaged);
    std::filesystem::copy_file(DejaVuSerif, fonts / "DejaVuSerif.ttf");
    const auto configuration = Scratch.File("fonts.conf");
    std::ofstream(configuration) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << fonts.string()
                                 << "</dir><cachedir>" << Scratch.File("cache").string()
                                 << "</cachedir></fontconfig>\n";
    const auto finder = FontFinder::FromConfiguration(configuration.string());
    const std::vector<FontCandidate> candidates = finder->Candidates("DejaVu Sans", false, false);
    ASSERT_EQ(candidates.size(), 2u);
    ASSERT_EQ(candidates[0].Path, damaged.string());
    // Cut after its table directory: every table lies past the end.
    std::filesystem::resize_file(damaged, 400);

    std::vector<std::string> warnings;
    Path = Scratch.File("damaged.pdf");
    clsPDFCreator pdf;
    Probe::UseFonts(pdf, finder);
    pdf.BeginDoc(Path.string());
    pdf.BeginPage();
    pdf.SetFont("DejaVu Sans", 12, FontStyle::Regular);
    pdf.DrawText(40, 100, "Жж");
    pdf.DrawText(40, 120, "Ω");
    pdf.EndPage();
    pdf.EndDoc();
    EXPECT_EQ(test::QpdfProblems(Path), "");
    ASSERT_EQ(pdf.Warnings().size(), 1u);
    EXPECT_NE(pdf.Warnings()[0].find("\"" + damaged.string() + "\""), std::string::npos)
        << pdf.Warnings()[0];
    const std::vector<std::string> lines = FontLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("CID TrueType") != std::string::npos &&
                                       line.find("DejaVuSerif") != std::string::npos;
                            }),
              1);
    EXPECT_EQ(PopplerText(), "ЖжΩ");
}

// The glyph poppler and mupdf draw is the font's own: each page rendering, cut to its ink,
// matches ImageMagick's rendering of the character from the font file far better than the
// rendering of another character does.
TEST_F(UnicodeTextTest, ReadersRenderTheFontsOwnGlyph)
{
    WritePages("glyph.pdf", 1, [&](clsPDFCreator& pdf, int) {
        pdf.SetFont("DejaVu Sans", 200, FontStyle::Regular);
        pdf.DrawText(100, 300, "Ж");
    });
    // Each rendering, cut to its ink, grey, at 64 by 64 pixels.
    const auto ink = [&](const std::string& name, const std::string& render) {
        const auto out = Scratch.File(name + ".png");
        const auto trimmed = Scratch.File(name + "-trim.png");
        EXPECT_EQ(test::RunCommand(render + " && convert " + test::Quote(out.string()) +
                                   " -colorspace Gray -trim +repage -resize 64x64! " +
                                   test::Quote(trimmed.string()))
                      .ExitCode,
                  0)
            << name;
        return trimmed.string();
    };
    const std::string pdf = test::Quote(Path.string());
    const std::string poppler =
        ink("poppler", "pdftoppm -r 72 -gray -png -singlefile " + pdf + " " +
                           test::Quote(Scratch.File("poppler").string()));
    const std::string mupdf =
        ink("mupdf", "mutool draw -q -r 72 -o " + test::Quote(Scratch.File("mupdf.png").string()) +
                         " " + pdf + " 1");
    const auto label = [&](const std::string& name, const std::string& character) {
        return ink(name, std::string("convert -font ") + DejaVuSans +
                             " -pointsize 200 -density 72 label:" + character + " " +
                             test::Quote(Scratch.File(name + ".png").string()));
    };
    const std::string same = label("same", "Ж");
    const std::string other = label("other", "Ц");
    const auto difference = [](const std::string& a, const std::string& b) {
        const test::CommandResult result = test::RunCommand(
            "compare -metric RMSE " + test::Quote(a) + " " + test::Quote(b) + " null:");
        const std::size_t open = result.Output.find('(');
        return open == std::string::npos ? 1.0 : std::stod(result.Output.substr(open + 1));
    };
    for (const std::string& drawn : {poppler, mupdf}) {
        const double near = difference(drawn, same);
        EXPECT_LT(near, 0.1) << drawn;
        EXPECT_LT(near * 3, difference(drawn, other)) << drawn;
    }
}

} // namespace
} // namespace orvanta::pdf
