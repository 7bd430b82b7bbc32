// Conversion of the program's UTF-8 text to the Windows-1252 bytes that a PDF written
// with WinAnsiEncoding expects.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvanta::pdf {

// Appends utf8 to out in Windows-1252; a character outside that code page, or a byte that
// is not valid UTF-8, becomes "?".
void AppendWinAnsi(std::string& out, std::string_view utf8);

// The Windows-1252 byte of a character of the code page's range 0x80 to 0x9F (U+0152 to
// U+2122), "?" for any other.
char WinAnsiHighByte(char32_t code);

// The Windows-1252 byte of a Unicode character, "?" when the code page lacks it. Every
// character drawn or measured asks, so Latin-1 and the gap between the table's characters,
// which holds Greek and Cyrillic, are answered without the table.
inline char WinAnsiByte(char32_t code)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    if (code < 0x152 || (code > 0x02DC && code < 0x2013) || code > 0x2122)
        return '?';
    return WinAnsiHighByte(code);
}

// The Windows-1252 byte of the character that starts at utf8[pos] (pos < utf8.size()), as
// AppendWinAnsi writes it ("?" for one outside the code page, or for a byte that is not
// valid UTF-8), with pos moved past what it took.
inline char NextWinAnsi(std::string_view utf8, std::size_t& pos);

std::string ToWinAnsi(std::string_view utf8);

// The end of the run of ASCII bytes of text that begins at pos.
std::size_t AsciiRunEnd(std::string_view text, std::size_t pos);

// Whether utf8 is valid UTF-8 whose every character Windows-1252 has.
bool EncodesInWinAnsi(std::string_view utf8);

// Decodes one UTF-8 sequence at text[pos]; gives back its length, or 0 when it is not a
// valid, shortest-form sequence of a scalar value. Inline: it runs for every character
// beyond ASCII that is drawn or measured.
inline std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& code)
{
    const auto lead = static_cast<std::uint8_t>(text[pos]);
    std::size_t length;
    char32_t minimum;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (pos + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<std::uint8_t>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// The Unicode character of a Windows-1252 byte; 0 for the five bytes the code page leaves
// unassigned.
char32_t UnicodeOfWinAnsi(unsigned char code);

// The character that starts at utf8[pos] (pos < utf8.size()), U+FFFD for a byte that starts
// no valid sequence, with pos moved past what it took; never reads past the end.
inline char32_t NextCharacter(std::string_view utf8, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(utf8[pos]);
    if (lead < 0x80)
        return utf8[pos++];
    // Two bytes, Latin-1, Greek and Cyrillic among them, without the general decoding.
    if (lead >= 0xC2 && lead <= 0xDF && pos + 1 < utf8.size() &&
        (static_cast<unsigned char>(utf8[pos + 1]) & 0xC0) == 0x80) {
        const char32_t code =
            ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[pos + 1]) & 0x3Fu);
        pos += 2;
        return code;
    }
    char32_t code = 0;
    const std::size_t length = DecodeUtf8(utf8, pos, code);
    pos += length == 0 ? 1 : length;
    return length == 0 ? 0xFFFD : code;
}

inline char NextWinAnsi(std::string_view utf8, std::size_t& pos)
{
    if (static_cast<unsigned char>(utf8[pos]) < 0x80)
        return utf8[pos++];
    char32_t code = 0;
    const std::size_t length = DecodeUtf8(utf8, pos, code);
    pos += length == 0 ? 1 : length;
    return length == 0 ? '?' : WinAnsiByte(code);
}

} // namespace orvanta::pdf
