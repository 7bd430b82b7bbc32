// Text beyond Windows-1252: each character the current font cannot encode finds a glyph in
// a font of the same family and style that has one, and is shown in that font's composite
// font between two font changes.
#include "pdf/clsPDFCreator.h"
#include "pdf/composite_font.h"
#include "pdf/winansi.h"

namespace orvanta::pdf {

namespace {

void AppendCode(std::string& out, std::uint16_t code)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    for (const int shift : {12, 8, 4, 0})
        out.push_back(Digits[(code >> shift) & 0xF]);
}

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

clsPDFCreator::UnicodeGlyph clsPDFCreator::FindGlyph(char32_t c) const
{
    FallbackFamily& family = CurrentFallback();
    if (const auto found = family.Glyphs.find(c); found != family.Glyphs.end())
        return found->second;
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
    family.Glyphs.emplace(c, glyph);
    return glyph;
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
    // Runs of the current font (0) and of composite fonts, each shown as it ends, every
    // operator after the first behind a blank.
    const std::size_t begin = out.size();
    const auto separate = [&] {
        if (out.size() > begin)
            out.push_back(' ');
    };
    const auto selectFont = [&](std::size_t font) {
        separate();
        out.push_back('/');
        out.append(font == 0 ? text_.CurrentFontName : "_UNI_" + std::to_string(font));
        out.push_back(' ');
        AppendNumber(out, text_.CurrentFontSize, 3);
        out.append(" Tf");
    };
    std::size_t font = 0;
    std::size_t runStart = 0;
    std::string codes;
    const auto endRun = [&](std::size_t at) {
        separate();
        if (font == 0) {
            appendLiteral(utf8.substr(runStart, at - runStart));
        } else {
            out.append("<" + codes + "> Tj");
            codes.clear();
        }
    };
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        const char32_t c = NextCharacter(utf8, pos);
        const bool simple = c < 0x80 || WinAnsiByte(c) != '?';
        const UnicodeGlyph glyph = simple ? UnicodeGlyph{} : FindGlyph(c);
        if (glyph.Font != font) {
            if (start > runStart)
                endRun(start);
            selectFont(glyph.Font);
            font = glyph.Font;
            runStart = start;
        }
        if (font != 0)
            AppendCode(codes, glyph.Code);
    }
    endRun(utf8.size());
    if (font != 0)
        selectFont(0);
}

} // namespace orvanta::pdf
