// The GIF reader: GIF87a and GIF89a files, global and local colour tables, interlaced
// frames, one frame of an animation decoded onto a canvas the size of the logical screen.
#include "pdf/image_readers.h"

#include <array>
#include <string>

namespace orvanta::pdf {

namespace {

constexpr std::uint8_t ExtensionIntroducer = 0x21;
constexpr std::uint8_t ImageSeparator = 0x2C;
constexpr std::uint8_t Trailer = 0x3B;
constexpr std::size_t MaxCodes = 4096;
// A canvas is allocated from two 16-bit numbers of the header; beyond this a few bytes
// of file would ask for gigabytes.
constexpr std::size_t MaxCanvasBytes = std::size_t{1} << 28;

struct ColourTable {
    std::vector<std::uint8_t> Rgb; // 2^Depth entries of 3 bytes
    std::uint8_t Depth = 0;        // 0 when there is no table
};

// A table of 2^((packed & 7) + 1) entries, its depth raised to one an indexed image can
// have (3 to 4, 5 to 7 to 8) with black entries added.
ColourTable ReadColourTable(const PictureBytes& in, std::size_t& at, std::uint8_t packed)
{
    static constexpr std::array<std::uint8_t, 9> ImageDepth = {0, 1, 2, 4, 4, 8, 8, 8, 8};
    const std::size_t entries = std::size_t{1} << ((packed & 7) + 1);
    ColourTable table;
    table.Depth = ImageDepth[(packed & 7) + 1];
    const auto bytes = in.Slice(at, entries * 3, "a colour table");
    table.Rgb.assign(bytes.begin(), bytes.end());
    table.Rgb.resize((std::size_t{1} << table.Depth) * 3, 0);
    at += entries * 3;
    return table;
}

// Data sub-blocks: a size byte and that many bytes, until a size of 0.
void ReadSubBlocks(const PictureBytes& in, std::size_t& at, std::vector<std::uint8_t>* data)
{
    for (;;) {
        const std::size_t size = in.Byte(at++, "a data block");
        if (size == 0)
            return;
        const auto block = in.Slice(at, size, "a data block");
        if (data != nullptr)
            data->insert(data->end(), block.begin(), block.end());
        at += size;
    }
}

struct Frame {
    std::size_t Left, Top, Width, Height;
    bool Interlaced;
};

// The frame's rows in the order its pixels come: the four passes of an interlaced frame.
std::vector<std::size_t> RowOrder(const Frame& frame)
{
    std::vector<std::size_t> rows;
    rows.reserve(frame.Height);
    if (!frame.Interlaced) {
        for (std::size_t y = 0; y < frame.Height; ++y)
            rows.push_back(y);
        return rows;
    }
    static constexpr std::array<std::pair<std::size_t, std::size_t>, 4> Passes = {
        {{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
    for (const auto& [start, step] : Passes)
        for (std::size_t y = start; y < frame.Height; y += step)
            rows.push_back(y);
    return rows;
}

// Places a frame's pixels on the canvas, rows bottom first, each index in Depth bits.
class Canvas {
public:
    Canvas(std::size_t width, std::size_t height, std::uint8_t depth, std::uint8_t background,
           const Frame& frame)
        : Width(width), Height(height), Depth(depth),
          Mask(static_cast<std::uint8_t>((1u << depth) - 1)), RowBytes((width * depth + 7) / 8),
          Placed(frame)
    {
        // A frame without columns has no pixels to take.
        if (frame.Width != 0)
            Rows = RowOrder(frame);
        if (Height != 0 && RowBytes > MaxCanvasBytes / Height)
            throw PictureError("its logical screen of " + std::to_string(width) + " x " +
                               std::to_string(height) + " pixels is too large");
        // The same index repeated in every slot of a byte: 255 / mask is 0xFF, 0x55, 0x11 or 0x01.
        Pixels.assign(RowBytes * Height,
                      static_cast<std::uint8_t>((background & Mask) * (255 / Mask)));
    }

    bool Complete() const { return Row >= Rows.size(); }

    void Put(std::uint8_t index)
    {
        const std::size_t x = Placed.Left + Column;
        const std::size_t y = Placed.Top + Rows[Row];
        if (x < Width && y < Height) {
            std::uint8_t& byte = Pixels[(Height - 1 - y) * RowBytes + x * Depth / 8];
            const unsigned shift = 8 - Depth - static_cast<unsigned>(x * Depth % 8);
            byte = static_cast<std::uint8_t>((byte & ~(Mask << shift)) | (index & Mask) << shift);
        }
        if (++Column == Placed.Width) {
            Column = 0;
            ++Row;
        }
    }

    std::vector<std::uint8_t> Take() { return std::move(Pixels); }

private:
    std::size_t Width, Height;
    std::uint8_t Depth, Mask;
    std::size_t RowBytes;
    Frame Placed;
    std::vector<std::size_t> Rows;
    std::size_t Row = 0;
    std::size_t Column = 0;
    std::vector<std::uint8_t> Pixels;
};

// GIF's variable-length LZW: codes read least significant bit first, growing from m + 1 to
// 12 bits. Decoding ends at the end code, when the bits run out, or when the frame is full.
void DecodeLzw(std::span<const std::uint8_t> data, unsigned minimumSize, Canvas& canvas)
{
    const std::size_t clear = std::size_t{1} << minimumSize;
    const std::size_t end = clear + 1;
    std::array<std::uint16_t, MaxCodes> prefix{};
    std::array<std::uint8_t, MaxCodes> suffix{};
    std::array<std::uint8_t, MaxCodes> first{};
    std::array<std::uint16_t, MaxCodes> length{};
    for (std::size_t code = 0; code < clear; ++code) {
        suffix[code] = first[code] = static_cast<std::uint8_t>(code);
        length[code] = 1;
    }
    std::array<std::uint8_t, MaxCodes> string{};
    unsigned codeSize = minimumSize + 1;
    std::size_t nextFree = clear + 2;
    bool afterClear = true;
    std::size_t previous = 0;
    const std::size_t totalBits = data.size() * 8;
    for (std::size_t bit = 0; !canvas.Complete() && bit + codeSize <= totalBits;) {
        // A code of at most 12 bits lies within the three bytes from its first; bytes past
        // the data count as 0, and the loop's condition keeps the code's own bits inside.
        const std::size_t at = bit / 8;
        const auto byte = [&](std::size_t i) -> std::size_t {
            return i < data.size() ? data[i] : 0;
        };
        const std::size_t code = (byte(at) | byte(at + 1) << 8 | byte(at + 2) << 16) >> (bit % 8) &
                                 ((std::size_t{1} << codeSize) - 1);
        bit += codeSize;
        if (code == clear) {
            codeSize = minimumSize + 1;
            nextFree = clear + 2;
            afterClear = true;
            continue;
        }
        if (code == end)
            return;
        if (code > nextFree || (code == nextFree && afterClear))
            throw PictureError("its image data holds the code " + std::to_string(code) +
                               " before the table has it");
        if (!afterClear && nextFree < MaxCodes) {
            // The new entry is the previous string and the first index of this one, which
            // for the code being defined right now is the previous string's own first.
            prefix[nextFree] = static_cast<std::uint16_t>(previous);
            suffix[nextFree] = first[code == nextFree ? previous : code];
            first[nextFree] = first[previous];
            length[nextFree] = static_cast<std::uint16_t>(length[previous] + 1);
            if (++nextFree == (std::size_t{1} << codeSize) && codeSize < 12)
                ++codeSize;
        }
        afterClear = false;
        previous = code;
        const std::size_t size = length[code];
        for (std::size_t i = size, c = code; i > 0; --i, c = prefix[c])
            string[i - 1] = suffix[c];
        for (std::size_t i = 0; i < size && !canvas.Complete(); ++i)
            canvas.Put(string[i]);
    }
}

} // namespace

PictureSize GifSize(std::span<const std::uint8_t> file)
{
    if (file.size() < 10)
        return {};
    return {file[6] | file[7] << 8, file[8] | file[9] << 8};
}

// Frames count from 1; extensions of every kind are skipped (a transparent index is drawn
// in its table colour); a file without trailer ends at its last byte.
PicturePixels ReadGif(std::span<const std::uint8_t> file, std::int32_t frame, bool grey)
{
    const PictureBytes in(file);
    const std::string_view signature(reinterpret_cast<const char*>(file.data()),
                                     std::min<std::size_t>(file.size(), 6));
    if (signature != "GIF89a" && signature != "GIF87a")
        throw PictureError("it is not a GIF file");
    const std::size_t screenWidth = in.LittleEndian(6, 2, "the screen descriptor");
    const std::size_t screenHeight = in.LittleEndian(8, 2, "the screen descriptor");
    const std::uint8_t packed = in.Byte(10, "the screen descriptor");
    const std::uint8_t background = in.Byte(11, "the screen descriptor");
    std::size_t at = 13;
    ColourTable global;
    if ((packed & 0x80) != 0)
        global = ReadColourTable(in, at, packed);

    std::int32_t count = 0;
    while (at < in.Size()) {
        const std::uint8_t block = in.Byte(at++, "a block");
        if (block == Trailer)
            break;
        if (block == ExtensionIntroducer) {
            ++at; // the label: every kind of extension is sub-blocks alike
            ReadSubBlocks(in, at, nullptr);
        } else if (block == ImageSeparator) {
            const Frame placed{in.LittleEndian(at, 2, "an image descriptor"),
                               in.LittleEndian(at + 2, 2, "an image descriptor"),
                               in.LittleEndian(at + 4, 2, "an image descriptor"),
                               in.LittleEndian(at + 6, 2, "an image descriptor"),
                               (in.Byte(at + 8, "an image descriptor") & 0x40) != 0};
            const std::uint8_t framePacked = in.Byte(at + 8, "an image descriptor");
            at += 9;
            ++count;
            const ColourTable table =
                (framePacked & 0x80) != 0 ? ReadColourTable(in, at, framePacked) : global;
            const unsigned minimumSize = in.Byte(at++, "an image's code size");
            if (count != frame) {
                ReadSubBlocks(in, at, nullptr);
                continue;
            }
            if (table.Depth == 0)
                throw PictureError("its frame " + std::to_string(frame) + " has no colour table");
            // Codes of more than 12 bits would outgrow the code table.
            if (minimumSize > 11)
                throw PictureError("its code size " + std::to_string(minimumSize) +
                                   " is beyond 11");
            std::vector<std::uint8_t> data;
            ReadSubBlocks(in, at, &data);
            Canvas canvas(screenWidth, screenHeight, table.Depth, background, placed);
            DecodeLzw(data, minimumSize, canvas);
            PicturePixels pixels{static_cast<std::int32_t>(screenWidth),
                                 static_cast<std::int32_t>(screenHeight), table.Depth,
                                 canvas.Take(), table.Rgb};
            if (grey) {
                std::vector<std::uint8_t> levels;
                for (std::size_t i = 0; i + 2 < table.Rgb.size(); i += 3)
                    levels.push_back(GreyLevel(table.Rgb[i], table.Rgb[i + 1], table.Rgb[i + 2]));
                pixels.Palette = std::move(levels);
            }
            return pixels;
        }
    }
    throw PictureError("it has no frame " + std::to_string(frame));
}

} // namespace orvanta::pdf
