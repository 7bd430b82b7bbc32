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

// The end of the run of ASCII bytes that begins at pos.
std::size_t AsciiRunEnd(std::string_view text, std::size_t pos);

// The Windows-1252 bytes of utf8, as AppendWinAnsi writes them, handed over without a
// copy: run(ascii) for each run of ASCII, which stays as it is, and byte(c) for each byte
// of what lies between.
template <typename Run, typename Byte>
void WalkWinAnsi(std::string_view utf8, Run&& run, Byte&& byte);

std::string ToWinAnsi(std::string_view utf8);

// Decodes one UTF-8 sequence at text[pos]; gives back its length, or 0 when it is not a
// valid, shortest-form sequence of a scalar value.
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& code);

// The Unicode character of a Windows-1252 byte; 0 for the five bytes the code page leaves
// unassigned.
char32_t UnicodeOfWinAnsi(unsigned char code);

template <typename Run, typename Byte>
void WalkWinAnsi(std::string_view utf8, Run&& run, Byte&& byte) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        // Runs of ASCII, nearly all of the writer's output, go across in one piece.
        const std::size_t ascii = AsciiRunEnd(utf8, pos);
        if (ascii > pos) run(utf8.substr(pos, ascii - pos));
        pos = ascii;
        if (pos == utf8.size()) break;
        char32_t code = 0;
        const std::size_t length = DecodeUtf8(utf8, pos, code);
        byte(length == 0 ? '?' : WinAnsiByte(code));
        pos += length == 0 ? 1 : length;
    }
}

}  // namespace orvanta::pdf
