// UTF-8 to Windows-1252: the only conversion between the program's strings and the bytes
// of the PDF text it writes.
#include "pdf/winansi.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace orvanta::pdf {

namespace {

// Unicode code points of Windows-1252 bytes 0x80 to 0x9F; 0 marks the five unassigned bytes.
constexpr std::array<char32_t, 32> HighControlRange = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

std::size_t AsciiRunEnd(std::string_view text, std::size_t pos)
{
    // Eight bytes at a time while none has its high bit set.
    constexpr std::uint64_t HighBits = 0x8080808080808080u;
    for (std::uint64_t word; pos + 8 <= text.size(); pos += 8) {
        std::memcpy(&word, text.data() + pos, 8);
        if ((word & HighBits) != 0)
            break;
    }
    while (pos < text.size() && static_cast<std::uint8_t>(text[pos]) < 0x80)
        ++pos;
    return pos;
}

char WinAnsiHighByte(char32_t code)
{
    for (std::size_t i = 0; i < HighControlRange.size(); ++i)
        if (HighControlRange[i] == code && code != 0)
            return static_cast<char>(0x80 + i);
    return '?';
}

void AppendWinAnsi(std::string& out, std::string_view utf8)
{
    for (std::size_t pos = 0; pos < utf8.size();) {
        // Runs of ASCII, nearly all of the writer's output, go across in one piece.
        const std::size_t ascii = AsciiRunEnd(utf8, pos);
        out.append(utf8.data() + pos, ascii - pos);
        pos = ascii;
        if (pos < utf8.size())
            out.push_back(NextWinAnsi(utf8, pos));
    }
}

bool EncodesInWinAnsi(std::string_view utf8)
{
    for (std::size_t pos = AsciiRunEnd(utf8, 0); pos < utf8.size(); pos = AsciiRunEnd(utf8, pos)) {
        char32_t code = 0;
        const std::size_t length = DecodeUtf8(utf8, pos, code);
        if (length == 0 || WinAnsiByte(code) == '?')
            return false;
        pos += length;
    }
    return true;
}

char32_t UnicodeOfWinAnsi(unsigned char code)
{
    return code >= 0x80 && code < 0xA0 ? HighControlRange[code - 0x80] : code;
}

std::string ToWinAnsi(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    AppendWinAnsi(out, utf8);
    return out;
}

} // namespace orvanta::pdf
