// Single lines of text: measuring, the text-state operators, and DrawText with its
// alignment, rotation and line decorations.
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "clsPDFCreator.h"
#include "winansi.h"

namespace orvanta::pdf {

namespace {
// Where each decoration runs, in font sizes from the baseline (y grows downwards).
constexpr float UnderlineOffset = 1.0f / 8;
constexpr float OverlineOffset = -0.8f;
constexpr float StrikeOutOffset = -0.3f;
constexpr std::int32_t AlignRight = 2;
constexpr std::int32_t AlignCentre = 4;
}  // namespace

void clsPDFCreator::SetCharSpacing(float W) {
    RequireState({WriterState::InPage, WriterState::InTemplate}, "SetCharSpacing");
    RequireNumbers("SetCharSpacing", {{"W", W}});
    CharSpacing = W;
    WriteFormatted("#s Tc", {W});
}

void clsPDFCreator::SetWordSpacing(float W) {
    RequireState({WriterState::InPage, WriterState::InTemplate}, "SetWordSpacing");
    RequireNumbers("SetWordSpacing", {{"W", W}});
    WordSpacing = W;
    WriteFormatted("#s Tw", {W});
}

void clsPDFCreator::SetTextHorizontalScaling(float W) {
    RequireState({WriterState::InPage, WriterState::InTemplate}, "SetTextHorizontalScaling");
    RequireNumbers("SetTextHorizontalScaling", {{"W", W}});
    HorizScaling = W;
    WriteFormatted("#s Tz", {W});
}

void clsPDFCreator::SetTextRenderingMode(std::int32_t W) {
    RequireState({WriterState::InPage, WriterState::InTemplate}, "SetTextRenderingMode");
    WriteFormatted("#i Tr", {W});
}

float clsPDFCreator::TextLength(std::string_view Phrase) const {
    if (CurrentFontIndex == 0) return 0;
    const FontEntry& font = Fonts[static_cast<std::size_t>(CurrentFontIndex - 1)];
    // Whole thousandths, summed exactly as whole numbers.
    std::int64_t widths = 0;
    std::size_t bytes = 0, spaces = 0;
    const auto add = [&](char c) {
        widths += font.Widths[static_cast<unsigned char>(c)];
        spaces += c == ' ';
    };
    WalkWinAnsi(
        Phrase,
        [&](std::string_view ascii) {
            for (const char c : ascii) add(c);
            bytes += ascii.size();
        },
        [&](char c) {
            add(c);
            ++bytes;
        });
    return static_cast<float>(HorizScaling / 100.0 *
                              (static_cast<double>(bytes) * CharSpacing + static_cast<double>(widths) * CurrentFontSize / 1000.0 +
                               WordSpacing * static_cast<double>(spaces)) /
                              ScaleFactor);
}

float clsPDFCreator::FontDescentSize() const {
    if (CurrentFontIndex == 0) return 0;
    const FontEntry& font = Fonts[static_cast<std::size_t>(CurrentFontIndex - 1)];
    return static_cast<float>(font.Descent * CurrentFontSize / 1000.0 * HorizScaling / 100.0 / ScaleFactor);
}

// The text matrix that puts a line at (x, y) points, turned by angle degrees
// counter-clockwise on the page; its flipped second row keeps the glyphs upright.
void clsPDFCreator::AppendTextMatrix(std::string& out, double x, double y, double angle) {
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

std::string clsPDFCreator::TextMatrix(double x, double y, double angle) {
    std::string matrix;
    AppendTextMatrix(matrix, x, y, angle);
    return matrix;
}

// Text needs an open stream and a font: without one the font operator would name nothing.
void clsPDFCreator::RequireTextState(const char* call) const {
    RequireState({WriterState::InPage, WriterState::InTemplate}, call);
    if (CurrentFontIndex == 0)
        throw std::logic_error(std::string("clsPDFCreator::") + call + " needs a font: call SetFont first");
}

float clsPDFCreator::DrawText(float X, float Y, std::string_view Text, std::int32_t Align, float Rotate) {
    RequireTextState("DrawText");
    RequireNumbers("DrawText", {{"X", X}, {"Y", Y}, {"Rotate", Rotate}});
    const std::int32_t alignment = Align & 7;
    if (alignment == AlignRight) X -= TextLength(Text);
    if (alignment == AlignCentre) X -= TextLength(Text) / 2;
    const float baseline = Y * ScaleFactor;
    CurrentX = X * ScaleFactor;
    CurrentY = baseline + CurrentFontSize;
    WriteLine("BT");
    if (FontLineName != CurrentFontName || FontLineSize != CurrentFontSize) {
        FontLineName = CurrentFontName;
        FontLineSize = CurrentFontSize;
        FormatLine(FontLine, "/#t #s Tf #s TL", {CurrentFontName, CurrentFontSize, CurrentFontSize});
    }
    Output.WriteText(FontLine);
    // The matrix goes through a buffer the writer keeps, which a page of lines reuses.
    TextScratch.clear();
    AppendTextMatrix(TextScratch, CurrentX, baseline, Rotate);
    WriteFormatted("#t (#p) Tj", {TextScratch, Text});
    WriteLine("ET");
    if (!Underline && !Overline && !StrikeOut) return X;

    const float width = TextLength(Text) * ScaleFactor;
    WriteLine("q");
    WriteFormatted("#s w ", {CurrentFontSize / 16});
    WriteFormatted("1 0 0 1 #s #s cm", {CurrentX, baseline});
    if (Rotate != 0) MakeAxisRotation(-Rotate);
    const std::pair<bool, float> decorations[] = {
        {Underline, UnderlineOffset}, {Overline, OverlineOffset}, {StrikeOut, StrikeOutOffset}};
    for (const auto& [drawn, offset] : decorations)
        if (drawn) WriteFormatted("0 #s m #s #s l S", {offset * CurrentFontSize, width, offset * CurrentFontSize});
    WriteLine("Q");
    return X;
}

}  // namespace orvanta::pdf
