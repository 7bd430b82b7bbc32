// DrawImage and the image objects: the registry by path and frame, the lines that place a
// picture, every FilterDecode combination decoded by qpdf, pictures rendered by poppler and
// mupdf in ImageMagick's colours, and the errors for files that are no readable picture.
#include "drawing_fixture.h"
#include "picture_corpus.h"
#include "support/nomi_casi.h"

#include <fstream>
#include <regex>
#include <string>
#include <utility>

namespace orvanta::pdf {
namespace {

class ImagesTest : public test::DrawingTest {
protected:
    // The object number of each image resource, by resource number.
    std::map<int, int> ImageObjects(const std::string& file)
    {
        static const std::regex entry(R"(/_IMG_(\d+) (\d+) 0 R)");
        std::map<int, int> objects;
        for (auto it = std::sregex_iterator(file.begin(), file.end(), entry);
             it != std::sregex_iterator(); ++it)
            objects[std::stoi((*it)[1])] = std::stoi((*it)[2]);
        return objects;
    }
    std::string Picture(std::size_t index)
    {
        return test::MakePicture(Scratch.Path(), test::Corpus().at(index));
    }
};

// One path and frame is one image however often it is drawn; another frame is another
// image, and so is a file whose name differs only in case, which is another file here.
TEST_F(ImagesTest, SamePathAndFrameIsOneImageAnotherFrameOrCaseIsAnother)
{
    const std::string frames = Picture(7);
    std::string upper = frames;
    const std::size_t name = upper.rfind('/') + 1;
    for (std::size_t i = name; i < upper.size(); ++i)
        upper[i] = static_cast<char>(std::toupper(upper[i]));
    ASSERT_EQ(test::RunCommand("convert -size 20x10 xc:lime " + test::Quote(upper)).ExitCode, 0);
    const std::string drawn = Drawn([&](clsPDFCreator& pdf) {
        pdf.DrawImage(frames, 0, 0, 20, 10, 1, 0, 0);
        pdf.DrawImage(upper, 30, 0, 20, 10, 1, 0, 0);
        pdf.DrawImage(frames, 60, 0, 20, 10, 2, 0, 0);
        pdf.DrawImage(frames, 90, 0, 20, 10, 1, 0, 0);
    });
    const std::regex does(R"(/_IMG_(\d) Do)");
    std::string order;
    for (auto it = std::sregex_iterator(drawn.begin(), drawn.end(), does);
         it != std::sregex_iterator(); ++it)
        order += (*it)[1];
    EXPECT_EQ(order, "1231");
    EXPECT_EQ(ImageObjects(test::ReadWholeFile(Path)).size(), 3u);
    for (const test::Renderer renderer : {test::Renderer::Poppler, test::Renderer::Mupdf}) {
        const test::Raster page = test::RenderPage(Path, Scratch.Path(), renderer);
        EXPECT_EQ(page.Pixel(1, 1), std::string("\xFF\x00\x00", 3)) << "the red first frame";
        EXPECT_EQ(page.Pixel(31, 1), std::string("\x00\xFF\x00", 3)) << "the other file";
        EXPECT_EQ(page.Pixel(94, 4), std::string("\xFF\x00\x00", 3)) << "the first frame again";
    }
}

struct PlacementCase {
    const char* Name;
    const char* File;
    float Angle;
    const char* Expected;
};

class PlacementTest : public ImagesTest, public ::testing::WithParamInterface<PlacementCase> {};

// The unit square goes over the rectangle, about its centre; a JPEG's is flipped so that
// its top row, which comes first, lands at the top.
TEST_P(PlacementTest, WritesTheSpacesAroundTheDo)
{
    const PlacementCase& c = GetParam();
    const std::string path = Scratch.File(c.File).string();
    ASSERT_EQ(test::RunCommand("convert -size 4x2 xc:red " + test::Quote(path)).ExitCode, 0);
    EXPECT_EQ(Drawn([&](clsPDFCreator& pdf) { pdf.DrawImage(path, 1, 2, 4, 2, 1, 0, c.Angle); },
                    ScaleCentimetre),
              c.Expected)
        << c.Name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Pictures, PlacementTest,
    ::testing::Values(PlacementCase{"GIF", "p.gif", 0,
                                    "q\r\n1 0 0 1 85.039 85.039 cm\r\nq\r\n113.386 0 0 56.693 -56.693 -28.346 cm\r\n"
                                    "/_IMG_1 Do\r\nQ\r\nQ\r\n"},
                      PlacementCase{"JPEG, a whole turn", "p.jpg", 360,
                                    "q\r\n1 0 0 1 85.039 85.039 cm\r\nq\r\n113.386 0 0 -56.693 -56.693 28.346 cm\r\n"
                                    "/_IMG_1 Do\r\nQ\r\nQ\r\n"},
                      PlacementCase{"BMP turned", "p.bmp", 90,
                                    "q\r\n1 0 0 1 85.039 85.039 cm\r\n0 1 -1 0 0 0 cm\r\nq\r\n"
                                    "113.386 0 0 56.693 -56.693 -28.346 cm\r\n/_IMG_1 Do\r\nQ\r\nQ\r\n"}),
    orvanta::test::NomeDalCampo<&PlacementCase::Name>());
// clang-format on

// Every combination of the four bits, on a palette GIF and a 24-bit BMP: qpdf decodes the
// pixels and the palette back to the reader's bytes, the filter names stand in decoding
// order, and ASCII data comes in lines of at most 80 characters.
class FilterTest : public ImagesTest, public ::testing::WithParamInterface<int> {};

TEST_P(FilterTest, QpdfDecodesEveryCombination)
{
    const int bits = GetParam();
    const std::string gif = Picture(4);
    const std::string bmp = Picture(13);
    Path = Scratch.File("filters.pdf");
    {
        clsPDFCreator pdf;
        pdf.BeginDoc(Path.string());
        pdf.BeginPage();
        pdf.DrawImage(gif, 0, 0, 70, 46, 1, 0, 0);
        pdf.DrawImage(bmp, 0, 100, 33, 17, 1, 0, 0);
        pdf.FilterDecode(bits);
        pdf.EndPage();
        pdf.EndDoc();
    }
    EXPECT_EQ(test::QpdfProblems(Path), "");
    const std::string file = test::ReadWholeFile(Path);
    const auto objects = ImageObjects(file);
    ASSERT_EQ(objects.size(), 2u);
    std::string names;
    for (const auto& [bit, name] : {std::pair{ImageFilter::ASCIIHex, "/ASCIIHexDecode "},
                                    {ImageFilter::ASCII85, "/ASCII85Decode "},
                                    {ImageFilter::LZW, "/LZWDecode "},
                                    {ImageFilter::RunLength, "/RunLengthDecode "}})
        if ((bits & bit) != 0)
            names += name;
    const std::string filter = names.empty() ? "" : "\r/Filter [" + names + "] ";
    const std::string gifBody = test::ObjectBody(file, objects.at(1));
    EXPECT_NE(gifBody.find("/Width 70 /Height 46 " + filter +
                           " \r\n/BitsPerComponent 8 /ColorSpace [/Indexed /DeviceRGB 255 " +
                           std::to_string(objects.at(1) + 2) + " 0 R]"),
              std::string::npos)
        << gifBody.substr(0, 200);
    const std::string bmpBody = test::ObjectBody(file, objects.at(2));
    EXPECT_NE(bmpBody.find(filter + " \r\n/BitsPerComponent 8 /ColorSpace /DeviceRGB /Length"),
              std::string::npos);
    const std::string paletteBody = test::ObjectBody(file, objects.at(1) + 2);
    EXPECT_EQ(paletteBody.find("<< " + filter + " /Length"), 0u) << paletteBody.substr(0, 100);

    const auto asText = [](const std::vector<std::uint8_t>& bytes) {
        return std::string(bytes.begin(), bytes.end());
    };
    const std::string gifFile = test::ReadWholeFile(gif), bmpFile = test::ReadWholeFile(bmp);
    const PicturePixels gifPixels =
        ReadGif(std::vector<std::uint8_t>(gifFile.begin(), gifFile.end()), 1, false);
    const PicturePixels bmpPixels =
        ReadBmp(std::vector<std::uint8_t>(bmpFile.begin(), bmpFile.end()), false);
    // Unfiltered data is followed by the line end before "endstream", which the length counts.
    const auto decoded = [&](int object, std::size_t size) {
        return test::DecodedStream(Path, object).substr(0, size);
    };
    EXPECT_EQ(decoded(objects.at(1), gifPixels.Data.size()), asText(gifPixels.Data));
    EXPECT_EQ(decoded(objects.at(1) + 2, gifPixels.Palette.size()), asText(gifPixels.Palette));
    EXPECT_EQ(decoded(objects.at(2), bmpPixels.Data.size()), asText(bmpPixels.Data));
    EXPECT_EQ(test::MutoolDecodedStream(Path, objects.at(2)).substr(0, bmpPixels.Data.size()),
              asText(bmpPixels.Data));
    if ((bits & (ImageFilter::ASCII85 | ImageFilter::ASCIIHex)) != 0) {
        std::istringstream lines(gifBody.substr(gifBody.find("stream\r\n") + 8));
        std::string line;
        while (std::getline(lines, line) && line.find("endstream") == std::string::npos)
            EXPECT_LE(line.size(), 82u);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bits, FilterTest, ::testing::Range(0, 16),
    [](const auto& info) {
        std::string names;
        for (const auto& [bit, name] : {std::pair{ImageFilter::ASCIIHex, "AsciiHex"}, {ImageFilter::ASCII85, "Ascii85"},
                                        {ImageFilter::LZW, "Lzw"}, {ImageFilter::RunLength, "RunLength"}})
            if ((info.param & bit) != 0) names += name;
        return names.empty() ? std::string("Unfiltered") : names;
    });
// clang-format on

TEST_F(ImagesTest, JpegIsEmbeddedUnchangedUnderDctWhateverTheCompressionBits)
{
    const std::string path = Scratch.File("colour.jpg").string();
    ASSERT_EQ(test::RunCommand("convert rose: " + test::Quote(path)).ExitCode, 0);
    WritePages("jpeg.pdf", 1, [&](clsPDFCreator& pdf, int) {
        pdf.DrawImage(path, 0, 0, 70, 46, 1, 0, 0);
        pdf.FilterDecode(ImageFilter::RunLength | ImageFilter::LZW);
    });
    const std::string file = test::ReadWholeFile(Path);
    const int object = ImageObjects(file).at(1);
    const std::string body = test::ObjectBody(file, object);
    EXPECT_NE(body.find("/Width 70 /Height 46 \r/Filter [/DCTDecode ]  \r\n/BitsPerComponent 8 "
                        "/ColorSpace /DeviceRGB"),
              std::string::npos);
    const test::CommandResult raw =
        test::RunCommand("qpdf --show-object=" + std::to_string(object) + " --raw-stream-data " +
                             test::Quote(Path.string()),
                         false);
    const std::string jpeg = test::ReadWholeFile(path);
    EXPECT_EQ(raw.Output.substr(0, jpeg.size()), jpeg);
}

// A JPEG file names its colour space by the components of its frame, whatever ColorSpace
// the caller gives; four components from an Adobe program are stored inverted and say so by
// the Adobe marker. Rendered at four points per pixel by poppler and mupdf, the middle of
// each pixel is within 12 of ImageMagick's own rendering of the file (inverted or uninverted
// inks would be some 200 away).
struct JpegCase {
    const char* Name;
    const char* Make; // what convert makes the file with
    std::int32_t ColorSpace;
    const char* Entries; // in the image dictionary
};

class JpegColourTest : public ImagesTest, public ::testing::WithParamInterface<JpegCase> {};

TEST_P(JpegColourTest, SpaceFromTheFileAndImageMagicksColours)
{
    const JpegCase& c = GetParam();
    const std::string path = Scratch.File("picture.jpg").string();
    ASSERT_EQ(test::RunCommand(std::string("convert ") + c.Make + " " + test::Quote(path)).ExitCode,
              0);
    const std::string file = WritePages("jpeg.pdf", 1, [&](clsPDFCreator& pdf, int) {
        pdf.DrawImage(path, 10, 10, 132, 68, 1, c.ColorSpace, 0);
    });
    EXPECT_NE(test::ObjectBody(file, ImageObjects(file).at(1)).find(c.Entries), std::string::npos)
        << c.Name;
    const std::string expected =
        test::RunCommand("convert " + test::Quote(path) + " -colorspace sRGB -depth 8 rgb:-", false)
            .Output;
    ASSERT_EQ(expected.size(), 33u * 17u * 3u);
    for (const test::Renderer renderer : {test::Renderer::Poppler, test::Renderer::Mupdf}) {
        const test::Raster page = test::RenderPage(Path, Scratch.Path(), renderer);
        int worst = 0;
        for (int row = 0; row < 17; ++row)
            for (int column = 0; column < 33; ++column) {
                const std::string got = page.Pixel(10 + 4 * column + 2, 10 + 4 * row + 2);
                for (std::size_t k = 0; k < 3; ++k)
                    worst =
                        std::max(worst, std::abs(static_cast<unsigned char>(got[k]) -
                                                 static_cast<unsigned char>(
                                                     expected[(static_cast<std::size_t>(row) * 33 +
                                                               static_cast<std::size_t>(column)) *
                                                                  3 +
                                                              k])));
            }
        EXPECT_LE(worst, 12) << c.Name
                             << (renderer == test::Renderer::Poppler ? " in poppler" : " in mupdf");
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Files, JpegColourTest,
    ::testing::Values(JpegCase{"grey, drawn as colour", "rose: -crop 33x17+5+5 +repage -colorspace Gray", 0,
                               "/ColorSpace /DeviceGray /Length"},
                      JpegCase{"colour, drawn as grey", "rose: -crop 33x17+5+5 +repage", 1, "/ColorSpace /DeviceRGB /Length"},
                      // Light colours, where readers' conversions from CMYK agree with ImageMagick's.
                      JpegCase{"CMYK from ImageMagick",
                               "rose: -crop 33x17+5+5 +repage -fill white -colorize 90% -colorspace CMYK", 0,
                               "/ColorSpace /DeviceCMYK /Decode [1 0 1 0 1 0 1 0] /Length"}),
    orvanta::test::NomeDalCampo<&JpegCase::Name>());
// clang-format on

// The 56 × 61 picture of the program with its 256 colours: 3416 pixel bytes, hival 255 and
// a 768-byte palette; drawn on three pages, each of the three program pictures is one object.
TEST_F(ImagesTest, ProgramPicturesEmbedOnceOverThreePages)
{
    const std::filesystem::path resources = std::filesystem::path(ORVANTA_SOURCE_DIR) / "resources";
    const std::string file = WritePages("program.pdf", 3, [&](clsPDFCreator& pdf, int page) {
        pdf.FilterDecode(ImageFilter::LZW);
        float y = 10;
        for (const char* name : {"vorlano.gif", "curva.gif", "fregio.gif"}) {
            pdf.DrawImage((resources / name).string(), 10, y, 100, 50, 1, 0,
                          page == 2 ? 90.0f : 0.0f);
            y += 200;
        }
    });
    const auto objects = ImageObjects(file);
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_NE(test::ObjectBody(file, objects.at(1))
                  .find("/Width 56 /Height 61 \r/Filter [/LZWDecode ]  \r\n"
                        "/BitsPerComponent 8 /ColorSpace [/Indexed /DeviceRGB 255 "),
              std::string::npos);
    EXPECT_EQ(test::DecodedStream(Path, objects.at(1)).size(), 3416u);
    EXPECT_EQ(test::DecodedStream(Path, objects.at(1) + 2).size(), 768u);
    const test::CommandResult list =
        test::RunCommand("pdfimages -list " + test::Quote(Path.string()), false);
    EXPECT_EQ(std::count(list.Output.begin(), list.Output.end(), '\n'), 2 + 9) << list.Output;
}

// Each picture of the corpus, and a colour and a grey JPEG, drawn at four points per
// pixel and rendered at 72 dpi (poppler smooths pictures enlarged less than four times):
// the middle of each pixel has ImageMagick's colour, in poppler and in mupdf alike (JPEGs
// within the rounding of two decoders).
class RenderTest : public ImagesTest, public ::testing::WithParamInterface<test::Renderer> {};

TEST_P(RenderTest, PixelsHaveImageMagicksColours)
{
    struct Placed {
        std::string Path;
        test::CorpusPicture Picture;
        int X, Y;
    };
    std::vector<Placed> placed;
    int x = 10, y = 10, rowHeight = 0;
    const auto place = [&](const std::string& path, const test::CorpusPicture& picture) {
        const std::string text = test::ReadWholeFile(path);
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        const PictureSize size = path.ends_with(".gif")   ? GifSize(bytes)
                                 : path.ends_with(".bmp") ? BmpSize(bytes)
                                                          : JpegSize(bytes);
        if (x + 4 * size.Width > 586) {
            x = 10;
            y += rowHeight + 10;
            rowHeight = 0;
        }
        placed.push_back({path, picture, x, y});
        x += 4 * size.Width + 10;
        rowHeight = std::max(rowHeight, 4 * size.Height);
    };
    for (const test::CorpusPicture& picture : test::Corpus())
        place(test::MakePicture(Scratch.Path(), picture), picture);
    for (const char* make :
         {"rose: -crop 33x17+5+5 +repage", "rose: -crop 33x17+5+5 +repage -colorspace Gray"}) {
        const std::string path =
            Scratch.File(std::string(make).ends_with("Gray") ? "grey.jpg" : "colour.jpg").string();
        ASSERT_EQ(
            test::RunCommand(std::string("convert ") + make + " " + test::Quote(path)).ExitCode, 0);
        place(path, {"", "", 1, nullptr, 24});
    }
    WritePages("render.pdf", 1, [&](clsPDFCreator& pdf, int) {
        for (const Placed& p : placed) {
            const std::string text = test::ReadWholeFile(p.Path);
            const std::vector<std::uint8_t> bytes(text.begin(), text.end());
            const bool grey = p.Path.ends_with("grey.jpg");
            const PictureSize size = p.Path.ends_with(".gif")   ? GifSize(bytes)
                                     : p.Path.ends_with(".bmp") ? BmpSize(bytes)
                                                                : JpegSize(bytes);
            pdf.DrawImage(p.Path, static_cast<float>(p.X), static_cast<float>(p.Y),
                          4.0f * static_cast<float>(size.Width),
                          4.0f * static_cast<float>(size.Height),
                          static_cast<std::int16_t>(p.Picture.Frame), grey ? 1 : 0, 0);
        }
    });
    const test::Raster page = test::RenderPage(Path, Scratch.Path(), GetParam());
    for (const Placed& p : placed) {
        const std::string expected = test::MagickPixels(p.Path, p.Picture);
        const bool jpeg = p.Path.ends_with(".jpg");
        const std::string text = test::ReadWholeFile(p.Path);
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        const PictureSize size = p.Path.ends_with(".gif")   ? GifSize(bytes)
                                 : p.Path.ends_with(".bmp") ? BmpSize(bytes)
                                                            : JpegSize(bytes);
        int wrong = 0;
        for (int row = 0; row < size.Height; ++row)
            for (int column = 0; column < size.Width; ++column) {
                const std::string got = page.Pixel(p.X + 4 * column + 2, p.Y + 4 * row + 2);
                const std::size_t at =
                    (static_cast<std::size_t>(row) * static_cast<std::size_t>(size.Width) +
                     static_cast<std::size_t>(column)) *
                    3;
                for (std::size_t c = 0; c < 3; ++c) {
                    const int difference = std::abs(static_cast<unsigned char>(got[c]) -
                                                    static_cast<unsigned char>(expected[at + c]));
                    if (difference > (jpeg ? 8 : 0))
                        ++wrong;
                }
            }
        EXPECT_EQ(wrong, 0) << p.Path;
    }
}

INSTANTIATE_TEST_SUITE_P(Renderers, RenderTest,
                         ::testing::Values(test::Renderer::Poppler, test::Renderer::Mupdf),
                         [](const auto& info) {
                             return std::string(info.param == test::Renderer::Poppler ? "Poppler"
                                                                                      : "Mupdf");
                         });

// A picture turned by 90 degrees turns clockwise on the page about its centre: its left
// half comes to the top.
TEST_F(ImagesTest, NinetyDegreesTurnClockwiseAboutTheCentre)
{
    const std::string path = Scratch.File("halves.gif").string();
    ASSERT_EQ(test::RunCommand("convert -size 10x10 xc:red -size 10x10 xc:blue +append " +
                               test::Quote(path))
                  .ExitCode,
              0);
    WritePages("turned.pdf", 1,
               [&](clsPDFCreator& pdf, int) { pdf.DrawImage(path, 100, 100, 200, 100, 1, 0, 90); });
    for (const test::Renderer renderer : {test::Renderer::Poppler, test::Renderer::Mupdf}) {
        const test::Raster page = test::RenderPage(Path, Scratch.Path(), renderer);
        EXPECT_EQ(page.Pixel(200, 80), std::string("\xff\0\0", 3));
        EXPECT_EQ(page.Pixel(200, 220), std::string("\0\0\xff", 3));
        EXPECT_EQ(page.Pixel(120, 150), std::string("\xff\xff\xff", 3))
            << "outside the turned picture";
    }
}

struct RefusedCase {
    const char* Name;
    const char* File;
    const char* Contents;
    const char* Reason;
};

class RefusedPictureTest : public ImagesTest, public ::testing::WithParamInterface<RefusedCase> {};

// Nothing is checked between DrawImage and EndDoc; then the file is refused with its name,
// and no document appears under the requested name.
TEST_P(RefusedPictureTest, EndDocNamesTheFile)
{
    const RefusedCase& c = GetParam();
    const std::string path = Scratch.File(c.File).string();
    {
        std::ofstream out(path, std::ios::binary);
        out << c.Contents;
    }
    Path = Scratch.File("refused.pdf");
    clsPDFCreator pdf;
    pdf.BeginDoc(Path.string());
    pdf.BeginPage();
    pdf.DrawImage(path, 0, 0, 10, 10, 1, 0, 0);
    pdf.EndPage();
    try {
        pdf.EndDoc();
        ADD_FAILURE() << c.Name << " was written";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(c.Reason), std::string::npos) << error.what();
    }
    EXPECT_FALSE(std::filesystem::exists(Path));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedPictureTest,
    ::testing::Values(RefusedCase{"another type", "picture.png", "\x89PNG\r\n", "none of .jpg"},
                      RefusedCase{"not a GIF", "picture.gif", "GIF90a and more", "not a GIF"},
                      RefusedCase{"not a BMP", "picture.BMP", "MB and more", "not a BMP"},
                      RefusedCase{"a JPEG without a frame", "picture.jpg", "\xff\xd8\xff\xd9 and no frame at all", "no size"}),
    orvanta::test::NomeDalCampo<&RefusedCase::Name>());
// clang-format on

TEST_F(ImagesTest, MissingFileStopsDrawImage)
{
    Drawn([&](clsPDFCreator& pdf) {
        EXPECT_THROW(pdf.DrawImage(Scratch.File("absent.gif").string(), 0, 0, 1, 1, 1, 0, 0),
                     std::system_error);
    });
}

} // namespace
} // namespace orvanta::pdf
