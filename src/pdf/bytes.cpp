// Raw bytes in and out: writing encoded stream data, reading whole files, and reading
// big-endian numbers out of them.
#include "pdf/clsPDFCreator.h"

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace orvanta::pdf {

namespace {
// Line length for ASCII85 and hexadecimal data, which readers take more kindly in lines.
constexpr std::size_t WrapWidth = 80;
constexpr std::string_view StreamLineEnd = "\r\r\n";

std::string_view AsChars(std::span<const std::uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
} // namespace

void clsPDFCreator::WriteBytes(std::span<const std::uint8_t> bytes, bool wrap)
{
    if (!wrap) {
        Output.Write(AsChars(bytes));
        Output.Write(StreamLineEnd);
        return;
    }
    const std::size_t size = bytes.size();
    const bool endsInAscii85Marker = size >= 2 && bytes[size - 2] == '~' && bytes[size - 1] == '>';
    for (std::size_t start = 0; start < size;) {
        std::size_t length = std::min(WrapWidth, size - start);
        // A reader takes a "~" at the end of a line for a broken end marker, so "~>" stays
        // on one line: the line before it gives up a byte.
        if (endsInAscii85Marker && size - start - length == 1)
            --length;
        Output.Write(AsChars(bytes.subspan(start, length)));
        Output.Write(StreamLineEnd);
        start += length;
    }
}

std::vector<std::uint8_t> clsPDFCreator::ReadFileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        const int error = errno != 0 ? errno : ENOENT;
        throw std::system_error(error, std::generic_category(), "cannot open \"" + path + "\"");
    }
    // In large blocks, not byte by byte: a font file runs to hundreds of kilobytes.
    constexpr std::size_t Block = 256 * 1024;
    std::vector<std::uint8_t> bytes;
    while (file) {
        const std::size_t had = bytes.size();
        bytes.resize(had + Block);
        file.read(reinterpret_cast<char*>(bytes.data() + had), Block);
        bytes.resize(had + static_cast<std::size_t>(file.gcount()));
    }
    if (file.bad())
        throw std::system_error(errno != 0 ? errno : EIO, std::generic_category(),
                                "cannot read \"" + path + "\"");
    // An empty file is as useless to the callers as a missing one.
    if (bytes.empty())
        throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                                "\"" + path + "\" is empty");
    return bytes;
}

std::size_t clsPDFCreator::WriteCompressedFile(const std::string& path)
{
    const std::vector<std::uint8_t> encoded = LZWEncode(ReadFileBytes(path));
    WriteBytes(encoded, false);
    return encoded.size();
}

std::int64_t clsPDFCreator::ReadBigEndian(std::span<const std::uint8_t> data, std::size_t offset,
                                          int size, bool isUnsigned)
{
    if (size != 1 && size != 2 && size != 4)
        throw std::invalid_argument("ReadBigEndian: size must be 1, 2 or 4");
    if (offset > data.size() || data.size() - offset < static_cast<std::size_t>(size))
        throw std::out_of_range("ReadBigEndian: " + std::to_string(size) + " bytes at offset " +
                                std::to_string(offset) + " lie past the end of the data");
    std::int64_t value = 0;
    for (int i = 0; i < size; ++i)
        value = value * 256 + data[offset + static_cast<std::size_t>(i)];
    if (!isUnsigned && size > 1) {
        const std::int64_t range = std::int64_t{1} << (8 * size);
        if (value >= range / 2)
            value -= range;
    }
    return value;
}

} // namespace orvanta::pdf
