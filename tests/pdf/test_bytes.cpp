// Raw bytes: stream data written with and without line wrapping, whole files read and
// compressed into a stream, and big-endian numbers read out of a buffer.
#include "creator_probe.h"
#include "pdf_fixture.h"
#include "support/nomi_casi.h"

#include <fstream>

namespace orvanta::pdf {
namespace {

using Probe = clsPDFCreatorProbe;
using Bytes = std::vector<std::uint8_t>;

class WriteBytesTest : public test::PdfFileTest {
protected:
    // The raw data of the one stream object written with these bytes.
    std::string RawStream(const Bytes& data, bool wrap, const char* filter = "")
    {
        // Each call writes a fresh document to bytes.pdf and leaves Path on it, so a test can read
        // the same file again afterwards, as the ASCII85 test does.
        Path = Scratch.File("bytes.pdf");
        clsPDFCreator pdf;
        pdf.BeginDoc(Path.string());
        // The stream object is written before the page, and the number it returns is what locates
        // its data in the file below.
        const std::int32_t object = Probe::WriteStreamObject(pdf, filter, data, wrap);
        pdf.BeginPage();
        pdf.EndPage();
        pdf.EndDoc();
        EXPECT_EQ(test::QpdfProblems(Path), "");
        const std::string file = test::ReadWholeFile(Path);
        // The search starts at this object's header so that no other stream is picked up; the +8
        // skips the eight characters of "stream\r\n".
        const std::size_t start =
            file.find("stream\r\n", file.find(std::to_string(object) + " 0 obj")) + 8;
        // Everything up to endstream is kept, including the line end written after the data, which
        // is why every expected text ends with "\r\r\n".
        return file.substr(start, file.find("endstream", start) - start);
    }
};

// Size bytes of Fill go in, and Lines holds the expected length of each written line.
struct WrapCase {
    std::size_t Size;
    char Fill;
    std::vector<std::size_t> Lines;
};

class WrapTest : public WriteBytesTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapTest, BreaksLinesOfEightyWithEveryByteOnce)
{
    const WrapCase& c = GetParam();
    const Bytes data(c.Size, static_cast<std::uint8_t>(c.Fill));
    std::string expected;
    for (const std::size_t line : c.Lines)
        expected += std::string(line, c.Fill) + "\r\r\n";
    EXPECT_EQ(RawStream(data, true), expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sizes, WrapTest,
                         ::testing::Values(WrapCase{1, 'A', {1}}, WrapCase{80, 'A', {80}},
                                           WrapCase{81, 'A', {80, 1}}, WrapCase{160, 'A', {80, 80}},
                                           WrapCase{241, 'A', {80, 80, 80, 1}}),
    [](const auto& info) { return "Bytes" + std::to_string(info.param.Size); });
// clang-format on

TEST_F(WriteBytesTest, KeepsTheAscii85EndMarkerOnOneLine)
{
    // Seventy-nine letters followed by "~>" make 81 bytes, so a break after byte 80 would split
    // the end marker; the expected text breaks after 79 instead.
    Bytes data(79, 'A');
    data.push_back('~');
    data.push_back('>');
    EXPECT_EQ(RawStream(data, true, "/Filter /ASCII85Decode"),
              std::string(79, 'A') + "\r\r\n~>\r\r\n");
    // ASCII85 turns five characters into four bytes: 15 full groups give 60 bytes and the last 4
    // characters give 3, making 63, which 79 * 4 / 5 also yields. The test takes object 7 to be
    // the stream RawStream wrote.
    EXPECT_EQ(test::DecodedStream(Path, 7).size(), 79u * 4 / 5);
}

TEST_F(WriteBytesTest, UnwrappedDataEndsWithCrAndALineEnd)
{
    const Bytes data = {0, 13, 10, 255, 'e', 'n', 'd'};
    // The length 7 keeps the leading NUL in the string, and "\xFF" is closed before "end" so that
    // the e is not read as a further hex digit of the escape.
    EXPECT_EQ(RawStream(data, false), std::string("\0\r\n\xFF"
                                                  "end",
                                                  7) +
                                          "\r\r\n");
}

TEST_F(WriteBytesTest, CompressedFileDecodesToTheFileItself)
{
    const std::filesystem::path source = Scratch.File("source.bin");
    std::string content;
    for (int i = 0; i < 30000; ++i)
        content += static_cast<char>((i * i) % 251);
    {
        // The inner block closes the stream, so the whole file is on disk before the writer reads
        // it.
        std::ofstream out(source, std::ios::binary);
        out << content;
    }
    Path = Scratch.File("compressed.pdf");
    std::size_t written = 0;
    {
        clsPDFCreator pdf;
        pdf.BeginDoc(Path.string());
        Probe::WriteStreamObject(pdf, "/Filter /LZWDecode", [&](clsPDFCreator& p) {
            // written keeps the byte count that WriteCompressedFile returns.
            written = Probe::WriteCompressedFile(p, source.string());
        });
        pdf.BeginPage();
        pdf.EndPage();
        pdf.EndDoc();
    }
    EXPECT_EQ(test::QpdfProblems(Path), "");
    EXPECT_EQ(test::DecodedStream(Path, 7), content);
    const Bytes data(content.begin(), content.end());
    // That count must equal the length of LZWEncode applied to the same bytes, so it measures the
    // compressed output, not the file's size.
    EXPECT_EQ(written, Probe::LZWEncode(data).size());
}

TEST(ReadFileBytes, MissingOrEmptyFileRaisesAnErrorNamingIt)
{
    test::ScratchFolder scratch;
    const std::string missing = scratch.File("missing.ttf").string();
    try {
        Probe::ReadFileBytes(missing);
        FAIL() << "a missing file was read";
    } catch (const std::system_error& error) {
        // The message must contain the full path that failed.
        EXPECT_NE(std::string(error.what()).find(missing), std::string::npos);
    }
    const std::string empty = scratch.File("empty.gif").string();
    // The temporary stream creates the file with no bytes and closes it at the end of the
    // statement; a file with no data must also throw.
    std::ofstream{empty};
    EXPECT_THROW(Probe::ReadFileBytes(empty), std::system_error);
}

// Size bytes are read from Offset, and Unsigned chooses whether the top bit of the first byte is a
// sign.
struct BigEndianCase {
    Bytes Data;
    std::size_t Offset;
    int Size;
    bool Unsigned;
    std::int64_t Expected;
};

class ReadBigEndianTest : public ::testing::TestWithParam<BigEndianCase> {};

TEST_P(ReadBigEndianTest, ReadsMostSignificantByteFirst)
{
    const BigEndianCase& c = GetParam();
    // 0x80 0x00 read signed gives -32768 while 0x7F 0xFF gives 32767; the one-byte case expects
    // 200 with Unsigned false, not -56.
    EXPECT_EQ(Probe::ReadBigEndian(c.Data, c.Offset, c.Size, c.Unsigned), c.Expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadBigEndianTest,
    ::testing::Values(BigEndianCase{{255, 255}, 0, 2, false, -1}, BigEndianCase{{255, 255}, 0, 2, true, 65535},
                      BigEndianCase{{0x7F, 0xFF}, 0, 2, false, 32767}, BigEndianCase{{0x80, 0x00}, 0, 2, false, -32768},
                      BigEndianCase{{255, 255, 255, 255}, 0, 4, false, -1},
                      BigEndianCase{{255, 255, 255, 255}, 0, 4, true, 4294967295},
                      BigEndianCase{{0, 1, 2, 3, 4}, 1, 4, false, 0x01020304},
                      BigEndianCase{{9, 200}, 1, 1, false, 200}),
    [](const auto& info) {
        const BigEndianCase& c = info.param;
        // Negative values are spelt "minus" and their magnitude, so one case's text is "2 bytes at
        // 0 signed minus 1".
        return orvanta::test::NomeCaso(std::to_string(c.Size) + " bytes at " + std::to_string(c.Offset) + (c.Unsigned ? " unsigned " : " signed ") +
                                    (c.Expected < 0 ? "minus " + std::to_string(-c.Expected) : std::to_string(c.Expected)));
    });
// clang-format on

TEST(ReadBigEndian, RefusesToReadPastTheData)
{
    const Bytes data = {1, 2, 3};
    // Offset 2 plus 2 bytes needs a fourth byte of three.
    EXPECT_THROW(Probe::ReadBigEndian(data, 2, 2, false), std::out_of_range);
    EXPECT_THROW(Probe::ReadBigEndian(data, 0, 4, true), std::out_of_range);
    // Offset 3 is the end of the data, so even one byte lies past it.
    EXPECT_THROW(Probe::ReadBigEndian(data, 3, 1, true), std::out_of_range);
    // SIZE_MAX + 2 wraps to 1 in std::size_t, yet the read must still be refused as out of range.
    EXPECT_THROW(Probe::ReadBigEndian(data, SIZE_MAX, 2, true), std::out_of_range);
    // Three bytes fit in the data, but 3 is refused as a size, with invalid_argument rather than
    // out_of_range.
    EXPECT_THROW(Probe::ReadBigEndian(data, 0, 3, true), std::invalid_argument);
}

} // namespace
} // namespace orvanta::pdf
