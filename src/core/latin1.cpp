// ISO 8859-1 is the first 256 code points of Unicode: decoding is a byte-to-code-point copy.
#include "latin1.h"

namespace orvanta::core {

std::string DaLatin1(std::string_view latin1)
{
    std::string utf8;
    AggiungiDaLatin1(utf8, latin1);
    return utf8;
}

void AggiungiDaLatin1(std::string& utf8, std::string_view latin1)
{
    // Sized once: a byte from 0x80 up takes two.
    std::size_t alti = 0;
    for (const char c : latin1)
        alti += static_cast<unsigned char>(c) >> 7;
    std::size_t at = utf8.size();
    utf8.resize(at + latin1.size() + alti);
    for (const char c : latin1) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            utf8[at++] = c;
        } else {
            utf8[at++] = static_cast<char>(0xC0 | (b >> 6));
            utf8[at++] = static_cast<char>(0x80 | (b & 0x3F));
        }
    }
}

std::optional<std::string> ALatin1(std::string_view utf8)
{
    std::string latin1;
    latin1.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            latin1 += utf8[i];
            continue;
        }
        // Only the two-byte forms C2 xx and C3 xx encode U+0080 to U+00FF.
        if ((b != 0xC2 && b != 0xC3) || i + 1 >= utf8.size())
            return std::nullopt;
        const auto c = static_cast<unsigned char>(utf8[i + 1]);
        if ((c & 0xC0) != 0x80)
            return std::nullopt;
        latin1 += static_cast<char>(((b & 0x03) << 6) | (c & 0x3F));
        ++i;
    }
    return latin1;
}

} // namespace orvanta::core
