// Pictures on the page: DrawImage with its registry of distinct files and frames, and the
// image objects EndDoc writes for them, encoded by the FilterDecode bits.
#include "pdf/clsPDFCreator.h"
#include "pdf/image_readers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace orvanta::pdf {

namespace {

std::string UpperCase(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// The colour space of a JPEG file's number of components.
std::string JpegColorSpace(int components)
{
    static constexpr std::array<std::pair<int, std::string_view>, 3> Spaces = {{
        {1, "DeviceGray"},
        {3, "DeviceRGB"},
        {4, "DeviceCMYK"},
    }};
    for (const auto& [count, space] : Spaces)
        if (count == components)
            return std::string(space);
    throw PictureError("its frame has " + std::to_string(components) +
                       " colour components, which no PDF colour space has");
}

} // namespace

// The type is the file name's last four characters, in any case.
clsPDFCreator::ImageType clsPDFCreator::ImageTypeOf(std::string_view Filename)
{
    static constexpr std::array<std::pair<std::string_view, ImageType>, 3> Extensions = {{
        {".JPG", ImageType::Jpeg},
        {".GIF", ImageType::Gif},
        {".BMP", ImageType::Bmp},
    }};
    const std::string tail =
        UpperCase(Filename.substr(Filename.size() < 4 ? 0 : Filename.size() - 4));
    for (const auto& [extension, type] : Extensions)
        if (tail == extension)
            return type;
    return ImageType::Other;
}

void clsPDFCreator::GetImageSize(ImageEntry& image)
{
    const std::vector<std::uint8_t> file = ReadFileBytes(image.Path);
    const PictureSize size = image.Type == ImageType::Jpeg  ? JpegSize(file)
                             : image.Type == ImageType::Gif ? GifSize(file)
                                                            : BmpSize(file);
    image.Width = size.Width;
    image.Height = size.Height;
}

// The picture's unit square is laid over the rectangle from (DestX, DestY), turned by
// Angle about its centre; GIF and BMP rows come bottom first, JPEG rows top first.
void clsPDFCreator::DrawImage(std::string_view Filename, float DestX, float DestY, float ImgWidth,
                              float ImgHeight, std::int16_t FrameNumber, std::int32_t ColorSpace,
                              float Angle)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "DrawImage");
    RequireNumbers("DrawImage", {{"DestX", DestX},
                                 {"DestY", DestY},
                                 {"ImgWidth", ImgWidth},
                                 {"ImgHeight", ImgHeight},
                                 {"Angle", Angle}});
    const OwnCalls own(*this);
    // Names that differ in case are different files here, so the path is taken as given.
    std::vector<ImageEntry>& images = resources_.Images;
    const auto found = std::find_if(images.begin(), images.end(), [&](const ImageEntry& image) {
        return image.Path == Filename && image.Frame == FrameNumber;
    });
    auto number = static_cast<std::size_t>(found - images.begin()) + 1;
    if (found == images.end()) {
        ImageEntry image{
            std::string(Filename), ImageTypeOf(Filename), 0, 0, ColorSpace, FrameNumber, {}};
        if (image.Type != ImageType::Other)
            GetImageSize(image);
        if (image.Type == ImageType::Jpeg)
            image.Filter = "/DCTDecode ";
        images.push_back(std::move(image));
        number = images.size();
    }
    const float j = images[number - 1].Type == ImageType::Jpeg ? -1.0f : 1.0f;
    const float f = layout_.ScaleFactor;
    SetCurrentPoint(DestX, DestY);
    BeginGraphicSpace(DestX + ImgWidth / 2, DestY + ImgHeight / 2, 1, 1, Angle);
    BeginGraphicSpace(-ImgWidth / 2, -j * ImgHeight / 2, ImgWidth * f, j * ImgHeight * f, 0);
    WriteFormatted("/_IMG_#i Do", {number});
    EndGraphicSpace();
    EndGraphicSpace();
}

void clsPDFCreator::WriteImageObjects()
{
    for (std::size_t number = 1; number <= resources_.Images.size(); ++number)
        WriteImageObject(number);
}

// The image object, its length object and, for a palette image, its palette object with
// its own length. A file that is no picture of the three types, or that its reader cannot
// read, stops the document with an error naming the file.
void clsPDFCreator::WriteImageObject(std::size_t number)
{
    using Encoder = std::vector<std::uint8_t> (*)(std::span<const std::uint8_t>);
    struct FilterStep {
        std::int32_t Bit;
        std::string_view Name;
        Encoder Encode;
        bool Ascii; // makes text of the data, which is then written in lines
    };
    // In the order they are applied; the names stand in the opposite, decoding, order.
    static const std::array<FilterStep, 4> Filters = {{
        {ImageFilter::RunLength, "/RunLengthDecode ", &RunLengthEncode, false},
        {ImageFilter::LZW, "/LZWDecode ", &LZWEncode, false},
        {ImageFilter::ASCII85, "/ASCII85Decode ", &prToASCII85, true},
        {ImageFilter::ASCIIHex, "/ASCIIHexDecode ", &ASCIIHexEncode, true},
    }};

    const ImageEntry& image = resources_.Images[number - 1];
    const std::string name = "_IMG_" + std::to_string(number);
    PicturePixels pixels;
    // The decoded pixels are in the colour space the caller asked for; a JPEG file's own
    // components name its colour space, as the viewer decodes it.
    std::string colorSpace = image.ColorSpace == 0 ? "DeviceRGB" : "DeviceGray";
    std::string decode;
    JpegFrame jpeg;
    try {
        std::vector<std::uint8_t> file = ReadFileBytes(image.Path);
        const bool grey = image.ColorSpace != 0;
        switch (image.Type) {
        case ImageType::Gif:
            pixels = ReadGif(file, image.Frame, grey);
            break;
        case ImageType::Bmp:
            pixels = ReadBmp(file, grey);
            break;
        case ImageType::Jpeg: {
            jpeg = ReadJpegFrame(file);
            pixels = {image.Width, image.Height, 24, std::move(file), {}};
            break;
        }
        case ImageType::Other:
            throw PictureError("its name ends in none of .jpg, .gif and .bmp");
        }
        if (pixels.Width <= 0 || pixels.Height <= 0)
            throw PictureError("it gives no size");
        if (image.Type == ImageType::Jpeg) {
            colorSpace = JpegColorSpace(jpeg.Components);
            // Adobe's programs store four components inverted and say so by their marker.
            if (jpeg.Components == 4 && jpeg.AdobeMarker)
                decode = " /Decode [1 0 1 0 1 0 1 0]";
        }
    } catch (const PictureError& error) {
        throw std::runtime_error("clsPDFCreator::EndDoc: cannot place the picture \"" + image.Path +
                                 "\": " + error.what());
    }

    std::string filter = image.Filter;
    bool wrap = false;
    const bool palette = pixels.Bits <= 8;
    for (const FilterStep& f : Filters) {
        if ((properties_.FilterDecodeBits & f.Bit) == 0 || (!image.Filter.empty() && !f.Ascii))
            continue;
        filter.insert(0, f.Name);
        pixels.Data = f.Encode(pixels.Data);
        if (palette)
            pixels.Palette = f.Encode(pixels.Palette);
        wrap = wrap || f.Ascii;
    }
    if (!filter.empty())
        filter = "\r/Filter [" + filter + "] ";

    const std::int32_t object = OpenIndirectObject();
    WriteFormatted("<< /Type /XObject /Subtype /Image /Name /#t /Width #i /Height #i #t ",
                   {name, pixels.Width, pixels.Height, filter});
    if (palette)
        WriteFormatted("/BitsPerComponent #i /ColorSpace [/Indexed /#t #i #i 0 R] /Length #i 0 R",
                       {pixels.Bits, colorSpace, (1 << pixels.Bits) - 1, object + 2, object + 1});
    else
        WriteFormatted("/BitsPerComponent 8 /ColorSpace /#t#t /Length #i 0 R",
                       {colorSpace, decode, object + 1});
    WriteLine(">>");
    BeginStream();
    WriteBytes(pixels.Data, wrap);
    EndStream();
    resources_.ImageResources += "/" + name + " " + std::to_string(object) + " 0 R \r";
    if (!palette)
        return;
    const std::int32_t paletteObject = OpenIndirectObject();
    WriteFormatted("<< #t /Length #i 0 R >>", {filter, paletteObject + 1});
    BeginStream();
    WriteBytes(pixels.Palette, wrap);
    EndStream();
}

} // namespace orvanta::pdf
