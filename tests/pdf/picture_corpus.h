// Test pictures made by ImageMagick in a scratch folder, and ImageMagick's own decoding of
// them, which the writer's readers and the rendered pages are compared with.
#pragma once

#include "pdf/image_readers.h"
#include "support/pdf_readers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvanta::pdf::test {

struct CorpusPicture {
    const char* Name;   // the file's name, its type by its extension
    const char* Make;   // what convert makes it with, before the output file
    std::int32_t Frame; // the GIF frame the tests read
    // For a frame smaller than its screen: the colour of the background index in the
    // frame's own table, which the reader fills the rest of the screen with.
    const char* Flatten;
    int Bits; // bits per pixel of the decoded data
};

// The cases the readers and the pages are checked with: every GIF table size and depth,
// interlacing, a second frame with its own table at an offset, every BMP depth, odd widths,
// BMP colour masks of 16 and 32 bits (ImageMagick's own layouts for those depths) and
// run-length BMP.
inline const std::vector<CorpusPicture>& Corpus()
{
    static const std::vector<CorpusPicture> pictures = {
        {"two.gif", "rose: -crop 33x17+5+5 +repage +dither -colors 2", 1, nullptr, 1},
        {"four.gif", "rose: -crop 33x17+5+5 +repage +dither -colors 4", 1, nullptr, 2},
        {"eight.gif", "rose: -crop 33x17+5+5 +repage +dither -colors 8", 1, nullptr, 4},
        {"sixteen.gif", "rose: -crop 31x9+20+20 +repage +dither -colors 16", 1, nullptr, 4},
        {"hundred.gif", "rose: +dither -colors 100", 1, nullptr, 8},
        {"full.gif", "rose: -crop 33x17+5+5 +repage", 1, nullptr, 8},
        {"interlaced.gif", "rose: -crop 35x21+10+3 +repage -interlace GIF", 1, nullptr, 8},
        {"frames.gif", "-size 20x10 xc:red \\( -size 8x4 xc:blue -set page +3+2 \\)", 1, nullptr,
         1},
        {"frames.gif", "-size 20x10 xc:red \\( -size 8x4 xc:blue -set page +3+2 \\)", 2, "blue", 1},
        {"local.gif",
         "-size 9x5 xc:yellow \\( rose: -crop 7x3+30+20 +repage +dither -colors 5 -set page +1+1 "
         "\\)",
         2, "'#EF2931'", 2},
        {"one.bmp",
         "rose: -crop 33x17+5+5 +repage -colorspace Gray -type Bilevel -compress None BMP3:", 1,
         nullptr, 1},
        {"sixteen.bmp",
         "rose: -crop 33x17+5+5 +repage +dither -colors 16 -type Palette -compress None BMP3:", 1,
         nullptr, 4},
        {"palette.bmp",
         "rose: -crop 35x17+5+5 +repage +dither -colors 200 -type Palette -compress None BMP3:", 1,
         nullptr, 8},
        {"true.bmp", "rose: -crop 33x17+5+5 +repage -type TrueColor -compress None BMP3:", 1,
         nullptr, 24},
        {"masks565.bmp", "rose: -crop 33x17+5+5 +repage -define bmp:subtype=RGB565", 1, nullptr,
         24},
        {"masks555.bmp", "rose: -crop 31x9+20+20 +repage -define bmp:subtype=RGB555", 1, nullptr,
         24},
        {"masks32.bmp", "rose: -crop 33x17+5+5 +repage -alpha set", 1, nullptr, 24},
        {"runs.bmp",
         "rose: -crop 35x17+5+5 +repage +dither -colors 200 -type Palette -compress RLE BMP3:", 1,
         nullptr, 8},
    };
    return pictures;
}

// Makes the picture in `folder` (once) and gives its path.
inline std::string MakePicture(const std::filesystem::path& folder, const CorpusPicture& picture)
{
    const std::string path = (folder / picture.Name).string();
    if (std::filesystem::exists(path))
        return path;
    std::string make = picture.Make;
    std::string prefix;
    if (const auto colon = make.rfind("BMP3:"); colon != std::string::npos) {
        prefix = "BMP3:";
        make.erase(colon);
    }
    const CommandResult result = RunCommand("convert " + make + " " + Quote(prefix + path));
    if (result.ExitCode != 0)
        throw std::runtime_error("convert " + make + " failed: " + result.Output);
    return path;
}

// ImageMagick's pixels of the picture (a frame laid on its screen when Flatten is given),
// 3 bytes per pixel, top row first.
inline std::string MagickPixels(const std::string& path, const CorpusPicture& picture)
{
    std::string command = "convert " + Quote(path + "[" + std::to_string(picture.Frame - 1) + "]");
    if (picture.Flatten != nullptr)
        command += std::string(" -background ") + picture.Flatten + " -flatten";
    const CommandResult result = RunCommand(command + " -depth 8 rgb:-", false);
    if (result.ExitCode != 0)
        throw std::runtime_error(command + " failed");
    return result.Output;
}

// Decoded pixels as 3 bytes per pixel, top row first.
inline std::string AsRgb(const PicturePixels& pixels)
{
    const auto width = static_cast<std::size_t>(pixels.Width);
    const auto height = static_cast<std::size_t>(pixels.Height);
    const std::size_t rowBytes = (width * pixels.Bits + 7) / 8;
    std::string rgb;
    for (std::size_t y = height; y-- > 0;) {
        const std::uint8_t* row = pixels.Data.data() + y * rowBytes;
        for (std::size_t x = 0; x < width; ++x) {
            if (pixels.Bits == 24) {
                rgb.append(reinterpret_cast<const char*>(row + 3 * x), 3);
                continue;
            }
            const std::size_t bit = x * pixels.Bits;
            const unsigned index =
                (row[bit / 8] >> (8 - pixels.Bits - bit % 8)) & ((1u << pixels.Bits) - 1);
            rgb.append(reinterpret_cast<const char*>(pixels.Palette.data() + 3 * index), 3);
        }
    }
    return rgb;
}

} // namespace orvanta::pdf::test
