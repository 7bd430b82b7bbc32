// The JPEG size reader: JPEG files go into the document unchanged, so only the size their
// start-of-frame marker gives is read.
#include "image_readers.h"

namespace orvanta::pdf {

namespace {

// Start-of-frame codes C0 to CF, without C4 (Huffman tables), C8 (reserved) and CC
// (arithmetic coding conditions).
bool IsStartOfFrame(std::uint8_t code) {
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

}  // namespace

// From the start-of-image marker, marker by marker, to the first start-of-frame; the last
// ten bytes are never searched, so every read below stays within the file.
PictureSize JpegSize(std::span<const std::uint8_t> file) {
    if (file.size() <= 10) return {};
    const PictureBytes in(file);
    const std::size_t limit = file.size() - 10;
    std::size_t start = 0;
    while (start < limit && !(file[start] == 0xFF && file[start + 1] == 0xD8 && file[start + 2] == 0xFF)) ++start;
    if (start >= limit) return {};
    for (std::size_t p = start + 2; p < limit;) {
        if (file[p] != 0xFF || file[p + 1] == 0xFF) {
            ++p;
            continue;
        }
        ++p;
        if (IsStartOfFrame(file[p]))
            return {static_cast<std::int32_t>(in.BigEndian(p + 6, 2, "a start-of-frame marker")),
                    static_cast<std::int32_t>(in.BigEndian(p + 4, 2, "a start-of-frame marker"))};
        const std::size_t length = in.BigEndian(p + 1, 2, "a marker's length");
        // A segment is at least its own two length bytes; a shorter one would not move on.
        if (length < 2) return {};
        p += length;
    }
    return {};
}

}  // namespace orvanta::pdf
