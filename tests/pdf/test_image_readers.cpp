// The GIF, BMP and JPEG readers: pixels decoded exactly as ImageMagick decodes the same
// files, the layout of the decoded rows, and malformed files refused with a reason.
#include "picture_corpus.h"
#include "support/nomi_casi.h"

#include <fstream>
#include <gtest/gtest.h>

namespace orvanta::pdf {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The whole file as a byte vector, the form every reader takes.
Bytes FileBytes(const std::string& path)
{
    const std::string text = test::ReadWholeFile(path);
    return {text.begin(), text.end()};
}

// GIFs go to ReadGif with the frame; any other file goes to ReadBmp, which takes no frame.
PicturePixels Decode(const std::string& path, std::int32_t frame, bool grey = false)
{
    const Bytes file = FileBytes(path);
    return path.ends_with(".gif") ? ReadGif(file, frame, grey) : ReadBmp(file, grey);
}

// Each test has its own scratch folder for the corpus file it makes.
class CorpusReadTest : public ::testing::TestWithParam<test::CorpusPicture> {
protected:
    test::ScratchFolder Scratch;
};

TEST_P(CorpusReadTest, GivesImageMagicksPixels)
{
    const test::CorpusPicture& picture = GetParam();
    const std::string path = test::MakePicture(Scratch.Path(), picture);
    const PicturePixels pixels = Decode(path, picture.Frame);
    EXPECT_EQ(pixels.Bits, picture.Bits);
    // Rows are packed to whole bytes with no further padding: 33 pixels at 1 bit take 5 bytes, and
    // 3 pixels at 24 bits take 9.
    const std::size_t rowBytes = (static_cast<std::size_t>(pixels.Width) * pixels.Bits + 7) / 8;
    EXPECT_EQ(pixels.Data.size(), rowBytes * static_cast<std::size_t>(pixels.Height));
    // The palette has three bytes per entry and 2^Bits entries, so 48 bytes at 4 bits and 768 at
    // 8. Pixels at 24 bits have no palette.
    EXPECT_EQ(pixels.Palette.size(), pixels.Bits == 24 ? 0u : (3u << pixels.Bits));
    const Bytes file = FileBytes(path);
    // The size readers look only at the header, and they must agree with what the decoder
    // produced.
    const PictureSize size = path.ends_with(".gif") ? GifSize(file) : BmpSize(file);
    EXPECT_EQ(pixels.Width, size.Width);
    EXPECT_EQ(pixels.Height, size.Height);
    // The decoded pixels, turned into RGB, must equal what ImageMagick gives for the same file.
    EXPECT_EQ(test::AsRgb(pixels), test::MagickPixels(path, picture));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pictures, CorpusReadTest, ::testing::ValuesIn(test::Corpus()), [](const auto& info) {
    // The name is cut at its first '.' and then given the format and frame. So one base name read
    // as GIF and as BMP, or at different frames, gets different test names.
    std::string name = info.param.Name;
    name = name.substr(0, name.find('.')) + (name.ends_with(".gif") ? "Gif" : "Bmp") + std::to_string(info.param.Frame);
    return name;
                             // clang-format on
                         });

// Tables of 8 and 128 colours are widened to a depth PDF takes, with black entries.
TEST(GifReadTest, TablesOfEightAndOfAHundredAndTwentyEightColoursGetBlackEntries)
{
    test::ScratchFolder scratch;
    // Each entry holds the corpus picture's index, the depth its palette must reach, and how many
    // colours its file's table gives.
    for (const auto& [index, bits, given] : {std::tuple{2, 4, 8}, std::tuple{4, 8, 128}}) {
        const std::string path =
            test::MakePicture(scratch.Path(), test::Corpus()[static_cast<std::size_t>(index)]);
        const PicturePixels pixels = Decode(path, 1);
        ASSERT_EQ(pixels.Bits, bits);
        ASSERT_EQ(pixels.Palette.size(), 3u << bits);
        const Bytes file = FileBytes(path);
        // The file's global colour table starts at byte 13, after the 6-byte signature and the
        // 7-byte screen descriptor, and must be copied unchanged.
        EXPECT_TRUE(std::equal(pixels.Palette.begin(), pixels.Palette.begin() + 3 * given,
                               file.begin() + 13));
        // Every entry added to reach the depth is black: for 128 colours at 8 bits, that is the
        // last 128 entries.
        EXPECT_TRUE(std::all_of(pixels.Palette.begin() + 3 * given, pixels.Palette.end(),
                                [](auto b) { return b == 0; }));
    }
}

// A GIF of two colours, 2 × 1 pixels, whose one data block is given.
Bytes TinyGif(Bytes data, bool trailer = true)
{
    // The single length byte takes data of at most 255 bytes. A zero block then ends the image
    // data, and the trailer byte can be left off.
    Bytes gif = {'G',
                 'I',
                 'F',
                 '8',
                 '7',
                 'a',
                 2,
                 0,
                 1,
                 0,
                 0x80,
                 0,
                 0,
                 0,
                 0,
                 0,
                 255,
                 255,
                 255,
                 0x2C,
                 0,
                 0,
                 0,
                 0,
                 2,
                 0,
                 1,
                 0,
                 0,
                 2,
                 static_cast<std::uint8_t>(data.size())};
    gif.insert(gif.end(), data.begin(), data.end());
    gif.push_back(0);
    if (trailer)
        gif.push_back(0x3B);
    return gif;
}

TEST(GifReadTest, DecodesCodesLeastSignificantBitFirstWithoutATrailer)
{
    // Codes of 3 bits: clear (4), 1, 0, end (5): 100, 001, 000, 101 from the lowest bit.
    for (const bool trailer : {true, false}) {
        // Decoding ends at the end code, so the result must be the same with or without the
        // trailer.
        const PicturePixels pixels = ReadGif(TinyGif({0x0C, 0x0A}, trailer), 1, false);
        EXPECT_EQ(pixels.Bits, 1);
        EXPECT_EQ(pixels.Data, Bytes{0x80}) << "white, then black, from the high bit";
    }
}

TEST(GifReadTest, GreyTurnsThePaletteIntoLevels)
{
    // In grey each entry is one level: the black entry gives 0 and the white entry 255.
    const PicturePixels pixels = ReadGif(TinyGif({0x0C, 0x0A}), 1, true);
    EXPECT_EQ(pixels.Palette, (Bytes{0, 255}));
}

// Reason need only appear somewhere in the message the reader gives.
struct BadFile {
    const char* Name;
    Bytes File;
    const char* Reason;
};

// Both readers refuse a malformed file with a PictureError that says why.
template <bool Gif>
class BadPictureTest : public ::testing::TestWithParam<BadFile> {
protected:
    void ExpectRefused()
    {
        // Only PictureError is caught. A call that returns normally adds a failure, and any other
        // exception leaves the test and fails it.
        try {
            if (Gif)
                ReadGif(GetParam().File, 1, false);
            else
                ReadBmp(GetParam().File, false);
            ADD_FAILURE() << GetParam().Name << " was read";
        } catch (const PictureError& error) {
            EXPECT_NE(std::string(error.what()).find(GetParam().Reason), std::string::npos)
                << error.what();
        }
    }
};

using BadGifTest = BadPictureTest<true>;

TEST_P(BadGifTest, IsRefusedWithItsReason)
{
    ExpectRefused();
}

// Keeps the first size bytes, making a file that ends early.
Bytes Cut(Bytes bytes, std::size_t size)
{
    bytes.resize(size);
    return bytes;
}

Bytes WithScreen(Bytes gif, std::uint8_t size)
{
    // Bytes 6 to 9 hold the screen width and height, two bytes each, so 0xFF in all four makes
    // 65535 by 65535.
    gif[6] = gif[7] = gif[8] = gif[9] = size;
    return gif;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Files, BadGifTest,
    ::testing::Values(BadFile{"another signature", {'G', 'I', 'F', '8', '8', 'a', 1, 0, 1, 0, 0, 0, 0}, "not a GIF"},
                      BadFile{"too short", {'G', 'I', 'F'}, "not a GIF"},
                      // clear (4) then 7 while 6 is the next free code
                      BadFile{"code above the next free one", TinyGif({0x3C}), "the code 7"},
                      BadFile{"a table code right after a clear", TinyGif({0x34}), "the code 6"},
                      BadFile{"ends inside the data", Cut(TinyGif({0x0C, 0x0A}), 32), "ends inside a data block"},
                      BadFile{"ends inside the table", Cut(TinyGif({}), 15), "ends inside a colour table"},
                      BadFile{"a screen of 65535 x 65535 pixels at 1 bit", WithScreen(TinyGif({0x0C}), 0xFF), "too large"}),
    orvanta::test::NomeDalCampo<&BadFile::Name>());
// clang-format on

TEST(GifReadTest, AFrameMissingFromTheFileIsRefused)
{
    // The file has one frame. Frame 2 lies past its end, and frame 0 is refused too, since frames
    // count from 1.
    EXPECT_THROW(ReadGif(TinyGif({0x0C, 0x0A}), 2, false), PictureError);
    EXPECT_THROW(ReadGif(TinyGif({0x0C, 0x0A}), 0, false), PictureError);
}

// A BMP file of the given depth and rows (each already padded to its stride).
Bytes Bmp(std::int32_t width, std::int32_t height, std::uint16_t bits, const Bytes& palette,
          const Bytes& rows, std::uint32_t compression = 0)
{
    // The 54 bytes are the 14-byte file header and the 40-byte info header, both little-endian.
    // The palette, or the masks, follows them directly.
    Bytes file(54, 0);
    // Writes value in size bytes, lowest byte first.
    const auto put = [&](std::size_t at, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            file[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    // The pixel data begins after the headers and whatever was passed as the palette.
    put(10, static_cast<std::uint32_t>(54 + palette.size()), 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(width), 4);
    // A negative height marks rows stored top row first.
    put(22, static_cast<std::uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, bits, 2);
    put(30, compression, 4);
    file.insert(file.end(), palette.begin(), palette.end());
    file.insert(file.end(), rows.begin(), rows.end());
    // The total size is known only once the palette and rows are in.
    put(2, static_cast<std::uint32_t>(file.size()), 4);
    return file;
}

// A BMP, whether it is read as grey, and the depth, rows and palette the reader must give for it.
struct BmpCase {
    const char* Name;
    Bytes File;
    bool Grey;
    std::uint8_t Bits;
    Bytes Data;
    Bytes Palette;
};

class BmpLayoutTest : public ::testing::TestWithParam<BmpCase> {};

TEST_P(BmpLayoutTest, GivesRowsBottomFirstWithoutPadding)
{
    const BmpCase& c = GetParam();
    // Every field must match: depth, rows bottom first with padding dropped, and palette.
    const PicturePixels pixels = ReadBmp(c.File, c.Grey);
    EXPECT_EQ(pixels.Bits, c.Bits) << c.Name;
    EXPECT_EQ(pixels.Data, c.Data) << c.Name;
    EXPECT_EQ(pixels.Palette, c.Palette) << c.Name;
}

// The red, green and blue masks of a bitmap with colour masks, as they follow its header.
Bytes Masks(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    // Each mask goes in as four little-endian bytes, red, then green, then blue. Passed to Bmp as
    // the palette, they sit right after the header.
    Bytes masks;
    for (const std::uint32_t mask : {red, green, blue})
        for (int i = 0; i < 4; ++i)
            masks.push_back(static_cast<std::uint8_t>(mask >> (8 * i)));
    return masks;
}

// Run-length data of 5 x 3 pixels at 4 bits: a run of two alternating indexes; literal
// pixels, a move one pixel right, a run of one; a run of two and the end of the bitmap,
// then padding that is not read.
const Bytes RunLength4 = {5, 0x12, 0,    0, 0, 3, 0x34, 0x50, 0, 2, 1,
                          0, 1,    0x70, 0, 0, 2, 0x9A, 0,    1, 0, 0};
// 4 x 2 pixels at 8 bits: three literal pixels and their padding, a run of one; a move two
// pixels right, a run of two, the end of the bitmap and padding.
const Bytes RunLength8 = {0, 3, 5, 6, 7, 0, 1, 8, 0, 0, 0, 2, 2, 0, 2, 9, 0, 1, 0, 0};

// Two rows of 3 pixels: the file's first row (the bottom one) is red, green, blue.
const Bytes TrueRows = {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0,
                        1, 2, 3,   4, 5,   6, 7,   8, 9, 0, 0, 0};
// Two entries of four bytes in blue, green, red, spare order. The first is pure blue and the
// second black, which the reader gives as 0 0 255 and 0 0 0.
const Bytes BlueEntry = {255, 0, 0, 0, 0, 0, 0, 0};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Files, BmpLayoutTest,
    ::testing::Values(
        BmpCase{"24 bits, stride 12", Bmp(3, 2, 24, {}, TrueRows), false, 24,
                {255, 0, 0, 0, 255, 0, 0, 0, 255, 3, 2, 1, 6, 5, 4, 9, 8, 7}, {}},
        BmpCase{"24 bits top-down", Bmp(3, -2, 24, {}, TrueRows), false, 24,
                {3, 2, 1, 6, 5, 4, 9, 8, 7, 255, 0, 0, 0, 255, 0, 0, 0, 255}, {}},
        BmpCase{"24 bits in grey", Bmp(3, 1, 24, {}, Bytes(TrueRows.begin(), TrueRows.begin() + 12)), true, 24,
                {84, 150, 28}, {}},
        BmpCase{"1 bit of width 33: stride 8, 5 bytes kept", Bmp(33, 1, 1, BlueEntry, {1, 2, 3, 4, 0x80, 9, 9, 9}),
                false, 1, {1, 2, 3, 4, 0x80}, {0, 0, 255, 0, 0, 0}},
        BmpCase{"palette entry in grey", Bmp(1, 1, 1, BlueEntry, {0, 0, 0, 0}), true, 1, {0}, {28, 0}},
        BmpCase{"palette cut short by the pixel data is black", Bmp(2, 1, 4, {10, 20, 30, 0}, {0x01, 0, 0, 0}), false,
                4, {0x01}, [] { Bytes p(48, 0); p[0] = 30; p[1] = 20; p[2] = 10; return p; }()},
        BmpCase{"16 bits 5-5-5", Bmp(2, 1, 16, {}, {0x00, 0x7C, 0xFF, 0x03}), false, 24, {255, 0, 0, 0, 255, 255}, {}},
        BmpCase{"32 bits", Bmp(1, 1, 32, {}, {1, 2, 3, 99}), false, 24, {3, 2, 1}, {}},
        BmpCase{"16 bits with masks 5-6-5", Bmp(2, 1, 16, Masks(0xF800, 0x07E0, 0x001F), {0x20, 0x00, 0xE0, 0x07}, 3),
                false, 24, {0, 4, 0, 0, 255, 0}, {}},
        BmpCase{"32 bits with masks in another order", Bmp(1, 1, 32, Masks(0xFF, 0xFF00, 0xFF0000), {1, 2, 3, 99}, 3),
                false, 24, {1, 2, 3}, {}},
        BmpCase{"32 bits with 10-bit masks", Bmp(1, 1, 32, Masks(0x3FF00000, 0xFFC00, 0x3FF), {0xFF, 0x03, 0x00, 0x20}, 6),
                false, 24, {128, 0, 255}, {}},
        BmpCase{"run-length, 4 bits", Bmp(5, 3, 4, Bytes(64, 0), RunLength4, 2), false, 4,
                {0x12, 0x12, 0x10, 0x34, 0x50, 0x70, 0x9A, 0x00, 0x00}, Bytes(48, 0)},
        BmpCase{"run-length, 8 bits", Bmp(4, 2, 8, Bytes(1024, 0), RunLength8, 1), false, 8, {5, 6, 7, 8, 0, 0, 9, 9},
                Bytes(768, 0)}),
    orvanta::test::NomeDalCampo<&BmpCase::Name>());
// clang-format on

// A palette of `entries` distinct colours in the file's blue, green, red, spare order.
Bytes DistinctPalette(std::size_t entries)
{
    // 255 - i differs for every i below 256, so the entries stay distinct even where i * 13 and i
    // * 7 wrap around in a byte.
    Bytes palette;
    for (std::size_t i = 0; i < entries; ++i)
        palette.insert(palette.end(),
                       {static_cast<std::uint8_t>(i * 13), static_cast<std::uint8_t>(255 - i),
                        static_cast<std::uint8_t>(i * 7), 0});
    return palette;
}

// The hand-made run-length files (ImageMagick writes no 4-bit ones) read as ImageMagick
// reads them: moves, literal pixels with their padding, runs and the pixels never reached.
TEST(BmpReadTest, RunLengthFilesReadAsImageMagickReadsThem)
{
    test::ScratchFolder scratch;
    // The same run-length data as the layout cases, now with palettes whose entries all differ, so
    // a wrong index shows as a wrong colour.
    const std::pair<const char*, Bytes> files[] = {
        {"runs4.bmp", Bmp(5, 3, 4, DistinctPalette(16), RunLength4, 2)},
        {"runs8.bmp", Bmp(4, 2, 8, DistinctPalette(256), RunLength8, 1)},
    };
    for (const auto& [name, file] : files) {
        const std::string path = scratch.File(name).string();
        // ImageMagick reads the file from disk, while ReadBmp gets the same bytes from memory.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()),
                   static_cast<std::streamsize>(file.size()));
        EXPECT_EQ(test::AsRgb(ReadBmp(file, false)),
                  test::MagickPixels(path, {name, "", 1, nullptr, 8}))
            << name;
    }
}

using BadBmpTest = BadPictureTest<false>;

TEST_P(BadBmpTest, IsRefusedWithItsReason)
{
    ExpectRefused();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Files, BadBmpTest,
    ::testing::Values(BadFile{"not BM", Bytes(60, 'x'), "not a BMP"},
                      BadFile{"a JPEG inside", Bmp(1, 1, 24, {}, {0, 0, 0, 0}, 4), "BI_JPEG (4)"},
                      BadFile{"a compression of its own", Bmp(1, 1, 24, {}, {0, 0, 0, 0}, 77), "compression 77"},
                      BadFile{"run-length of 8 bits at 4", Bmp(1, 1, 4, Bytes(64, 0), {0, 1}, 1), "BI_RLE8 (1) does not go"},
                      BadFile{"masks at 24 bits", Bmp(1, 1, 24, Masks(1, 2, 4), {0, 0, 0, 0}, 3), "BI_BITFIELDS (3) does not go"},
                      BadFile{"run-length top-down", Bmp(1, -1, 8, Bytes(1024, 0), {0, 1}, 1), "top-down"},
                      BadFile{"a run-length canvas of 65535 x 65535", Bmp(65535, 65535, 8, Bytes(1024, 0), {0, 1}, 1),
                              "too large"},
                      BadFile{"a run-length canvas of 5 x 100000 from two bytes", Bmp(5, 100000, 4, Bytes(64, 0), {0, 1}, 2),
                              "2 bytes of run-length data"},
                      BadFile{"a run-length file cut inside a literal", Bmp(4, 1, 8, Bytes(1024, 0), {0, 4, 1}, 1),
                              "run-length data"},
                      BadFile{"masks cut short", Cut(Bmp(1, 1, 16, {}, {}, 3), 58), "colour masks"},
                      BadFile{"2 bits", Bmp(1, 1, 2, Bytes(16, 0), {0, 0, 0, 0}), "2 bits"},
                      BadFile{"rows cut short", Bmp(3, 2, 24, {}, Bytes(20, 0)), "pixel rows"},
                      BadFile{"no width", Bmp(0, 2, 24, {}, {}), "not a picture"},
                      BadFile{"header cut short", Cut(Bmp(1, 1, 24, {}, {0, 0, 0, 0}), 20), "ends inside"},
                      BadFile{"the most negative height", Bmp(1, INT32_MIN, 24, {}, {}), "not a picture"}),
    orvanta::test::NomeDalCampo<&BadFile::Name>());
// clang-format on

// JPEG sizes come from the start-of-frame marker of files ImageMagick made.
TEST(JpegSizeTest, ReadsTheStartOfFrame)
{
    test::ScratchFolder scratch;
    // A colour, a grey and an interlaced JPEG, each cropped to 33 x 17 pixels.
    for (const char* make :
         {"rose: -crop 33x17+5+5 +repage", "rose: -crop 33x17+5+5 +repage -colorspace Gray",
          "rose: -crop 33x17+5+5 +repage -interlace JPEG"}) {
        // Each command writes over the same file.
        const std::string path = scratch.File("p.jpg").string();
        // convert must succeed, or there is no file to read.
        ASSERT_EQ(
            test::RunCommand(std::string("convert ") + make + " " + test::Quote(path)).ExitCode, 0);
        const PictureSize size = JpegSize(FileBytes(path));
        EXPECT_EQ(size.Width, 33) << make;
        EXPECT_EQ(size.Height, 17) << make;
    }
}

// Zero width, height and components mean no frame was found.
struct JpegCase {
    const char* Name;
    Bytes File;
    std::int32_t Width, Height;
    int Components;
    bool AdobeMarker;
};

class JpegHeaderTest : public ::testing::TestWithParam<JpegCase> {};

TEST_P(JpegHeaderTest, GivesTheFrameOrNone)
{
    const JpegFrame frame = ReadJpegFrame(GetParam().File);
    EXPECT_EQ(frame.Size.Width, GetParam().Width) << GetParam().Name;
    EXPECT_EQ(frame.Size.Height, GetParam().Height) << GetParam().Name;
    EXPECT_EQ(frame.Components, GetParam().Components) << GetParam().Name;
    EXPECT_EQ(frame.AdobeMarker, GetParam().AdobeMarker) << GetParam().Name;
    // JpegSize must give the same width as the frame.
    EXPECT_EQ(JpegSize(GetParam().File).Width, GetParam().Width) << GetParam().Name;
}

// Twelve zero bytes put after the hand-made headers; only "too short" goes without them.
const Bytes Padding(12, 0);
// An Adobe marker, and another program's marker of the same kind.
const Bytes Adobe = {0xFF, 0xEE, 0, 14, 'A', 'd', 'o', 'b', 'e', 0, 100, 0, 0, 0, 0, 2};
// It differs from Adobe only in the identifier's last letter, and must not count as an Adobe
// marker.
const Bytes NotAdobe = {0xFF, 0xEE, 0, 14, 'A', 'd', 'o', 'b', 'i', 0, 100, 0, 0, 0, 0, 2};
// A baseline frame of 33 x 17 pixels with four components, and the start of a scan.
const Bytes FourComponents = {0xFF, 0xC0, 0, 20,   8, 0, 17,   0, 33, 4,    1,
                              0x11, 0,    2, 0x11, 0, 3, 0x11, 0, 4,  0x11, 0};
// A start-of-scan marker with a length of 2. A marker placed after it is read as data, as the last
// header case shows.
const Bytes Scan = {0xFF, 0xDA, 0, 2};

// Concatenates the parts in the order given.
Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Headers, JpegHeaderTest,
    ::testing::Values(
        JpegCase{"segment skipped, then SOF2", Join({{0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 9, 9, 0xFF, 0xC2, 0, 11, 8, 0, 17, 0, 33, 3}, Padding}), 33, 17, 3, false},
        JpegCase{"fill bytes before the marker", Join({{0xFF, 0xD8, 0xFF, 0xFF, 0xFF, 0xC0, 0, 11, 8, 1, 2, 3, 4, 1}, Padding}), 0x304, 0x102, 1, false},
        JpegCase{"a segment length of 0 does not stall", Join({{0xFF, 0xD8, 0xFF, 0xE1, 0, 0}, Padding}), 0, 0, 0, false},
        JpegCase{"no start of image", Join({{0xFF, 0xC0, 0, 11, 8, 0, 17, 0, 33}, Padding}), 0, 0, 0, false},
        JpegCase{"Huffman table is no frame", Join({{0xFF, 0xD8, 0xFF, 0xC4, 0, 6, 8, 0, 17, 0}, Padding}), 0, 0, 0, false},
        JpegCase{"too short", {0xFF, 0xD8, 0xFF}, 0, 0, 0, false},
        JpegCase{"Adobe marker before the frame", Join({{0xFF, 0xD8}, Adobe, FourComponents, Scan, Padding}), 33, 17, 4, true},
        JpegCase{"Adobe marker between the frame and the scan", Join({{0xFF, 0xD8}, FourComponents, Adobe, Scan, Padding}), 33, 17, 4, true},
        JpegCase{"another program's marker", Join({{0xFF, 0xD8}, NotAdobe, FourComponents, Scan, Padding}), 33, 17, 4, false},
        JpegCase{"a marker after the scan starts is data", Join({{0xFF, 0xD8}, FourComponents, Scan, Adobe, Padding}), 33, 17, 4, false}),
    orvanta::test::NomeDalCampo<&JpegCase::Name>());
// clang-format on

} // namespace
} // namespace orvanta::pdf
