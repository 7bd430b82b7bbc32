// The BMP reader: Windows bitmaps of 1, 4, 8, 16, 24 or 32 bits, uncompressed, with colour
// masks (16 and 32 bits) or run-length encoded (4 and 8 bits), bottom-up or top-down, into
// palette rows or RGB (or grey) rows, bottom row first.
#include "pdf/image_readers.h"

#include <array>
#include <bit>
#include <cmath>
#include <string>

namespace orvanta::pdf {

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t SmallestInfoHeader = 40;
// Where the red, green and blue masks of a bitmap with colour masks lie: right after a
// 40-byte info header, or at the same place inside a longer one.
constexpr std::size_t MasksOffset = FileHeaderSize + SmallestInfoHeader;
// A run-length bitmap gives its size in its header alone. Its runs fill at most 255 pixels
// from two bytes, so a canvas more than this many times its data is a header that lies (or
// a picture nearly all blank), and is refused before it takes the memory.
constexpr std::size_t MaxRunLengthGrowth = 256;

enum Compression : std::uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };

struct CompressionName {
    std::uint32_t Value;
    const char* Name;
};
constexpr std::array<CompressionName, 7> CompressionNames = {{
    {Rgb, "BI_RGB"},
    {Rle8, "BI_RLE8"},
    {Rle4, "BI_RLE4"},
    {BitFields, "BI_BITFIELDS"},
    {4, "BI_JPEG"},
    {5, "BI_PNG"},
    {AlphaBitFields, "BI_ALPHABITFIELDS"},
}};

std::string NameOf(std::uint32_t compression)
{
    for (const CompressionName& named : CompressionNames)
        if (named.Value == compression)
            return std::string(named.Name) + " (" + std::to_string(compression) + ")";
    return "compression " + std::to_string(compression);
}

struct BmpHeader {
    std::uint32_t PixelOffset;
    std::uint32_t InfoSize;
    std::int32_t Width;
    std::int32_t Height; // negative for rows stored top row first
    std::uint32_t BitCount;
    std::uint32_t Compression;
};

BmpHeader ReadHeader(const PictureBytes& in)
{
    if (in.Size() < 2 || in.Byte(0, "") != 'B' || in.Byte(1, "") != 'M')
        throw PictureError("it is not a BMP file");
    return {in.LittleEndian(10, 4, "the file header"),
            in.LittleEndian(14, 4, "the info header"),
            static_cast<std::int32_t>(in.LittleEndian(18, 4, "the info header")),
            static_cast<std::int32_t>(in.LittleEndian(22, 4, "the info header")),
            in.LittleEndian(28, 2, "the info header"),
            in.LittleEndian(30, 4, "the info header")};
}

// One colour channel of a 16- or 32-bit pixel: its mask, where the mask starts and how
// many bits it holds.
struct Channel {
    std::uint32_t Mask;
    int Shift;
    int Bits;
    explicit Channel(std::uint32_t mask)
        : Mask(mask), Shift(mask == 0 ? 0 : std::countr_zero(mask)), Bits(std::popcount(mask))
    {
    }
    // The channel's value widened to 8 bits by repeating its bits (5 bits 11111 give 255).
    std::uint8_t Level(std::uint32_t pixel) const
    {
        if (Bits == 0)
            return 0;
        const std::uint32_t value = (pixel & Mask) >> Shift;
        if (Bits >= 8)
            return static_cast<std::uint8_t>(value >> (Bits - 8));
        std::uint32_t wide = 0;
        for (int shift = 8 - Bits; shift > -Bits; shift -= Bits)
            wide |= shift >= 0 ? value << shift : value >> -shift;
        return static_cast<std::uint8_t>(wide);
    }
};

// The masks of a 16- or 32-bit bitmap: from the file with colour masks, else the fixed
// 5-5-5 and 8-8-8 layouts.
std::array<Channel, 3> Channels(const PictureBytes& in, const BmpHeader& header)
{
    if (header.Compression == BitFields || header.Compression == AlphaBitFields)
        return {Channel(in.LittleEndian(MasksOffset, 4, "the colour masks")),
                Channel(in.LittleEndian(MasksOffset + 4, 4, "the colour masks")),
                Channel(in.LittleEndian(MasksOffset + 8, 4, "the colour masks"))};
    if (header.BitCount == 16)
        return {Channel(0x7C00), Channel(0x03E0), Channel(0x001F)};
    return {Channel(0xFF0000), Channel(0x00FF00), Channel(0x0000FF)};
}

// Decodes run-length data into rows of `rowBytes`, bottom row first as the file stores
// them; pixels the data skips (or never reaches) keep index 0, and runs past the right edge
// or the top row are dropped.
std::vector<std::uint8_t> DecodeRunLength(const PictureBytes& in, std::size_t from,
                                          std::size_t width, std::size_t height, std::uint32_t bits,
                                          std::size_t rowBytes)
{
    std::vector<std::uint8_t> rows(rowBytes * height, 0);
    const auto put = [&](std::size_t x, std::size_t y, std::uint8_t index) {
        if (x >= width || y >= height)
            return;
        std::uint8_t& byte = rows[y * rowBytes + (bits == 8 ? x : x / 2)];
        byte = bits == 8    ? index
               : x % 2 == 0 ? static_cast<std::uint8_t>((byte & 0x0F) | index << 4)
                            : static_cast<std::uint8_t>((byte & 0xF0) | index);
    };
    // The index of pixel i of a run: one byte, or a nibble, high one first.
    const auto nibbleOrByte = [&](std::uint8_t value, std::size_t i) {
        return bits == 8 ? value
                         : static_cast<std::uint8_t>(i % 2 == 0 ? value >> 4 : value & 0x0F);
    };
    std::size_t x = 0, y = 0;
    for (std::size_t at = from; at + 1 < in.Size() && y < height;) {
        const std::uint8_t count = in.Byte(at, "the run-length data");
        const std::uint8_t value = in.Byte(at + 1, "the run-length data");
        at += 2;
        if (count > 0) {
            for (std::size_t i = 0; i < count; ++i)
                put(x + i, y, nibbleOrByte(value, i));
            x += count;
        } else if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            x += in.Byte(at, "a run-length move");
            y += in.Byte(at + 1, "a run-length move");
            at += 2;
        } else {
            // Literal pixels, padded to a whole number of 16-bit words.
            const std::size_t bytes = bits == 8 ? value : (value + 1u) / 2;
            const auto literal = in.Slice(at, bytes, "the run-length data");
            for (std::size_t i = 0; i < value; ++i)
                put(x + i, y, nibbleOrByte(literal[bits == 8 ? i : i / 2], i));
            x += value;
            at += bytes + bytes % 2;
        }
    }
    return rows;
}

} // namespace

std::uint8_t GreyLevel(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    const double level = std::nearbyint(0.33 * red + 0.59 * green + 0.11 * blue);
    return static_cast<std::uint8_t>(level > 255 ? 255 : level);
}

PictureSize BmpSize(std::span<const std::uint8_t> file)
{
    if (file.size() < 26)
        return {};
    const PictureBytes in(file);
    const auto width = static_cast<std::int32_t>(in.LittleEndian(18, 4, "the info header"));
    const auto height = static_cast<std::int32_t>(in.LittleEndian(22, 4, "the info header"));
    // A top-down bitmap gives its height negated; the most negative number has no opposite.
    return {width, height < 0 && height != INT32_MIN ? -height : height};
}

PicturePixels ReadBmp(std::span<const std::uint8_t> file, bool grey)
{
    const PictureBytes in(file);
    const BmpHeader header = ReadHeader(in);
    if (header.InfoSize < SmallestInfoHeader)
        throw PictureError("its info header of " + std::to_string(header.InfoSize) +
                           " bytes is not a Windows one");
    const std::uint32_t bits = header.BitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        throw PictureError("its " + std::to_string(bits) + " bits per pixel are not read");
    const std::uint32_t compression = header.Compression;
    const bool runLength = compression == Rle8 || compression == Rle4;
    const bool masked = compression == BitFields || compression == AlphaBitFields;
    if (!runLength && !masked && compression != Rgb)
        throw PictureError("it is compressed with " + NameOf(compression) + ", which is not read");
    if ((compression == Rle8 && bits != 8) || (compression == Rle4 && bits != 4) ||
        (masked && bits != 16 && bits != 32))
        throw PictureError("its " + NameOf(compression) + " does not go with " +
                           std::to_string(bits) + " bits per pixel");
    if (header.Width <= 0 || header.Height == 0 || header.Height == INT32_MIN)
        throw PictureError("its size of " + std::to_string(header.Width) + " x " +
                           std::to_string(header.Height) + " pixels is not a picture");
    const auto width = static_cast<std::size_t>(header.Width);
    const bool topDown = header.Height < 0;
    if (topDown && runLength)
        throw PictureError("its rows run top-down, which " + NameOf(compression) + " cannot");
    const auto height = static_cast<std::size_t>(topDown ? -static_cast<std::int64_t>(header.Height)
                                                         : header.Height);
    const std::size_t rowBytes = (width * bits + 7) / 8;

    // Rows as stored in the file, bottom row first unless the bitmap is top-down.
    std::vector<std::uint8_t> decoded;
    std::span<const std::uint8_t> rows;
    std::size_t stride = (width * bits + 31) / 32 * 4;
    if (runLength) {
        const std::size_t data = in.Size() - std::min<std::size_t>(in.Size(), header.PixelOffset);
        if (rowBytes > data * MaxRunLengthGrowth / height)
            throw PictureError("its size of " + std::to_string(width) + " x " +
                               std::to_string(height) + " pixels is too large for its " +
                               std::to_string(data) + " bytes of run-length data");
        decoded = DecodeRunLength(in, header.PixelOffset, width, height, bits, rowBytes);
        rows = decoded;
        stride = rowBytes;
    } else {
        if (stride > (in.Size() - std::min<std::size_t>(in.Size(), header.PixelOffset)) / height)
            throw PictureError("the file ends inside its pixel rows");
        rows = in.Slice(header.PixelOffset, stride * height, "its pixel rows");
    }

    PicturePixels pixels{header.Width,
                         static_cast<std::int32_t>(height),
                         static_cast<std::uint8_t>(bits <= 8 ? bits : 24),
                         {},
                         {}};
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
    const std::array<Channel, 3> masks = Channels(in, header);
    pixels.Data.reserve((bits <= 8 ? rowBytes : width * channels) * height);
    for (std::size_t r = 0; r < height; ++r) {
        const auto row = rows.subspan((topDown ? height - 1 - r : r) * stride, stride);
        if (bits <= 8) {
            pixels.Data.insert(pixels.Data.end(), row.begin(),
                               row.begin() + static_cast<std::ptrdiff_t>(rowBytes));
            continue;
        }
        for (std::size_t x = 0; x < width; ++x) {
            std::uint8_t red, green, blue;
            if (bits == 24) {
                blue = row[3 * x];
                green = row[3 * x + 1];
                red = row[3 * x + 2];
            } else {
                const std::size_t bytes = bits / 8;
                std::uint32_t value = 0;
                for (std::size_t i = bytes; i-- > 0;)
                    value = value << 8 | row[bytes * x + i];
                red = masks[0].Level(value);
                green = masks[1].Level(value);
                blue = masks[2].Level(value);
            }
            if (grey)
                pixels.Data.push_back(GreyLevel(red, green, blue));
            else
                pixels.Data.insert(pixels.Data.end(), {red, green, blue});
        }
    }
    return pixels;
}

} // namespace orvanta::pdf
