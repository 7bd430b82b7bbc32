// Conversion of the program's UTF-8 text to the Windows-1252 bytes that a PDF written
// with WinAnsiEncoding expects.
#pragma once

#include <string>
#include <string_view>

namespace orvanta::pdf {

// Appends utf8 to out in Windows-1252; a character outside that code page, or a byte that
// is not valid UTF-8, becomes "?".
void AppendWinAnsi(std::string& out, std::string_view utf8);

// The Windows-1252 byte of a Unicode character, "?" when the code page lacks it.
char WinAnsiByte(char32_t code);

// The Windows-1252 byte of the character that starts at utf8[pos] (pos < utf8.size()), as
// AppendWinAnsi writes it ("?" for one outside the code page, or for a byte that is not
// valid UTF-8), with pos moved past what it took.
inline char NextWinAnsi(std::string_view utf8, std::size_t& pos);

std::string ToWinAnsi(std::string_view utf8);

// Whether utf8 is valid UTF-8 whose every character Windows-1252 has.
bool EncodesInWinAnsi(std::string_view utf8);

// Decodes one UTF-8 sequence at text[pos]; gives back its length, or 0 when it is not a
// valid, shortest-form sequence of a scalar value.
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& code);

// The Unicode character of a Windows-1252 byte; 0 for the five bytes the code page leaves
// unassigned.
char32_t UnicodeOfWinAnsi(unsigned char code);

// The character that starts at utf8[pos] (pos < utf8.size()), U+FFFD for a byte that starts
// no valid sequence, with pos moved past what it took; never reads past the end.
inline char32_t NextCharacter(std::string_view utf8, std::size_t& pos)
{
    if (static_cast<unsigned char>(utf8[pos]) < 0x80)
        return static_cast<unsigned char>(utf8[pos++]);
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
