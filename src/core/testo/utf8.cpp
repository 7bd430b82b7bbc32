// UTF-8 reading and writing: the importer's texts, the searched words, the views' lines.
#include "core/testo/utf8.h"

namespace orvanta::core {

namespace {

// Length of the well-formed character starting at s[i], or 0.
std::size_t LunghezzaCarattere(std::string_view s, std::size_t i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80)
        return 1;
    std::size_t n;
    // The second byte's range is narrowed for some lead bytes; the later bytes only need to be
    // continuation bytes.
    unsigned char min = 0x80, max = 0xBF; // the allowed range of the second byte
    // Leads 0xC0 and 0xC1 would only encode code points below 0x80 in two bytes, so they fall to
    // the final else with 0x80 to 0x C1 and 0xF5 upward.
    if (b >= 0xC2 && b <= 0xDF)
        n = 2;
    else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        // After 0xE0, a second byte below 0xA0 would be an overlong form; after 0xED, one above
        // 0x9F would encode a surrogate from U+D800 to U+DFFF.
        if (b == 0xE0)
            min = 0xA0;
        if (b == 0xED)
            max = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        // After 0xF0 a second byte below 0x90 is overlong; after 0xF4 one above 0x8F would pass
        // U+10FFFF.
        if (b == 0xF0)
            min = 0x90;
        if (b == 0xF4)
            max = 0x8F;
    } else
        return 0;
    // A sequence cut short by the end of the text is malformed; this check comes before any byte
    // past i is read.
    if (i + n > s.size())
        return 0;
    const auto secondo = static_cast<unsigned char>(s[i + 1]);
    if (secondo < min || secondo > max)
        return 0;
    for (std::size_t k = 2; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
            return 0;
    return n;
}

} // namespace

std::size_t PrimoByteNonValido(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        // ASCII bytes are stepped over here without calling LunghezzaCarattere.
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t n = LunghezzaCarattere(s, i);
        if (n == 0)
            return i;
        i += n;
    }
    return std::string_view::npos;
}

bool Utf8Valido(std::string_view s)
{
    return PrimoByteNonValido(s) == std::string_view::npos;
}

char32_t LeggiCarattere(std::string_view s, std::size_t& i)
{
    const std::size_t n = LunghezzaCarattere(s, i);
    const auto b = static_cast<unsigned char>(s[i]);
    // n is 1 for ASCII and 0 for a malformed start, and both give the byte's own value: a lone
    // 0xE8 reads as U+00E8.
    if (n <= 1) {
        ++i;
        return b;
    }
    // The mask keeps the lead byte's payload bits (0x1F, 0x0F, 0x07 for 2, 3, 4 bytes). For C3 A8:
    // 0x03 << 6 | 0x28 = 0xE8.
    char32_t c = b & (0xFF >> (n + 1));
    for (std::size_t k = 1; k < n; ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += n;
    return c;
}

void CodiciUtf8(std::string_view utf8, std::u32string& out)
{
    out.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // Unlike LeggiCarattere, a malformed start becomes U+FFFD here and only that one byte is
        // consumed.
        if (b >= 0x80 && LunghezzaCarattere(utf8, i) == 0) {
            out.push_back(0xFFFD);
            ++i;
        } else {
            out.push_back(LeggiCarattere(utf8, i));
        }
    }
}

void AggiungiUtf8(std::string& s, char32_t c)
{
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Utf8(std::u32string_view codici)
{
    std::string out;
    // One byte per code point is the least the result can take.
    out.reserve(codici.size());
    for (const char32_t c : codici)
        AggiungiUtf8(out, c);
    return out;
}

std::size_t Caratteri(std::string_view s)
{
    std::size_t n = 0;
    // Counting goes through LeggiCarattere, so each malformed byte counts as one character.
    for (std::size_t i = 0; i < s.size(); ++n)
        LeggiCarattere(s, i);
    return n;
}

} // namespace orvanta::core
