// AddFont on real TrueType files: the metrics and widths agree with fontTools, the
// embedded file decodes back to itself, and real readers draw and extract text set in it.
#include "creator_probe.h"
#include "pdf_fixture.h"

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace orvanta::pdf {
namespace {

using Probe = clsPDFCreatorProbe;

// Directory the installed font packages are looked up in; each test appends a path relative to it,
// so a missing package makes that test skip instead of fail.
const char* const FontFolder = "/usr/share/fonts/truetype/";

// Holds the script's three output lines as text: the family name, the descriptor entries that
// follow "/FontName /Family " in the written descriptor, and the 256 widths separated by spaces.
// Comparing whole strings keeps the writer and fontTools in step entry for entry.
struct FontExpectation {
    std::string Family;
    std::string Descriptor;
    std::string Widths;
};

// fontTools' reading of the same file, or an empty family when fontTools is missing.
FontExpectation FontToolsReading(const std::string& path)
{
    // Runs the helper script on the font file; any nonzero exit is read as fontTools being absent
    // and gives back an expectation with an empty family, which the callers check before they
    // compare anything.
    const test::CommandResult result = test::RunCommand(
        "/usr/bin/python3 " +
            test::Quote(std::string(ORVANTA_SOURCE_DIR) + "/tests/pdf/truetype_expected.py") + " " +
            test::Quote(path),
        false);
    FontExpectation expected;
    if (result.ExitCode != 0)
        return expected;
    // Lines are taken in order; output with fewer lines leaves the later fields empty, so those
    // comparisons fail instead of skipping.
    std::istringstream lines(result.Output);
    std::getline(lines, expected.Family);
    std::getline(lines, expected.Descriptor);
    std::getline(lines, expected.Widths);
    return expected;
}

class TrueTypeFontTest : public test::PdfFileTest,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(TrueTypeFontTest, AgreesWithFontTools)
{
    const std::string font = std::string(FontFolder) + GetParam();
    if (!std::filesystem::exists(font))
        GTEST_SKIP() << font << " is not installed (fonts-dejavu-core, fonts-liberation2)";
    const FontExpectation expected = FontToolsReading(font);
    if (expected.Family.empty())
        GTEST_SKIP() << "fontTools is not installed (python3-fonttools)";

    Path = Scratch.File("font.pdf");
    clsPDFCreator pdf;
    // AddFont is called before BeginDoc and returns the family it registers, which must equal
    // fontTools' name for the file.
    EXPECT_EQ(pdf.AddFont(font), expected.Family);
    pdf.BeginDoc(Path.string());
    pdf.BeginPage();
    pdf.EndPage();
    pdf.EndDoc();
    EXPECT_EQ(test::QpdfProblems(Path), "");
    const std::string file = test::ReadWholeFile(Path);
    // Object 11 is the registered font and object 12 its descriptor, as the expected
    // "/FontDescriptor 12 0 R" below requires.
    const std::string fontObject = test::ObjectBody(file, 11);
    // Everything before /Widths is compared byte for byte, CRLF line ends and the shared encoding
    // object 3 included.
    EXPECT_EQ(fontObject.substr(0, fontObject.find("/Widths")),
              "<< /Type /Font /Subtype /TrueType /Name /_FNT_1 /BaseFont /" + expected.Family +
                  " /FirstChar 0 /LastChar 255\r\n/Encoding 3 0 R\r\n/FontDescriptor 12 0 R\r\n");
    // The offset 11 is the length of "/Widths [\r\n", so the copy starts at the first width.
    std::string widths = fontObject.substr(fontObject.find("/Widths [\r\n") + 11);
    widths = widths.substr(0, widths.find("]\r\n"));
    // The writer wraps the widths over several lines, so line ends are dropped before comparing.
    // Each width is followed by a space, which is why the expected string gets one more space at
    // its end.
    std::string written;
    for (const char c : widths)
        if (c != '\r' && c != '\n')
            written += c;
    EXPECT_EQ(written, expected.Widths + " ");
    EXPECT_EQ(test::ObjectBody(file, 12), "<< /Type /FontDescriptor /FontName /" + expected.Family +
                                              " " + expected.Descriptor + " \r\n >>\r\n");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fonts, TrueTypeFontTest,
                         ::testing::Values("dejavu/DejaVuSans.ttf", "dejavu/DejaVuSansMono.ttf",
                                           "dejavu/DejaVuSerif-BoldItalic.ttf", "dejavu/DejaVuSans-Oblique.ttf",
                                           "liberation2/LiberationSans-Regular.ttf",
                                           "liberation2/LiberationSerif-Italic.ttf",
                                           "liberation2/LiberationMono-Bold.ttf"),
                         [](const auto& info) {
                             // Turns the parameter into a test name: the folder is dropped and
                             // every other non-alphanumeric character becomes '_', so
                             // "dejavu/DejaVuSans-Oblique.ttf" gives "DejaVuSans_Oblique_ttf".
                             std::string name = info.param;
                             name = name.substr(name.find('/') + 1);
                             for (char& c : name) if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });
// clang-format on

class EmbeddedFontTest : public test::PdfFileTest {};

TEST_F(EmbeddedFontTest, SymbolCharacterMapIsReadFromItsPrivateRange)
{
    const std::string source = std::string(FontFolder) + "dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(source))
        GTEST_SKIP() << source << " is not installed (fonts-dejavu-core)";
    // The helper script writes a changed copy of the DejaVu font into the scratch folder; a
    // nonzero exit is taken as fontTools being absent and skips the test.
    const std::string font = Scratch.File("symbol.ttf").string();
    const test::CommandResult made = test::RunCommand(
        "/usr/bin/python3 " +
        test::Quote(std::string(ORVANTA_SOURCE_DIR) + "/tests/pdf/make_symbol_font.py") + " " +
        test::Quote(source) + " " + test::Quote(font));
    if (made.ExitCode != 0)
        GTEST_SKIP() << "fontTools is not installed (python3-fonttools): " << made.Output;
    const FontExpectation expected = FontToolsReading(font);
    // Stops here, so that a wrong or unreadable copy is never compared with what the writer
    // produced.
    ASSERT_EQ(expected.Family, "DejaVuSansSymbol");
    // Checks that the copy is read with "/Flags 4" at the start of its descriptor entries, before
    // the writer's descriptor is compared with that reading.
    EXPECT_EQ(expected.Descriptor.substr(0, 9), "/Flags 4 ");

    Path = Scratch.File("symbol.pdf");
    clsPDFCreator pdf;
    EXPECT_EQ(pdf.AddFont(font), expected.Family);
    pdf.BeginDoc(Path.string());
    pdf.BeginPage();
    pdf.EndPage();
    pdf.EndDoc();
    EXPECT_EQ(test::QpdfProblems(Path), "");
    const std::string file = test::ReadWholeFile(Path);
    EXPECT_EQ(test::ObjectBody(file, 12), "<< /Type /FontDescriptor /FontName /" + expected.Family +
                                              " " + expected.Descriptor + " \r\n >>\r\n");
    std::string widths = test::ObjectBody(file, 11);
    widths = widths.substr(widths.find("/Widths [\r\n") + 11);
    widths = widths.substr(0, widths.find("]\r\n"));
    std::string written;
    for (const char c : widths)
        if (c != '\r' && c != '\n')
            written += c;
    EXPECT_EQ(written, expected.Widths + " ");
    // Code 0x41 reaches "A" through 0xF041.
    std::istringstream each(expected.Widths);
    // Parses the expected widths into integers; their position in the list is the character code,
    // so there must be exactly 256 of them.
    std::vector<int> byCode{std::istream_iterator<int>(each), std::istream_iterator<int>()};
    ASSERT_EQ(byCode.size(), 256u);
    // Indexing with 'A' selects code 65, whose expected width here is 684.
    EXPECT_EQ(byCode['A'], 684);
}

TEST_F(EmbeddedFontTest, FileDecodesToItselfAndReadersUseIt)
{
    const std::string font = std::string(FontFolder) + "dejavu/DejaVuSerif.ttf";
    if (!std::filesystem::exists(font))
        GTEST_SKIP() << font << " is not installed (fonts-dejavu-core)";
    Path = Scratch.File("embedded.pdf");
    {
        clsPDFCreator pdf;
        // When a name is given, AddFont returns that name and not the file's own family. The third
        // argument true leads to the FontFile2 stream that is checked below.
        EXPECT_EQ(pdf.AddFont(font, "Serif Testo", true), "Serif Testo");
        pdf.BeginDoc(Path.string());
        pdf.BeginPage();
        // The lower-case spelling must still find the font registered as "Serif Testo".
        pdf.SetFont("serif testo", 14, FontStyle::Regular);
        pdf.DrawText(72, 100, "Nel mezzo del cammin, città e virtù", Alignment::Left, 0);
        pdf.EndPage();
        pdf.EndDoc();
    }
    EXPECT_EQ(test::QpdfProblems(Path), "");
    const std::string file = test::ReadWholeFile(Path);
    const std::string fontFile = test::ReadWholeFile(font);
    // Object 13 holds the font file, and decoding it must give the file back exactly. Object 15
    // holds the file's size and object 14 the size of the LZW encoding of the file, each as a bare
    // number followed by CRLF.
    EXPECT_NE(test::ObjectBody(file, 12).find("/FontFile2 13 0 R >>"), std::string::npos);
    EXPECT_EQ(test::DecodedStream(Path, 13), fontFile);
    EXPECT_EQ(test::ObjectBody(file, 15), std::to_string(fontFile.size()) + "\r\n");
    const std::vector<std::uint8_t> fontBytes(fontFile.begin(), fontFile.end());
    EXPECT_EQ(test::ObjectBody(file, 14),
              std::to_string(Probe::LZWEncode(fontBytes).size()) + "\r\n");
    // pdftotext must get back the accented text, which tests the mapping of these characters in
    // both directions.
    const test::CommandResult text =
        test::RunCommand("pdftotext -layout " + test::Quote(Path.string()) + " -");
    EXPECT_EQ(text.ExitCode, 0);
    EXPECT_NE(text.Output.find("Nel mezzo del cammin, città e virtù"), std::string::npos)
        << text.Output;
    const test::CommandResult fonts = test::RunCommand("pdffonts " + test::Quote(Path.string()));
    EXPECT_NE(fonts.Output.find("DejaVuSerif"), std::string::npos);
    // pdffonts must list the font as TrueType with WinAnsi encoding, embedded ("yes") and not
    // marked as a subset ("no").
    EXPECT_TRUE(std::regex_search(fonts.Output, std::regex(R"(TrueType\s+WinAnsi\s+yes\s+no)")))
        << fonts.Output;
    // Renders the page at 20 dpi; the renderer must exit with 0 and print nothing.
    const test::CommandResult render =
        test::RunCommand("pdftoppm -r 20 -png " + test::Quote(Path.string()) + " " +
                         test::Quote(Scratch.File("page").string()));
    EXPECT_EQ(render.ExitCode, 0);
    EXPECT_EQ(render.Output, "");
}

// Damaged copies of a real font: each must give a clear error naming the file and leave
// nothing registered.
struct Damage {
    // Name appears both in the test name and in the failure message; Apply changes the font bytes
    // in place before they are written out.
    const char* Name;
    void (*Apply)(std::string& font);
};

// Finds a table's record in the TrueType table directory. Bytes 4 and 5 hold the table count,
// big-endian, and 16-byte records start at offset 12, each beginning with its four-byte tag. For
// example, the third record sits at 12 + 32 = 44. Its offset field is at +8 and its length field
// at +12. Throws when no record has the tag.
std::size_t DirectoryEntry(const std::string& font, const char* tag)
{
    const std::size_t count =
        static_cast<unsigned char>(font[4]) * 256u + static_cast<unsigned char>(font[5]);
    for (std::size_t i = 0; i < count; ++i)
        if (font.compare(12 + 16 * i, 4, tag) == 0)
            return 12 + 16 * i;
    throw std::runtime_error(std::string("no table ") + tag);
}

// Writes value big-endian over four bytes starting at 'at'; the string must already reach at + 4.
void PutU32(std::string& font, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        font[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
}

// Reads four bytes starting at 'at' as a big-endian unsigned value, the reverse of PutU32.
std::uint32_t GetU32(const std::string& font, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(font[at + static_cast<std::size_t>(i)]);
    return value;
}

class DamagedFontTest : public test::PdfFileTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFontTest, IsRefusedWithAClearError)
{
    const std::string original = std::string(FontFolder) + "dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(original))
        GTEST_SKIP() << original << " is not installed (fonts-dejavu-core)";
    // The real font is read, damaged in memory, and written to the scratch folder, so the system
    // copy is never touched.
    std::string bytes = test::ReadWholeFile(original);
    GetParam().Apply(bytes);
    const std::string damaged = Scratch.File("damaged.ttf").string();
    {
        std::ofstream out(damaged, std::ios::binary);
        out << bytes;
    }
    Path = Scratch.File("after.pdf");
    clsPDFCreator pdf;
    // AddFont must throw std::runtime_error; if it returns, the test fails with the damage's name.
    // The message must contain the damaged file's path.
    try {
        pdf.AddFont(damaged, "Damaged", true);
        FAIL() << GetParam().Name << " was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(damaged), std::string::npos) << error.what();
    }
    // A document is still written after the failure, and it must contain no "/Font" at all, which
    // shows that the failed call registered nothing.
    pdf.BeginDoc(Path.string());
    pdf.BeginPage();
    pdf.EndPage();
    pdf.EndDoc();
    EXPECT_EQ(test::QpdfProblems(Path), "");
    EXPECT_EQ(test::ReadWholeFile(Path).find("/Font"), std::string::npos);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedFontTest,
    ::testing::Values(
        Damage{"Empty", [](std::string& f) { f.clear(); }},
        Damage{"TruncatedInTheDirectory", [](std::string& f) { f.resize(40); }},
        Damage{"TruncatedInTheTables", [](std::string& f) { f.resize(f.size() / 2); }},
        Damage{"TableCountPastTheEnd", [](std::string& f) { f[4] = f[5] = static_cast<char>(0xFF); }},
        Damage{"TableOffsetPastTheEnd",
               [](std::string& f) { PutU32(f, DirectoryEntry(f, "hmtx") + 8, static_cast<std::uint32_t>(f.size())); }},
        Damage{"TableLengthPastTheEnd", [](std::string& f) { PutU32(f, DirectoryEntry(f, "loca") + 12, 0x7FFFFFFF); }},
        Damage{"MissingGlyphTable", [](std::string& f) { f.replace(DirectoryEntry(f, "glyf"), 4, "xxxx"); }},
        Damage{"ZeroUnitsPerEm",
               [](std::string& f) {
                   // Follows the head record's offset field to the table itself and zeroes the
                   // unitsPerEm field, which sits at bytes 18 and 19 of head.
                   const std::size_t head = GetU32(f, DirectoryEntry(f, "head") + 8);
                   f[head + 18] = f[head + 19] = 0;
               }},
        Damage{"GlyphIndexPastTheTable",
               [](std::string& f) {
                   // Shrinks the glyph location table so that the glyphs of "A" and after lie past it.
                   PutU32(f, DirectoryEntry(f, "loca") + 12, 8);
               }},
        Damage{"CharacterMapPastItsTable",
               [](std::string& f) { PutU32(f, DirectoryEntry(f, "cmap") + 12, 6); }}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

} // namespace
} // namespace orvanta::pdf
