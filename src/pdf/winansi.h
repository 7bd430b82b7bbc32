// Conversion of the program's UTF-8 text to the Windows-1252 bytes that a PDF written
// with WinAnsiEncoding expects.
#pragma once

#include <string>
#include <string_view>

namespace orvanta::pdf {

// Appends utf8 to out in Windows-1252; a character outside that code page, or a byte that
// is not valid UTF-8, becomes "?".
void AppendWinAnsi(std::string& out, std::string_view utf8);

std::string ToWinAnsi(std::string_view utf8);

// Decodes one UTF-8 sequence at text[pos]; gives back its length, or 0 when it is not a
// valid, shortest-form sequence of a scalar value.
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& code);

// The Unicode character of a Windows-1252 byte; 0 for the five bytes the code page leaves
// unassigned.
char32_t UnicodeOfWinAnsi(unsigned char code);

}  // namespace orvanta::pdf
