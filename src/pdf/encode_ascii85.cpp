// ASCII85 encoder in the form of the PDF ASCII85Decode filter (no "<~" opening marker).
#include "pdf/clsPDFCreator.h"

namespace orvanta::pdf {

std::vector<std::uint8_t> clsPDFCreator::prToASCII85(std::span<const std::uint8_t> InBuf)
{
    std::vector<std::uint8_t> out;
    out.reserve(InBuf.size() / 4 * 5 + 7);
    for (std::size_t start = 0; start < InBuf.size(); start += 4) {
        const std::size_t count = std::min<std::size_t>(4, InBuf.size() - start);
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = value << 8 | (i < count ? InBuf[start + i] : 0);
        // Only a whole group may shrink to "z": a short one must keep its count of digits.
        if (value == 0 && count == 4) {
            out.push_back('z');
            continue;
        }
        std::uint8_t digits[5];
        for (int i = 4; i >= 0; --i) {
            digits[i] = static_cast<std::uint8_t>(value % 85 + '!');
            value /= 85;
        }
        out.insert(out.end(), digits, digits + count + 1);
    }
    out.push_back('~');
    out.push_back('>');
    return out;
}

} // namespace orvanta::pdf
