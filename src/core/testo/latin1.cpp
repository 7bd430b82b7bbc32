// ISO 8859-1 is the first 256 code points of Unicode: decoding is a byte-to-code-point copy.
#include "core/testo/latin1.h"

#include <cstdint>
#include <cstring>

namespace orvanta::core {

std::string DaLatin1(std::string_view latin1)
{
    std::string utf8;
    AggiungiDaLatin1(utf8, latin1);
    return utf8;
}

void AggiungiDaLatin1(std::string& utf8, std::string_view latin1)
{
    // Eight bytes at a time: a word with no byte from 0x80 up, as most of the poem is,
    // goes across as it is.
    constexpr std::uint64_t alti = 0x8080808080808080u;
    const auto parola = [&](std::size_t i) {
        std::uint64_t w;
        std::memcpy(&w, latin1.data() + i, 8);
        return w;
    };
    const std::size_t n = latin1.size();
    // Sized once: a byte from 0x80 up takes two.
    std::size_t doppi = 0;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8)
        doppi += (((parola(i) & alti) >> 7) * 0x0101010101010101u) >> 56;
    for (; i < n; ++i)
        doppi += static_cast<unsigned char>(latin1[i]) >> 7;
    std::size_t at = utf8.size();
    utf8.resize(at + n + doppi);
    char* out = utf8.data();
    const auto byte = [&](char c) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out[at++] = c;
        } else {
            out[at++] = static_cast<char>(0xC0 | (b >> 6));
            out[at++] = static_cast<char>(0x80 | (b & 0x3F));
        }
    };
    for (i = 0; i + 8 <= n; i += 8) {
        if ((parola(i) & alti) == 0) {
            std::memcpy(out + at, latin1.data() + i, 8);
            at += 8;
        } else {
            for (std::size_t k = i; k < i + 8; ++k)
                byte(latin1[k]);
        }
    }
    for (; i < n; ++i)
        byte(latin1[i]);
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
