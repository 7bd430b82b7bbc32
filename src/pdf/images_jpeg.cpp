// The JPEG marker reader: JPEG files go into the document unchanged, so only what their
// markers say of the picture is read: its size, its colour components, an Adobe marker.
#include "pdf/image_readers.h"

#include <string_view>

namespace orvanta::pdf {

namespace {

// Start-of-frame codes C0 to CF, without C4 (Huffman tables), C8 (reserved) and CC
// (arithmetic coding conditions).
bool IsStartOfFrame(std::uint8_t code)
{
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

constexpr std::uint8_t StartOfScan = 0xDA;
constexpr std::uint8_t EndOfImage = 0xD9;
// APP14, which Adobe's programs write with their name and colour transform.
constexpr std::uint8_t App14 = 0xEE;

} // namespace

// From the start-of-image marker, marker by marker, to the start of the scan, noting the
// first start-of-frame and any Adobe marker; the last ten bytes are never searched, so every
// read below stays within the file.
JpegFrame ReadJpegFrame(std::span<const std::uint8_t> file)
{
    JpegFrame frame;
    if (file.size() <= 10)
        return frame;
    const PictureBytes in(file);
    const std::size_t limit = file.size() - 10;
    std::size_t start = 0;
    while (start < limit &&
           !(file[start] == 0xFF && file[start + 1] == 0xD8 && file[start + 2] == 0xFF))
        ++start;
    if (start >= limit)
        return frame;
    bool sized = false;
    for (std::size_t p = start + 2; p < limit;) {
        if (file[p] != 0xFF || file[p + 1] == 0xFF) {
            ++p;
            continue;
        }
        ++p;
        const std::uint8_t code = file[p];
        if (code == StartOfScan || code == EndOfImage)
            break;
        if (IsStartOfFrame(code) && !sized) {
            frame.Size = {
                static_cast<std::int32_t>(in.BigEndian(p + 6, 2, "a start-of-frame marker")),
                static_cast<std::int32_t>(in.BigEndian(p + 4, 2, "a start-of-frame marker"))};
            frame.Components = in.Byte(p + 8, "a start-of-frame marker");
            sized = true;
        }
        const std::size_t length = in.BigEndian(p + 1, 2, "a marker's length");
        if (code == App14 && length >= 7) {
            const auto name = in.Slice(p + 3, 5, "an application marker");
            frame.AdobeMarker =
                frame.AdobeMarker ||
                std::string_view(reinterpret_cast<const char*>(name.data()), 5) == "Adobe";
        }
        // A segment is at least its own two length bytes; a shorter one would not move on.
        if (length < 2)
            break;
        p += length;
    }
    return frame;
}

PictureSize JpegSize(std::span<const std::uint8_t> file)
{
    return ReadJpegFrame(file).Size;
}

} // namespace orvanta::pdf
