// UTF-8 decoding and encoding, for the searched text and the lines the views hold.
#include "utf8.h"

namespace orvanta::core {

void CodiciUtf8(std::string_view utf8, std::u32string& out)
{
    out.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The lead byte's top bits choose the length: 110xxxxx two, 1110xxxx three, 11110xxx four;
        // continuation bytes and 0xF8 upward give 0.
        const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // 0x7F >> n keeps the payload bits: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes.
        char32_t c = n == 1 ? b : b & (0x7F >> n);
        // A sequence that runs past the end of the text fails here, before any of its bytes are
        // read.
        bool valido = n != 0 && i + n <= utf8.size();
        for (std::size_t k = 1; valido && k < n; ++k) {
            const auto t = static_cast<unsigned char>(utf8[i + k]);
            valido = (t & 0xC0) == 0x80;
            c = (c << 6) | (t & 0x3F);
        }
        out.push_back(valido ? c : char32_t{0xFFFD});
        // On failure only one byte is consumed, so "E8 61" at the end gives U+FFFD and then "a".
        i += valido ? n : 1;
    }
}

std::string Utf8(std::u32string_view codici)
{
    std::string out;
    // One byte per code point is the least the result can take.
    out.reserve(codici.size());
    for (const char32_t c : codici) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace orvanta::core
