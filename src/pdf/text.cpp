// Single lines of text: measuring, the text-state operators, and DrawText with its
// alignment, rotation and line decorations.
#include "pdf/clsPDFCreator.h"
#include "pdf/winansi.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>

namespace orvanta::pdf {

namespace {
// Where each decoration runs, in font sizes from the baseline (y grows downwards).
constexpr float UnderlineOffset = 1.0f / 8;
constexpr float OverlineOffset = -0.8f;
constexpr float StrikeOutOffset = -0.3f;
} // namespace

void clsPDFCreator::SetCharSpacing(float W)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "SetCharSpacing");
    RequireNumbers("SetCharSpacing", {{"W", W}});
    text_.CharSpacing = W;
    WriteFormatted("#s Tc", {W});
}

void clsPDFCreator::SetWordSpacing(float W)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "SetWordSpacing");
    RequireNumbers("SetWordSpacing", {{"W", W}});
    text_.WordSpacing = W;
    WriteFormatted("#s Tw", {W});
}

void clsPDFCreator::SetTextHorizontalScaling(float W)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "SetTextHorizontalScaling");
    RequireNumbers("SetTextHorizontalScaling", {{"W", W}});
    text_.HorizScaling = W;
    WriteFormatted("#s Tz", {W});
}

void clsPDFCreator::SetTextRenderingMode(std::int32_t W)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "SetTextRenderingMode");
    WriteFormatted("#i Tr", {W});
}

float clsPDFCreator::TextLength(std::string_view Phrase) const
{
    if (text_.CurrentFontIndex == 0)
        return 0;
    const FontEntry& font = resources_.Fonts[static_cast<std::size_t>(text_.CurrentFontIndex - 1)];
    // Whole thousandths, summed exactly as whole numbers, in one pass over the text: ASCII
    // is its own Windows-1252 byte, eight bytes at a time while no byte has its high bit
    // set; anything else is decoded as AppendShownText draws it.
    constexpr std::uint64_t Highs = 0x8080808080808080u, Lows = 0x7F7F7F7F7F7F7F7Fu;
    std::int64_t widths = 0;
    std::size_t bytes = 0, spaces = 0;
    FallbackFamily* family = nullptr; // found at the first character that needs it
    for (std::size_t pos = 0; pos < Phrase.size(); ++bytes) {
        for (std::uint64_t word; pos + 8 <= Phrase.size(); pos += 8, bytes += 8) {
            std::memcpy(&word, Phrase.data() + pos, 8);
            if ((word & Highs) != 0)
                break;
            const auto& w = font.Widths;
            widths += w[word & 0xFF] + w[(word >> 8) & 0xFF] + w[(word >> 16) & 0xFF] +
                      w[(word >> 24) & 0xFF] + w[(word >> 32) & 0xFF] + w[(word >> 40) & 0xFF] +
                      w[(word >> 48) & 0xFF] + w[word >> 56];
            // A blank is a zero byte of the word xor'ed with blanks: exactly those bytes
            // keep their high bit clear below, counted by the multiplication.
            const std::uint64_t other = word ^ (0x0101010101010101u * ' ');
            const std::uint64_t blanks = ~(((other & Lows) + Lows) | other) & Highs;
            spaces += ((blanks >> 7) * 0x0101010101010101u) >> 56;
        }
        if (pos == Phrase.size())
            break;
        // A character the code page lacks takes the width of its composite font's glyph.
        const char32_t c = NextCharacter(Phrase, pos);
        const char byte = WinAnsiByte(c);
        if (byte != '?' || c == '?') {
            widths += font.Widths[static_cast<unsigned char>(byte)];
            spaces += c == ' ';
            continue;
        }
        if (family == nullptr)
            family = &CurrentFallback();
        if (const UnicodeGlyph glyph = FindGlyph(*family, c); glyph.Font != 0)
            widths += glyph.Width;
        else
            widths += font.Widths['?'];
    }
    const TextState& t = text_;
    return static_cast<float>(t.HorizScaling / 100.0 *
                              (static_cast<double>(bytes) * t.CharSpacing +
                               static_cast<double>(widths) * t.CurrentFontSize / 1000.0 +
                               t.WordSpacing * static_cast<double>(spaces)) /
                              layout_.ScaleFactor);
}

float clsPDFCreator::FontDescentSize() const
{
    if (text_.CurrentFontIndex == 0)
        return 0;
    const FontEntry& font = resources_.Fonts[static_cast<std::size_t>(text_.CurrentFontIndex - 1)];
    return static_cast<float>(font.Descent * text_.CurrentFontSize / 1000.0 * text_.HorizScaling /
                              100.0 / layout_.ScaleFactor);
}

// The text matrix that puts a line at (x, y) points, turned by angle degrees
// counter-clockwise on the page; its flipped second row keeps the glyphs upright.
void clsPDFCreator::AppendTextMatrix(std::string& out, double x, double y, double angle)
{
    if (IsWholeTurn(angle)) {
        out.append("1 0 0 -1 ");
    } else {
        const double radians = -angle * std::numbers::pi / 180.0;
        const double c = std::cos(radians);
        const double s = std::sin(radians);
        for (const double entry : {c, s, s, -c}) {
            AppendNumber(out, entry, 3);
            out.push_back(' ');
        }
    }
    AppendNumber(out, x, 3);
    out.push_back(' ');
    AppendNumber(out, y, 3);
    out.append(" Tm");
}

std::string clsPDFCreator::TextMatrix(double x, double y, double angle)
{
    std::string matrix;
    AppendTextMatrix(matrix, x, y, angle);
    return matrix;
}

// Text needs an open stream and a font: without one the font operator would name nothing.
void clsPDFCreator::RequireTextState(const char* call) const
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, call);
    if (text_.CurrentFontIndex == 0)
        throw std::logic_error(std::string("clsPDFCreator::") + call +
                               " needs a font: call SetFont first");
}

float clsPDFCreator::DrawText(float X, float Y, std::string_view Text, std::int32_t Align,
                              float Rotate)
{
    RequireTextState("DrawText");
    RequireNumbers("DrawText", {{"X", X}, {"Y", Y}, {"Rotate", Rotate}});
    const std::int32_t alignment = Align & 7;
    if (alignment == Alignment::Right)
        X -= TextLength(Text);
    if (alignment == Alignment::Centre)
        X -= TextLength(Text) / 2;
    const std::string& fontName = text_.CurrentFontName;
    const float size = text_.CurrentFontSize;
    const float baseline = Y * layout_.ScaleFactor;
    graphics_.CurrentX = X * layout_.ScaleFactor;
    graphics_.CurrentY = baseline + size;
    ScratchBuffers& scratch = scratch_;
    if (!scratch.FontLines[scratch.CurrentFontLine].For(fontName, size)) {
        // Lines often alternate between two sizes (a number, then a verse): the line made
        // before the last one is kept too.
        scratch.CurrentFontLine ^= 1;
        FontLineCache& line = scratch.FontLines[scratch.CurrentFontLine];
        if (!line.For(fontName, size)) {
            line.Name = fontName;
            line.Size = size;
            FormatLine(line.Line, "/#t #s Tf #s TL", {fontName, size, size});
        }
    }
    // The whole text object is made in a buffer the writer keeps, which a page of lines
    // reuses, and goes out in one piece.
    std::string& object = scratch.TextObject;
    object.assign("BT\r\n");
    object.append(scratch.FontLines[scratch.CurrentFontLine].Line);
    AppendTextMatrix(object, graphics_.CurrentX, baseline, Rotate);
    object.push_back(' ');
    // The text object ends here, and the next one selects its font first.
    std::size_t inEffect = 0;
    AppendShownText(object, Text, true, text_.WordSpacing != 0, inEffect);
    object.append("\r\nET\r\n");
    // Only the text needed converting: the operators, the numbers, the fonts' resource
    // names and the composite fonts' codes are ASCII.
    Output.Write(object);
    if (!text_.Underline && !text_.Overline && !text_.StrikeOut)
        return X;

    const float width = TextLength(Text) * layout_.ScaleFactor;
    WriteLine("q");
    WriteFormatted("#s w ", {size / 16});
    WriteFormatted("1 0 0 1 #s #s cm", {graphics_.CurrentX, baseline});
    if (Rotate != 0)
        MakeAxisRotation(-Rotate);
    const std::pair<bool, float> decorations[] = {{text_.Underline, UnderlineOffset},
                                                  {text_.Overline, OverlineOffset},
                                                  {text_.StrikeOut, StrikeOutOffset}};
    for (const auto& [drawn, offset] : decorations)
        if (drawn)
            WriteFormatted("0 #s m #s #s l S", {offset * size, width, offset * size});
    WriteLine("Q");
    return X;
}

} // namespace orvanta::pdf
