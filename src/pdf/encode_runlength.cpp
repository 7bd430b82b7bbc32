// Run-length encoder in the form of the PDF RunLengthDecode filter.
#include "pdf/clsPDFCreator.h"

namespace orvanta::pdf {

namespace {
constexpr std::size_t MaxRun = 128;
constexpr std::uint8_t EndOfData = 128;
} // namespace

std::vector<std::uint8_t> clsPDFCreator::RunLengthEncode(std::span<const std::uint8_t> InBuf)
{
    std::vector<std::uint8_t> out;
    out.reserve(InBuf.size() + InBuf.size() / MaxRun + 2);
    const std::size_t size = InBuf.size();
    std::size_t pos = 0;
    while (pos < size) {
        if (pos + 1 < size && InBuf[pos] == InBuf[pos + 1]) {
            std::size_t count = 2;
            while (count < MaxRun && pos + count < size && InBuf[pos + count] == InBuf[pos])
                ++count;
            out.push_back(static_cast<std::uint8_t>(257 - count));
            out.push_back(InBuf[pos]);
            pos += count;
            continue;
        }
        // A literal run stops before a byte that equals its successor, which starts the next
        // repeat; the last byte of the input has no successor and always joins.
        std::size_t count = 1;
        while (count < MaxRun && pos + count < size &&
               !(pos + count + 1 < size && InBuf[pos + count] == InBuf[pos + count + 1]))
            ++count;
        out.push_back(static_cast<std::uint8_t>(count - 1));
        out.insert(out.end(), InBuf.begin() + static_cast<std::ptrdiff_t>(pos),
                   InBuf.begin() + static_cast<std::ptrdiff_t>(pos + count));
        pos += count;
    }
    out.push_back(EndOfData);
    return out;
}

} // namespace orvanta::pdf
