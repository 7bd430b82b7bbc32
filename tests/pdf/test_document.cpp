// The document's two ends: header, information dictionary, fixed objects, metadata,
// cross-reference table and trailer, as real readers see them and byte for byte.
#include "creator_probe.h"
#include "pdf_fixture.h"
#include "support/nomi_casi.h"

#include <cstdlib>
#include <fstream>
#include <regex>
#include <unistd.h>

namespace orvanta::pdf {
namespace {

using Probe = clsPDFCreatorProbe;
using test::ObjectBody;

class DocumentTest : public test::PdfFileTest {
protected:
    // Writes the given number of empty pages to document.pdf and returns the file's text.
    std::string WriteEmptyPages(int pages)
    {
        return WritePages("document.pdf", pages, [](clsPDFCreator&, int) {});
    }
};

// Numbers of the objects in the order they stand in the file.
std::vector<int> ObjectOrder(const std::string& file)
{
    std::vector<int> order;
    // Headers count only at the start of the file or straight after a CRLF; the static regex is
    // compiled once for all calls.
    static const std::regex header(R"((?:^|\r\n)(\d+) 0 obj\r\n)");
    for (auto it = std::sregex_iterator(file.begin(), file.end(), header);
         it != std::sregex_iterator(); ++it)
        order.push_back(std::stoi((*it)[1]));
    return order;
}

TEST_F(DocumentTest, OneEmptyPageHasEveryObjectInItsPlace)
{
    const std::string file = WriteEmptyPages(1);
    // The information dictionary comes first, then objects 7 to 12, then catalog 2, encoding 3,
    // resource dictionaries 5 and 6, and the page tree 4 last.
    EXPECT_EQ(ObjectOrder(file), (std::vector<int>{1, 7, 8, 9, 10, 11, 12, 2, 3, 5, 6, 4}));
    EXPECT_EQ(file.substr(0, file.find("1 0 obj")),
              "%PDF-1.3\r\n% Orvanta PDF writer rel. " + clsPDFCreator::Version() + "\r\n");
    // Page 7 points back at tree 4, at content stream 8 and at annotation array 10, which is empty
    // on an empty page.
    EXPECT_EQ(ObjectBody(file, 7),
              "<< /Type /Page /Parent 4 0 R /Contents 8 0 R\r/Annots 10 0 R >>\r\n");
    // The content flips the y axis using the page height of 842 and sets black fill and stroke;
    // its lines are 20, 10 and 10 bytes, the 40 that object 9 holds.
    EXPECT_EQ(test::DecodedStream(Path, 8), "1 0 0 -1 0 842 cm \r\n0 0 0 rg\r\n0 0 0 RG\r\n");
    EXPECT_EQ(ObjectBody(file, 9), "40\r\n");
    EXPECT_EQ(ObjectBody(file, 10), "[  ]\r\n");
    // The metadata stream takes its /Length from object 12.
    EXPECT_EQ(ObjectBody(file, 11).substr(0, 52),
              "<< /Type /Metadata /Subtype /XML /Length 12 0 R >>\r\n");
    EXPECT_EQ(
        ObjectBody(file, 2),
        "<< /Type /Catalog\r/Pages 4 0 R\r/PageLayout /OneColumn\r/PageMode /UseNone\r/Lang (it) \r"
        "/ViewerPreferences << /HideToolbar false /DisplayDocTitle true /HideWindowUI false >>\r"
        "/Metadata 11 0 R\r>>\r\n");
    EXPECT_EQ(ObjectBody(file, 3), "<< /Type /Encoding /BaseEncoding /WinAnsiEncoding >>\r\n");
    EXPECT_EQ(ObjectBody(file, 5), "<<\r/ProcSet [/PDF /Text ]\r>>\r\n");
    EXPECT_EQ(ObjectBody(file, 6), ObjectBody(file, 5));
    // Both boxes are 596 by 842 points, which pdfinfo reports as A4 below.
    EXPECT_EQ(ObjectBody(file, 4), "<<\r/Type /Pages\r/Count 1\r/MediaBox [0 0 596 842]\r/CropBox "
                                   "[0 0 596 842]\r/Kids [7 0 R  ]\r"
                                   "/Resources 6 0 R\r>>\r\n");
    // Thirteen entries cover objects 0 to 12, and the first is the free head of the list.
    EXPECT_NE(file.find("xref\r\n0 13\r\n0000000000 65535 f\r\n"), std::string::npos);
    EXPECT_NE(file.find("trailer\r\n<< /Size 13 /Info 1 0 R /Root 2 0 R >>\r\nstartxref\r"),
              std::string::npos);
    // The file ends with %%EOF followed by CR and then CRLF.
    EXPECT_EQ(file.substr(file.size() - 8), "%%EOF\r\r\n");

    // pdfinfo and mutool must both read the file; the default title comes back as (senza titolo).
    const auto info = test::PdfInfo(Path);
    EXPECT_EQ(info.at("Pages"), "1");
    EXPECT_EQ(info.at("Page size"), "596 x 842 pts (A4)");
    EXPECT_EQ(info.at("Title"), "(senza titolo)");
    EXPECT_EQ(info.at("Producer"), "Orvanta PDF writer");
    EXPECT_EQ(test::MutoolPageCount(Path), 1);
}

TEST_F(DocumentTest, CrossReferenceEntriesAreTwentyBytesAndPointAtTheirObjects)
{
    const std::string file = WriteEmptyPages(3);
    const std::size_t startxref = file.rfind("startxref\r");
    // "startxref\r" is 10 characters, so the number after it is the xref offset; stoul stops at
    // the CR that follows.
    const std::size_t xref = std::stoul(file.substr(startxref + 10));
    ASSERT_EQ(file.compare(xref, 6, "xref\r\n"), 0);
    const std::size_t subsection = xref + 6;
    // The subsection line reads "0 N", and skipping "0 " leaves the entry count.
    const std::size_t count = std::stoul(file.substr(subsection + 2));
    const std::size_t entries = file.find("\r\n", subsection) + 2;
    // Six fixed objects, four per page, two more and the free entry: 6 + 12 + 2 + 1 = 21 for three
    // pages, and 13 for the single page above.
    EXPECT_EQ(count, 6u + 3 * 4 + 2 + 1);
    EXPECT_EQ(file.compare(entries, 20, "0000000000 65535 f\r\n"), 0);
    for (std::size_t object = 1; object < count; ++object) {
        // Each entry is exactly 20 bytes: ten offset digits, a space, five generation digits, a
        // space, n and CRLF. Entry i therefore starts 20 × i bytes in.
        const std::string entry = file.substr(entries + 20 * object, 20);
        ASSERT_TRUE(std::regex_match(entry, std::regex(R"(\d{10} 00000 n\r\n)"))) << entry;
        const std::string head = std::to_string(object) + " 0 obj\r\n";
        // Each offset must land on that object's own header.
        EXPECT_EQ(file.compare(std::stoul(entry.substr(0, 10)), head.size(), head), 0)
            << "object " << object;
    }
    // The trailer follows the last entry at once, and /Size repeats the count.
    EXPECT_EQ(file.compare(entries + 20 * count, 9, "trailer\r\n"), 0);
    EXPECT_NE(file.find("/Size " + std::to_string(count) + " "), std::string::npos);
    EXPECT_EQ(file.substr(startxref), "startxref\r" + std::to_string(xref) + "\r\n%%EOF\r\r\n");
}

struct VersionCase {
    std::int32_t Reader;
    const char* Header;
    const char* PdfinfoVersion;
};

class HeaderVersionTest : public test::PdfFileTest,
                          public ::testing::WithParamInterface<VersionCase> {};

TEST_P(HeaderVersionTest, FollowsPDFReader)
{
    const VersionCase& c = GetParam();
    Path = Scratch.File("version.pdf");
    clsPDFCreator pdf;
    // The reader level is set before BeginDoc; 0, 1 and 4 give the headers 1.3, 1.4 and 1.7.
    pdf.PDFReader(c.Reader);
    pdf.BeginDoc(Path.string());
    pdf.BeginPage();
    pdf.EndPage();
    pdf.EndDoc();
    EXPECT_EQ(test::QpdfProblems(Path), "");
    // Ten characters: the eight of %PDF-1.x followed by CRLF.
    EXPECT_EQ(test::ReadWholeFile(Path).substr(0, 10), std::string(c.Header) + "\r\n");
    EXPECT_EQ(test::PdfInfo(Path).at("PDF version"), c.PdfinfoVersion);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Readers, HeaderVersionTest,
                         ::testing::Values(VersionCase{0, "%PDF-1.3", "1.3"}, VersionCase{1, "%PDF-1.4", "1.4"},
                                           VersionCase{4, "%PDF-1.7", "1.7"}),
    orvanta::test::NomeDalCampo<&VersionCase::Header>());
// clang-format on

struct PropertyCase {
    const char* Name;
    // The calls are applied in order, so a later one can overwrite or keep what an earlier one
    // set.
    std::vector<std::array<const char*, 6>>
        Calls; // title, subject, author, creator, producer, keywords
    std::map<std::string, std::string> Expected; // pdfinfo's view
};

class DocPropertyTest : public test::PdfFileTest,
                        public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(DocPropertyTest, ReachTheInformationDictionary)
{
    const PropertyCase& c = GetParam();
    Path = Scratch.File("properties.pdf");
    clsPDFCreator pdf;
    // In the third case the second call's empty author and creator leave "Vorlano Belmurri" and
    // the default creator, while its empty subject and keywords clear the first call's S and K.
    for (const auto& call : c.Calls)
        pdf.SetDocProperty(call[0], call[1], call[2], call[3], call[4], call[5]);
    pdf.BeginDoc(Path.string());
    pdf.BeginPage();
    pdf.EndPage();
    pdf.EndDoc();
    EXPECT_EQ(test::QpdfProblems(Path), "");
    const auto info = test::PdfInfo(Path);
    for (const auto& [key, value] : c.Expected) {
        const auto found = info.find(key);
        // A key that pdfinfo does not print shows as "(absent)", so expecting that text checks
        // that the entry is missing.
        EXPECT_EQ(found == info.end() ? "(absent)" : found->second, value) << c.Name << ", " << key;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Calls, DocPropertyTest,
    ::testing::Values(
        PropertyCase{"defaults", {}, {{"Title", "(senza titolo)"}, {"Author", "Ostrana Orvanta"},
                                      {"Creator", "GNU C++ (C++20)"}, {"Producer", "Orvanta PDF writer"}}},
        PropertyCase{"all six",
                     {{"Canto I", "Inferno", "Vorlano Belmurri", "Stampe", "Writer", "poema, canto"}},
                     {{"Title", "Canto I"}, {"Subject", "Inferno"}, {"Author", "Vorlano Belmurri"},
                      {"Creator", "Stampe"}, {"Producer", "Writer"}, {"Keywords", "poema, canto"}}},
        PropertyCase{"empty author keeps, empty subject empties",
                     {{"A", "S", "Vorlano Belmurri", "", "", "K"}, {"B", "", "", "", "", ""}},
                     {{"Title", "B"}, {"Author", "Vorlano Belmurri"}, {"Creator", "GNU C++ (C++20)"},
                      {"Subject", ""}, {"Keywords", ""}}},
        PropertyCase{"escaped and accented",
                     {{"Città (e virtù) \\ più", "«Orvanta»", "", "", "", ""}},
                     {{"Title", "Città (e virtù) \\ più"}, {"Subject", "«Orvanta»"}}}),
    orvanta::test::NomeDalCampo<&PropertyCase::Name>());
// clang-format on

// The information texts reach mupdf as they reach poppler: plain ones as literal strings,
// others as UTF-16 with its byte order mark, whatever characters they hold.
TEST_F(DocumentTest, InformationTextsReadAsWrittenByBothReaders)
{
    Path = Scratch.File("info.pdf");
    const std::map<std::string, std::string> texts = {
        {"Title", "L’«Orvanta» — città"}, {"Subject", "Perché € ē Ω"},
        {"Author", "Vorlano Belmurri"},   {"Creator", "Stampe"},
        {"Producer", "Orvanta (prova)"},  {"Keywords", "canto, terzina"}};
    {
        clsPDFCreator pdf;
        pdf.SetDocProperty(texts.at("Title"), texts.at("Subject"), texts.at("Author"),
                           texts.at("Creator"), texts.at("Producer"), texts.at("Keywords"));
        pdf.BeginDoc(Path.string());
        pdf.BeginPage();
        pdf.EndPage();
        pdf.EndDoc();
    }
    EXPECT_EQ(test::QpdfProblems(Path), "");
    const auto poppler = test::PdfInfo(Path);
    for (const auto& [key, value] : texts) {
        EXPECT_EQ(poppler.at(key), value) << key;
        EXPECT_EQ(test::MupdfInfo(Path, key), value) << key;
    }
    const std::string info = ObjectBody(test::ReadWholeFile(Path), 1);
    // Plain text is written as a literal string with its parentheses escaped; the title starts
    // with FEFF, then 004C for L and 2019 for the quote after it.
    EXPECT_NE(info.find("/Producer (Orvanta \\(prova\\))\r"), std::string::npos) << info;
    EXPECT_NE(info.find("/Title <FEFF004C2019"), std::string::npos) << info;
}

TEST_F(DocumentTest, DefaultTitleIsEscapedInTheInformationDictionary)
{
    const std::string file = WriteEmptyPages(1);
    // The default title's own parentheses are escaped as well.
    EXPECT_NE(ObjectBody(file, 1).find("\r/Title (\\(senza titolo\\))\r"), std::string::npos);
}

TEST_F(DocumentTest, MetadataPacketIsWellFormedUtf8WithItsByteCount)
{
    Path = Scratch.File("metadata.pdf");
    // The title holds every character XML must escape, plus accented and guillemet characters, so
    // the packet must escape and encode them all for a parser to return the same text.
    const std::string title = "Città <di> \"Dite\" & l'«Orvanta»";
    {
        clsPDFCreator pdf;
        pdf.SetDocProperty(title, "a < b", "", "", "", "");
        pdf.BeginDoc(Path.string());
        pdf.BeginPage();
        pdf.EndPage();
        pdf.EndDoc();
    }
    EXPECT_EQ(test::QpdfProblems(Path), "");
    std::smatch metadata;
    const std::string file = test::ReadWholeFile(Path);
    ASSERT_TRUE(std::regex_search(file, metadata, std::regex(R"(/Metadata (\d+) 0 R)")));
    const std::string packet = test::DecodedStream(Path, std::stoi(metadata[1]));
    ASSERT_GE(packet.size(), 2u);
    // The packet is followed by CRLF, which the bytes count leaves out.
    EXPECT_EQ(packet.substr(packet.size() - 2), "\r\n");
    const std::string body = packet.substr(0, packet.size() - 2);
    std::smatch bytes;
    ASSERT_TRUE(std::regex_search(body, bytes, std::regex("bytes='(\\d+)'")));
    // The bytes attribute must equal the packet's length in bytes, not in characters.
    EXPECT_EQ(std::stoul(bytes[1]), body.size());
    // A real XML parser must accept it and find the title unchanged.
    const std::filesystem::path xml = Scratch.File("packet.xml");
    {
        std::ofstream out(xml, std::ios::binary);
        out << body;
    }
    // minidom parses the packet and prints the dc:title text as UTF-8 so that it can be compared
    // byte for byte.
    const test::CommandResult parsed =
        test::RunCommand("python3 -c \"import sys, xml.dom.minidom as m; d = m.parse(sys.argv[1]); "
                         "sys.stdout.buffer.write(d.getElementsByTagName('dc:title')[0].firstChild."
                         "data.encode('utf-8'))\" " +
                         test::Quote(xml.string()));
    EXPECT_EQ(parsed.ExitCode, 0) << parsed.Output;
    EXPECT_EQ(parsed.Output, title);
}

TEST_F(DocumentTest, CreationDateCarriesTheRealOffsetFromUtc)
{
    const char* saved = std::getenv("TZ");
    const std::string previous = saved == nullptr ? "" : saved;
    // In POSIX TZ syntax IST-5:30 is five and a half hours east of UTC; tzset makes the C library
    // pick up the change.
    setenv("TZ", "IST-5:30", 1);
    tzset();
    const std::string file = WriteEmptyPages(1);
    // TZ is restored before any ASSERT, because a failing ASSERT returns at once and would leave
    // it set for later tests.
    if (saved == nullptr)
        unsetenv("TZ");
    else
        setenv("TZ", previous.c_str(), 1);
    tzset();
    std::smatch date;
    const std::string info = ObjectBody(file, 1);
    ASSERT_TRUE(
        std::regex_search(info, date, std::regex(R"(/CreationDate \((D:\d{14}\+05'30')\))")));
    const test::CommandResult iso =
        test::RunCommand("TZ=IST-5:30 pdfinfo -isodates " + test::Quote(Path.string()));
    EXPECT_NE(iso.Output.find("+05:30"), std::string::npos) << iso.Output;
}

TEST(TemporaryFileName, SpellsDayHourMinuteSecondAndDigitInHexadecimal)
{
    std::tm when{};
    when.tm_mday = 5;
    when.tm_hour = 14;
    when.tm_min = 30;
    when.tm_sec = 12;
    // Day 5, 14:30:12 and digit 7 give 51430127, which is 310C2EF in hexadecimal.
    EXPECT_EQ(Probe::TemporaryFileName(when, 7), "~310C2EF.pdf");
    when.tm_mday = 31;
    when.tm_hour = 23;
    when.tm_min = 59;
    when.tm_sec = 59;
    EXPECT_EQ(Probe::TemporaryFileName(when, 9), "~129E3AAF.pdf"); // 312359599
}

TEST_F(DocumentTest, EmptyNameMakesAFileInTheCurrentFolderAndGivesItBack)
{
    const std::filesystem::path previous = std::filesystem::current_path();
    // Moving into the scratch folder makes the generated file land there, and the old folder is
    // restored before any check.
    std::filesystem::current_path(Scratch.Path());
    std::string name;
    {
        clsPDFCreator pdf;
        name = pdf.BeginDoc("");
        pdf.BeginPage();
        pdf.EndPage();
        pdf.EndDoc();
    }
    std::filesystem::current_path(previous);
    // BeginDoc returns the name it made: a tilde, hex digits and .pdf.
    EXPECT_TRUE(std::regex_match(name, std::regex(R"(~[0-9A-F]+\.pdf)"))) << name;
    EXPECT_EQ(test::QpdfProblems(Scratch.File(name)), "");
}

} // namespace
} // namespace orvanta::pdf
