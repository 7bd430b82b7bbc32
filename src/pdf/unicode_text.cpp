// Text beyond Windows-1252: each character the current font cannot encode finds a glyph in
// a font of the same family and style that has one, and is shown in that font's composite
// font between two font changes.
#include "pdf/clsPDFCreator.h"
#include "pdf/composite_font.h"
#include "pdf/winansi.h"

#include <array>

namespace orvanta::pdf {

namespace {

// A composite run's codes, two bytes each in a literal string (no code has a byte the
// string would have to escape). They are gathered as numbers and turned into bytes a batch
// at a time, which keeps the character loop free of byte stores.
class CodeRun {
public:
    explicit CodeRun(std::string& out) : Out(out) {}
    CodeRun(const CodeRun&) = delete;
    CodeRun& operator=(const CodeRun&) = delete;
    void Add(std::uint16_t code)
    {
        if (Count == Codes.size())
            Flush();
        Codes[Count++] = code;
    }
    void Flush()
    {
        char bytes[2 * Batch];
        for (std::size_t i = 0; i < Count; ++i) {
            bytes[2 * i] = static_cast<char>(Codes[i] >> 8);
            bytes[2 * i + 1] = static_cast<char>(Codes[i] & 0xFF);
        }
        Out.append(bytes, 2 * Count);
        Count = 0;
    }

private:
    static constexpr std::size_t Batch = 128;
    std::string& Out;
    std::array<std::uint16_t, Batch> Codes;
    std::size_t Count = 0;
};

std::string CharacterName(char32_t c)
{
    std::string name = "U+";
    static constexpr char Digits[] = "0123456789ABCDEF";
    for (int shift = c > 0xFFFFF ? 20 : c > 0xFFFF ? 16 : 12; shift >= 0; shift -= 4)
        name.push_back(Digits[(c >> shift) & 0xF]);
    return name;
}

} // namespace

clsPDFCreator::FallbackFamily& clsPDFCreator::CurrentFallback() const
{
    UnicodeState& u = unicode_;
    const std::int32_t style = text_.CurrentFontStyle & FontStyle::BoldItalic;
    const auto matches = [&](const FallbackFamily& f) {
        return f.Style == style && f.Family == text_.CurrentFontFamily;
    };
    if (u.CurrentFamily != 0 && matches(u.Families[u.CurrentFamily - 1]))
        return u.Families[u.CurrentFamily - 1];
    std::size_t place = 0;
    while (place < u.Families.size() && !matches(u.Families[place]))
        ++place;
    if (place == u.Families.size())
        u.Families.push_back(
            {text_.CurrentFontFamily,
             style,
             u.Finder->Candidates(text_.CurrentFontFamily, (style & FontStyle::Bold) != 0,
                                  (style & FontStyle::Italic) != 0),
             {},
             {},
             {}});
    u.CurrentFamily = place + 1;
    return u.Families[place];
}

std::size_t clsPDFCreator::ReadCandidate(const FontCandidate& candidate) const
{
    UnicodeState& u = unicode_;
    auto key = std::make_pair(candidate.Path, candidate.Index);
    if (const auto found = u.Read.find(key); found != u.Read.end())
        return found->second;
    std::size_t place = 0;
    try {
        u.Fonts.push_back(
            CompositeFont::Load(ReadFileBytes(candidate.Path), candidate.Path, candidate.Index));
        place = u.Fonts.size();
    } catch (const std::exception& error) {
        u.Warnings.push_back(std::string("font refused, the next one tried: ") + error.what());
    }
    u.Read.emplace(std::move(key), place);
    return place;
}

clsPDFCreator::UnicodeGlyph clsPDFCreator::FindNewGlyph(FallbackFamily& family, char32_t c) const
{
    UnicodeGlyph glyph;
    for (const FontCandidate& candidate : family.Candidates) {
        if (!candidate.MayHave(c))
            continue;
        const std::size_t font = ReadCandidate(candidate);
        if (font != 0 && unicode_.Fonts[font - 1]->GlyphOf(c) != 0) {
            glyph.Font = static_cast<std::uint32_t>(font);
            break;
        }
    }
    if (glyph.Font == 0) {
        // No font has it: the best font of the family that can be read shows its box.
        if (unicode_.Missing.insert(c).second)
            unicode_.Warnings.push_back("no installed font has the character " + CharacterName(c) +
                                        ": drawn as the missing-glyph box");
        for (const FontCandidate& candidate : family.Candidates)
            if ((glyph.Font = static_cast<std::uint32_t>(ReadCandidate(candidate))) != 0)
                break;
    }
    if (glyph.Font != 0) {
        CompositeFont& font = *unicode_.Fonts[glyph.Font - 1];
        glyph.Code = font.Code(c);
        glyph.Width = font.Width(glyph.Code);
    }
    glyph.Found = true;
    if (c < FallbackFamily::TwoByteEnd) {
        family.TwoByte.resize(FallbackFamily::TwoByteEnd);
        family.TwoByte[c] = glyph;
        return glyph;
    }
    const std::size_t block = c >> 8;
    if (block >= family.BlockOf.size())
        family.BlockOf.resize(block + 1);
    if (family.BlockOf[block] == 0) {
        family.Blocks.emplace_back();
        family.BlockOf[block] = static_cast<std::uint16_t>(family.Blocks.size());
    }
    family.Blocks[family.BlockOf[block] - 1][c & 0xFF] = glyph;
    return glyph;
}

const std::string& clsPDFCreator::FontOperator(std::size_t font) const
{
    UnicodeState& u = unicode_;
    if (u.OperatorsSize != text_.CurrentFontSize || u.OperatorsFont != text_.CurrentFontName) {
        u.Operators.clear();
        u.OperatorsFont = text_.CurrentFontName;
        u.OperatorsSize = text_.CurrentFontSize;
    }
    if (font >= u.Operators.size())
        u.Operators.resize(font + 1);
    std::string& op = u.Operators[font];
    if (op.empty()) {
        op = "/" + (font == 0 ? text_.CurrentFontName : "_UNI_" + std::to_string(font)) + " ";
        AppendNumber(op, text_.CurrentFontSize, 3);
        op.append(" Tf");
    }
    return op;
}

void clsPDFCreator::AppendShownText(std::string& out, std::string_view utf8, bool convert,
                                    bool wordSpaced, std::size_t& inEffect) const
{
    const auto appendLiteral = [&](std::string_view text) {
        out.push_back('(');
        if (convert)
            AppendEscapedWinAnsi(out, text);
        else
            AppendEscaped(out, text);
        out.append(") Tj");
    };
    if (inEffect == 0 && EncodesInWinAnsi(utf8)) {
        appendLiteral(utf8);
        return;
    }
    FallbackFamily& family = CurrentFallback();
    // Runs of the current font (0) and of composite fonts, every operator after the first
    // behind a blank; a font is selected only where the run needs another than the one in
    // effect, which the caller learns for the text it shows next in the same text object.
    // A composite run's codes go out as they are found, between its "(" and ") Tj".
    const std::size_t begin = out.size();
    const auto separate = [&] {
        if (out.size() > begin)
            out.push_back(' ');
    };
    const auto select = [&](std::size_t font) {
        if (font == inEffect)
            return;
        separate();
        inEffect = font;
        out.append(FontOperator(font));
    };
    const auto showSimple = [&](std::size_t from, std::size_t to) {
        if (to == from)
            return;
        select(0);
        separate();
        appendLiteral(utf8.substr(from, to - from));
    };
    // Blanks and ASCII punctuation between two words of a composite run stay in it when
    // its font draws them exactly as wide as the current font does: Greek or Cyrillic words
    // then go out as one run instead of a font change at every word. A blank stays out
    // where word spacing applies, which widens the current font's blanks alone.
    const std::int32_t* const simpleWidths =
        resources_.Fonts[static_cast<std::size_t>(text_.CurrentFontIndex - 1)].Widths.data();
    const auto joinsRun = [&](char32_t c, std::size_t run) {
        if (c < ' ' || c > '~' || (c >= '0' && c <= '9') ||
            ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || (c == ' ' && wordSpaced))
            return UnicodeGlyph{};
        CompositeFont& composite = *unicode_.Fonts[run - 1];
        const std::uint16_t code = composite.CodeIfAsWide(c, simpleWidths[c]);
        return code == 0
                   ? UnicodeGlyph{}
                   : UnicodeGlyph{static_cast<std::uint32_t>(run), code, true, simpleWidths[c]};
    };
    std::size_t pos = 0;
    std::size_t runStart = 0;
    CodeRun codes(out);
    while (pos < utf8.size()) {
        // A run of the current font: ASCII in bulk, and each character the code page has or
        // that no font can draw ("?" in the current font).
        if ((pos = AsciiRunEnd(utf8, pos)) == utf8.size())
            break;
        const std::size_t start = pos;
        const char32_t c = NextCharacter(utf8, pos);
        if (WinAnsiByte(c) != '?')
            continue;
        UnicodeGlyph glyph = FindGlyph(family, c);
        if (glyph.Font == 0)
            continue;
        showSimple(runStart, start);
        // A run of a composite font, while its characters have their glyphs in it; the
        // character that ends it is read again above.
        const std::size_t font = glyph.Font;
        select(font);
        separate();
        out.push_back('(');
        for (;;) {
            codes.Add(glyph.Code);
            runStart = pos;
            if (pos == utf8.size())
                break;
            const char32_t next = NextCharacter(utf8, pos);
            glyph = next < 0x80                ? joinsRun(next, font)
                    : WinAnsiByte(next) != '?' ? UnicodeGlyph{}
                                               : FindGlyph(family, next);
            if (glyph.Font != font) {
                pos = runStart;
                break;
            }
        }
        codes.Flush();
        out.append(") Tj");
    }
    showSimple(runStart, utf8.size());
}

} // namespace orvanta::pdf
