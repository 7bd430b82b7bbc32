// Hexadecimal encoder in the form of the PDF ASCIIHexDecode filter.
#include "pdf/clsPDFCreator.h"

namespace orvanta::pdf {

std::vector<std::uint8_t> clsPDFCreator::ASCIIHexEncode(std::span<const std::uint8_t> InBuf)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::vector<std::uint8_t> out;
    out.reserve(InBuf.size() * 2 + 1);
    for (const std::uint8_t byte : InBuf) {
        out.push_back(static_cast<std::uint8_t>(Digits[byte >> 4]));
        out.push_back(static_cast<std::uint8_t>(Digits[byte & 0x0F]));
    }
    out.push_back('>');
    return out;
}

} // namespace orvanta::pdf
