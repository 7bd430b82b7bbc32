// The BMP reader: uncompressed Windows bitmaps of 1, 4, 8, 16, 24 or 32 bits, bottom-up or
// top-down, into palette rows or RGB (or grey) rows, bottom row first.
#include <cmath>
#include <string>

#include "image_readers.h"

namespace orvanta::pdf {

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t SmallestInfoHeader = 40;

struct BmpHeader {
    std::uint32_t PixelOffset;
    std::uint32_t InfoSize;
    std::int32_t Width;
    std::int32_t Height;  // negative for rows stored top row first
    std::uint32_t BitCount;
    std::uint32_t Compression;
};

BmpHeader ReadHeader(const PictureBytes& in) {
    if (in.Size() < 2 || in.Byte(0, "") != 'B' || in.Byte(1, "") != 'M') throw PictureError("it is not a BMP file");
    return {in.LittleEndian(10, 4, "the file header"),
            in.LittleEndian(14, 4, "the info header"),
            static_cast<std::int32_t>(in.LittleEndian(18, 4, "the info header")),
            static_cast<std::int32_t>(in.LittleEndian(22, 4, "the info header")),
            in.LittleEndian(28, 2, "the info header"),
            in.LittleEndian(30, 4, "the info header")};
}

// 5 bits of a 16-bit pixel widened to 8 by repeating its high bits.
std::uint8_t Widen5(std::uint32_t value) {
    const auto five = static_cast<std::uint8_t>(value & 31);
    return static_cast<std::uint8_t>(five << 3 | five >> 2);
}

}  // namespace

std::uint8_t GreyLevel(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const double level = std::nearbyint(0.33 * red + 0.59 * green + 0.11 * blue);
    return static_cast<std::uint8_t>(level > 255 ? 255 : level);
}

PictureSize BmpSize(std::span<const std::uint8_t> file) {
    if (file.size() < 26) return {};
    const PictureBytes in(file);
    const auto width = static_cast<std::int32_t>(in.LittleEndian(18, 4, "the info header"));
    const auto height = static_cast<std::int32_t>(in.LittleEndian(22, 4, "the info header"));
    // A top-down bitmap gives its height negated; the most negative number has no opposite.
    return {width, height < 0 && height != INT32_MIN ? -height : height};
}

PicturePixels ReadBmp(std::span<const std::uint8_t> file, bool grey) {
    const PictureBytes in(file);
    const BmpHeader header = ReadHeader(in);
    if (header.InfoSize < SmallestInfoHeader)
        throw PictureError("its info header of " + std::to_string(header.InfoSize) + " bytes is not a Windows one");
    if (header.Compression != 0) throw PictureError("it is compressed");
    const std::uint32_t bits = header.BitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        throw PictureError("its " + std::to_string(bits) + " bits per pixel are not read");
    if (header.Width <= 0 || header.Height == 0 || header.Height == INT32_MIN)
        throw PictureError("its size of " + std::to_string(header.Width) + " x " + std::to_string(header.Height) +
                           " pixels is not a picture");
    const auto width = static_cast<std::size_t>(header.Width);
    const bool topDown = header.Height < 0;
    const auto height = static_cast<std::size_t>(topDown ? -static_cast<std::int64_t>(header.Height) : header.Height);
    const std::size_t stride = (width * bits + 31) / 32 * 4;
    if (stride > (in.Size() - std::min<std::size_t>(in.Size(), header.PixelOffset)) / height)
        throw PictureError("the file ends inside its pixel rows");
    const auto rows = in.Slice(header.PixelOffset, stride * height, "its pixel rows");

    PicturePixels pixels{header.Width, static_cast<std::int32_t>(height), static_cast<std::uint8_t>(bits <= 8 ? bits : 24), {}, {}};
    const std::size_t channels = grey ? 1 : 3;
    if (bits <= 8) {
        // 2^bits entries of blue, green, red and a spare byte; any that would lie in the
        // pixel data or past the file are black.
        const std::size_t entries = std::size_t{1} << bits;
        const std::size_t start = FileHeaderSize + header.InfoSize;
        const std::size_t limit = std::min<std::size_t>(header.PixelOffset, in.Size());
        pixels.Palette.assign(entries * channels, 0);
        for (std::size_t i = 0; i < entries && start + 4 * i + 4 <= limit; ++i) {
            const auto entry = in.Slice(start + 4 * i, 4, "the palette");
            if (grey) {
                pixels.Palette[i] = GreyLevel(entry[2], entry[1], entry[0]);
            } else {
                pixels.Palette[3 * i] = entry[2];
                pixels.Palette[3 * i + 1] = entry[1];
                pixels.Palette[3 * i + 2] = entry[0];
            }
        }
    }
    const std::size_t rowBytes = bits <= 8 ? (width * bits + 7) / 8 : width * channels;
    pixels.Data.reserve(rowBytes * height);
    for (std::size_t r = 0; r < height; ++r) {
        const auto row = rows.subspan((topDown ? height - 1 - r : r) * stride, stride);
        if (bits <= 8) {
            pixels.Data.insert(pixels.Data.end(), row.begin(), row.begin() + static_cast<std::ptrdiff_t>(rowBytes));
            continue;
        }
        for (std::size_t x = 0; x < width; ++x) {
            std::uint8_t red, green, blue;
            if (bits == 16) {
                const std::uint32_t value = row[2 * x] | row[2 * x + 1] << 8;
                red = Widen5(value >> 10);
                green = Widen5(value >> 5);
                blue = Widen5(value);
            } else {
                const std::size_t at = x * (bits / 8);
                blue = row[at];
                green = row[at + 1];
                red = row[at + 2];
            }
            if (grey)
                pixels.Data.push_back(GreyLevel(red, green, blue));
            else
                pixels.Data.insert(pixels.Data.end(), {red, green, blue});
        }
    }
    return pixels;
}

}  // namespace orvanta::pdf
