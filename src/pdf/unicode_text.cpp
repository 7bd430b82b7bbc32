// Text beyond Windows-1252: each character the current font cannot encode finds a glyph in
// a font of the same family and style that has one, and is shown in that font's composite
// font between two font changes.
#include "pdf/clsPDFCreator.h"
#include "pdf/composite_font.h"
#include "pdf/winansi.h"

namespace orvanta::pdf {

namespace {

// A composite run's codes, gathered in a buffer of the stack and appended a piece at a
// time: four hexadecimal digits a character, nearly every character of a line.
class CodeRun {
public:
    explicit CodeRun(std::string& out) : Out(out) {}
    CodeRun(const CodeRun&) = delete;
    CodeRun& operator=(const CodeRun&) = delete;
    void Add(std::uint16_t code)
    {
        static constexpr char Digits[] = "0123456789ABCDEF";
        if (Used + 4 > sizeof Buffer)
            Flush();
        char* const at = Buffer + Used;
        at[0] = Digits[code >> 12];
        at[1] = Digits[(code >> 8) & 0xF];
        at[2] = Digits[(code >> 4) & 0xF];
        at[3] = Digits[code & 0xF];
        Used += 4;
    }
    void Flush()
    {
        Out.append(Buffer, Used);
        Used = 0;
    }

private:
    std::string& Out;
    char Buffer[256];
    std::size_t Used = 0;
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
            glyph.Font = font;
            break;
        }
    }
    if (glyph.Font == 0) {
        // No font has it: the best font of the family that can be read shows its box.
        if (unicode_.Missing.insert(c).second)
            unicode_.Warnings.push_back("no installed font has the character " + CharacterName(c) +
                                        ": drawn as the missing-glyph box");
        for (const FontCandidate& candidate : family.Candidates)
            if ((glyph.Font = ReadCandidate(candidate)) != 0)
                break;
    }
    if (glyph.Font != 0) {
        CompositeFont& font = *unicode_.Fonts[glyph.Font - 1];
        glyph.Code = font.Code(c);
        glyph.Width = font.Width(glyph.Code);
    }
    const std::size_t block = c >> 8;
    if (block >= family.BlockOf.size())
        family.BlockOf.resize(block + 1);
    if (family.BlockOf[block] == 0) {
        family.Blocks.emplace_back();
        family.BlockOf[block] = static_cast<std::uint16_t>(family.Blocks.size());
    }
    GlyphBlock& glyphs = family.Blocks[family.BlockOf[block] - 1];
    glyphs.Glyphs[c & 0xFF] = glyph;
    glyphs.Known.set(c & 0xFF);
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

void clsPDFCreator::AppendShownText(std::string& out, std::string_view utf8, bool convert) const
{
    const auto appendLiteral = [&](std::string_view text) {
        out.push_back('(');
        if (convert)
            AppendEscapedWinAnsi(out, text);
        else
            AppendEscaped(out, text);
        out.append(") Tj");
    };
    if (EncodesInWinAnsi(utf8)) {
        appendLiteral(utf8);
        return;
    }
    FallbackFamily& family = CurrentFallback();
    // Runs of the current font (0) and of composite fonts, every operator after the first
    // behind a blank. A composite run's codes go out as they are found, between its "<"
    // and "> Tj".
    const std::size_t begin = out.size();
    const auto separate = [&] {
        if (out.size() > begin)
            out.push_back(' ');
    };
    // The operators are copied: a font read during the call may move the writer's.
    const std::string simpleOperator = FontOperator(0);
    std::string compositeOperator;
    std::size_t compositeFont = 0;
    const auto selectFont = [&](std::size_t font) {
        separate();
        if (font == 0) {
            out.append(simpleOperator);
            return;
        }
        if (font != compositeFont) {
            compositeOperator = FontOperator(font);
            compositeFont = font;
        }
        out.append(compositeOperator);
    };
    std::size_t font = 0;
    std::size_t runStart = 0;
    CodeRun codes(out);
    for (std::size_t pos = 0; pos < utf8.size();) {
        // ASCII keeps the current font's run going.
        if (font == 0 && (pos = AsciiRunEnd(utf8, pos)) == utf8.size())
            break;
        const std::size_t start = pos;
        const char32_t c = NextCharacter(utf8, pos);
        const bool simple = c < 0x80 || WinAnsiByte(c) != '?';
        const UnicodeGlyph glyph = simple ? UnicodeGlyph{} : FindGlyph(family, c);
        if (glyph.Font != font) {
            if (font != 0) {
                codes.Flush();
                out.append("> Tj");
            } else if (start > runStart) {
                separate();
                appendLiteral(utf8.substr(runStart, start - runStart));
            }
            selectFont(glyph.Font);
            font = glyph.Font;
            runStart = start;
            if (font != 0) {
                separate();
                out.push_back('<');
            }
        }
        if (font != 0)
            codes.Add(glyph.Code);
    }
    if (font == 0) {
        separate();
        appendLiteral(utf8.substr(runStart));
    } else {
        codes.Flush();
        out.append("> Tj");
        selectFont(0);
    }
}

} // namespace orvanta::pdf
