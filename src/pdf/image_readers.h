// The readers of the picture files DrawImage places: each file type's size from its header
// and, for GIF and BMP, the pixels decoded into the rows an image object takes.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvanta::pdf {

// A picture that cannot be read; the message says why, the writer adds which file.
struct PictureError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PictureSize {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

// Decoded pixels: Height rows of ceil(Width × bits / 8) bytes without padding, bottom row
// first, pixels under 8 bits packed from the most significant bit down. Palette pictures
// have 1, 2, 4 or 8 bits and 2^bits palette entries of 3 bytes (RGB) or 1 (grey); direct
// colour has Bits 24 and 3 bytes (RGB) or 1 (grey) per pixel and no palette.
struct PicturePixels {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::uint8_t Bits = 0;
    std::vector<std::uint8_t> Data;
    std::vector<std::uint8_t> Palette;
};

// The sizes the headers give, 0 × 0 when the header is too short or has none.
PictureSize GifSize(std::span<const std::uint8_t> file);
PictureSize BmpSize(std::span<const std::uint8_t> file);
PictureSize JpegSize(std::span<const std::uint8_t> file);

// What a JPEG file's markers say of its picture: its size and number of colour components
// (from the first start-of-frame marker; 0 without one), and whether an Adobe marker is
// there, which says that four components are stored inverted.
struct JpegFrame {
    PictureSize Size;
    int Components = 0;
    bool AdobeMarker = false;
};
JpegFrame ReadJpegFrame(std::span<const std::uint8_t> file);

// Frame `frame` (from 1) of a GIF file; throws PictureError.
PicturePixels ReadGif(std::span<const std::uint8_t> file, std::int32_t frame, bool grey);
// A BMP file, uncompressed, with colour masks or run-length encoded; throws PictureError.
PicturePixels ReadBmp(std::span<const std::uint8_t> file, bool grey);

// The grey level of a colour, with weights that add up to 1.03, so light colours reach 255.
std::uint8_t GreyLevel(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// Bounds-checked numbers of a picture file: a read past its end is a PictureError that
// names what was being read.
class PictureBytes {
public:
    explicit PictureBytes(std::span<const std::uint8_t> bytes) : Bytes(bytes) {}
    std::size_t Size() const { return Bytes.size(); }
    std::uint8_t Byte(std::size_t at, const char* what) const
    {
        Need(at, 1, what);
        return Bytes[at];
    }
    std::uint32_t LittleEndian(std::size_t at, int size, const char* what) const
    {
        Need(at, static_cast<std::size_t>(size), what);
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = value << 8 | Bytes[at + static_cast<std::size_t>(i)];
        return value;
    }
    std::uint32_t BigEndian(std::size_t at, int size, const char* what) const
    {
        Need(at, static_cast<std::size_t>(size), what);
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i)
            value = value << 8 | Bytes[at + static_cast<std::size_t>(i)];
        return value;
    }
    std::span<const std::uint8_t> Slice(std::size_t at, std::size_t size, const char* what) const
    {
        Need(at, size, what);
        return Bytes.subspan(at, size);
    }

private:
    void Need(std::size_t at, std::size_t size, const char* what) const
    {
        if (at > Bytes.size() || Bytes.size() - at < size)
            throw PictureError(std::string("the file ends inside ") + what);
    }
    std::span<const std::uint8_t> Bytes;
};

} // namespace orvanta::pdf
