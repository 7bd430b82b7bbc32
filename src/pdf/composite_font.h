// A TrueType font drawn as a composite font (Type0 over a CIDFontType2, Identity-H): the
// characters drawn with it get two-byte codes (CIDs) in the order of their first use, and
// the document embeds a subset of only the glyphs those codes name, made by HarfBuzz.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace orvanta::pdf {

class CompositeFont {
public:
    // Reads face `index` of the font file `path` (a collection holds several). Throws
    // std::runtime_error naming the path when the bytes are not a TrueType font with outlines,
    // metrics and a character map that the writer can subset. A character map that gives
    // no glyph is not refused here: each character then looks in the next font.
    static std::unique_ptr<CompositeFont> Load(std::vector<std::uint8_t> bytes,
                                               const std::string& path, unsigned index);
    CompositeFont(const CompositeFont&) = delete;
    CompositeFont& operator=(const CompositeFont&) = delete;
    ~CompositeFont();

    const std::string& Path() const { return Path_; }
    unsigned Index() const { return Index_; }
    // The glyph the font's character map gives c, 0 (the missing-glyph box) when it has none.
    std::uint32_t GlyphOf(char32_t c) const;
    // The code c is drawn with: the first use gives it the next code, whose glyph is c's or,
    // when the font has none, the missing-glyph box. The map back to Unicode keeps c either
    // way. Past the last two-byte code every new character is drawn as code 0. No code has a
    // byte that a literal string escapes (parentheses, backslash, the line ends): such codes
    // are left unused, drawing nothing and mapping to no character, so that codes go into a
    // string as their two bytes.
    std::uint16_t Code(char32_t c);
    // The code of the ASCII character c when the font has a glyph for it exactly `width`
    // thousandths of the size wide, else 0; the first such use gives it its code, as Code.
    std::uint16_t CodeIfAsWide(char32_t c, std::int32_t width)
    {
        const AsciiEntry& known = Ascii[c & 0x7F];
        return known.Code != 0 && known.Width == width ? known.Code : FirstCodeIfAsWide(c, width);
    }
    // Advance width of a code in thousandths of the font size.
    std::int32_t Width(std::uint16_t code) const { return Codes[code].Width; }
    std::size_t CodeCount() const { return Codes.size(); }

    // What the document's objects say, once every code is known.
    // The subset's name: six capitals made from the glyphs used, "+", the PostScript name.
    std::string BaseName() const;
    // The /W array: the width of every code from 0.
    std::string WidthArray() const;
    // The entries of the FontDescriptor after its /FontName.
    std::string Descriptor() const;
    // The /ToUnicode CMap stream's text.
    std::string ToUnicodeCMap() const;
    struct Subset {
        std::vector<std::uint8_t> File;        // a TrueType file of the used glyphs alone
        std::vector<std::uint8_t> CodeToGlyph; // the CIDToGIDMap stream: two bytes a code
    };
    // Throws std::runtime_error naming the path when HarfBuzz cannot subset the font.
    Subset MakeSubset() const;

private:
    struct Handles;
    // The character of an unused code: none is ever drawn with a composite font.
    static constexpr char32_t Unused = 0xFFFFFFFF;
    struct CodeEntry {
        char32_t Character;
        std::uint32_t Glyph;
        std::int32_t Width;
    };
    CompositeFont(std::unique_ptr<Handles> handles, std::string path, unsigned index);
    std::int32_t GlyphWidth(std::uint32_t glyph) const;

    std::unique_ptr<Handles> Face;
    std::string Path_;
    unsigned Index_;
    std::vector<CodeEntry> Codes; // by code; code 0 is the missing-glyph box
    std::unordered_map<char32_t, std::uint16_t> CodeOfCharacter;
    std::uint16_t FirstCodeIfAsWide(char32_t c, std::int32_t width);
    // The ASCII characters' glyph widths once looked up (-2 not yet, -1 no glyph), and their
    // codes once drawn.
    struct AsciiEntry {
        std::int32_t Width = -2;
        std::uint16_t Code = 0;
    };
    std::array<AsciiEntry, 128> Ascii{};
};

} // namespace orvanta::pdf
