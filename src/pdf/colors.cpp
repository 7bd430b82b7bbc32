// Colours of fills and strokes: the colour forms (hexadecimal, grey percentage, names,
// patterns), the operators that select them, and ToColor's grey, RGB and CMYK forms.
#include "pdf/clsPDFCreator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace orvanta::pdf {

namespace {

struct NamedColor {
    std::string_view Name;
    std::string_view Value;
};

constexpr std::array<NamedColor, 12> ColorNames = {{
    {"BLACK", "#000000"},
    {"GRAY", "#808080"},
    {"SILVER", "#C0C0C0"},
    {"WHITE", "#FFFFFF"},
    {"FUCHSIA", "#FF00FF"},
    {"MAGENTA", "#FF00FF"},
    {"RED", "#FF0000"},
    {"YELLOW", "#FFFF00"},
    {"GREEN", "#00FF00"},
    {"AQUA", "#00FFFF"},
    {"CYAN", "#00FFFF"},
    {"BLUE", "#0000FF"},
}};

// The operators of filling and of stroking.
struct ColorOperators {
    std::string_view Rgb;
    std::string_view Uncoloured;
    std::string_view Pattern;
};
constexpr ColorOperators FillOperators = {"#c #c #c rg", "/xxCSxx cs #c #c #c /#t scn",
                                          "/Pattern cs /#t scn"};
constexpr ColorOperators StrokeOperators = {"#c #c #c RG", "/xxCSxx CS #c #c #c /#t SCN",
                                            "/Pattern CS /#t SCN"};

bool SameLetters(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) ==
               std::toupper(static_cast<unsigned char>(y));
    });
}

// A number taken modulo 256 as two uppercase hexadecimal digits; a value too large to
// hold in a whole number, or no number at all, counts as 0.
std::string HexByte(double value)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    const double rounded = std::nearbyint(value);
    const std::int64_t whole = std::isfinite(rounded) && std::fabs(rounded) < 9.0e18
                                   ? static_cast<std::int64_t>(rounded)
                                   : 0;
    const auto byte = static_cast<std::size_t>(((whole % 256) + 256) % 256);
    return {Digits[byte / 16], Digits[byte % 16]};
}

// Red, green and blue of "#rrggbb": a pair counts by its leading hexadecimal digits, and
// a missing pair or one without them (a sign is none) as 0, so each lies within 0 to 255.
std::array<int, 3> Components(std::string_view color)
{
    std::array<int, 3> parts{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t at = 1 + 2 * i; at < 3 + 2 * i && at < color.size(); ++at) {
            const auto c = static_cast<unsigned char>(color[at]);
            if (!std::isxdigit(c))
                break;
            parts[i] = parts[i] * 16 + (std::isdigit(c) ? c - '0' : std::toupper(c) - 'A' + 10);
        }
    }
    return parts;
}

} // namespace

std::string clsPDFCreator::ResolveColor(std::string_view Color)
{
    if (Color.empty() || Color.front() == '#')
        return std::string(Color);
    if (Color.front() == '%') {
        const std::string_view number = Color.substr(1);
        double percent = 0;
        if (std::from_chars(number.data(), number.data() + number.size(), percent).ec !=
            std::errc())
            percent = 0;
        // A percentage outside 0 to 100 is as light or as dark as a grey gets.
        percent = std::clamp(std::isnan(percent) ? 0.0 : percent, 0.0, 100.0);
        const std::string grey = HexByte(255 - std::floor(percent * 255 / 100));
        return "#" + grey + grey + grey;
    }
    for (const NamedColor& named : ColorNames)
        if (SameLetters(named.Name, Color))
            return std::string(named.Value);
    return std::string(Color);
}

std::string clsPDFCreator::ColorComponents(std::string_view Color)
{
    const auto [r, g, b] = Components(ResolveColor(Color));
    return FormatNumber(r / 255.0, 3) + " " + FormatNumber(g / 255.0, 3) + " " +
           FormatNumber(b / 255.0, 3);
}

// An empty colour changes nothing; a resolved "#" colour is selected directly, anything
// else names a pattern, painted in PatternColor when that is a colour.
void clsPDFCreator::SetColor(const char* call, std::string_view Color,
                             std::string_view PatternColor, bool stroking)
{
    if (Color.empty())
        return;
    RequireColor(call, Color, true);
    const ColorOperators& operators = stroking ? StrokeOperators : FillOperators;
    const std::string resolved = ResolveColor(Color);
    if (resolved.front() != '#')
        RequireColor(call, PatternColor, true);
    (stroking ? graphics_.LineColor : graphics_.FillColor) = resolved;
    if (resolved.front() == '#') {
        const auto [r, g, b] = Components(resolved);
        WriteFormatted(operators.Rgb, {r, g, b});
    } else if (!PatternColor.empty()) {
        const std::string paint = ResolveColor(PatternColor);
        if (paint.front() != '#')
            return;
        const auto [r, g, b] = Components(paint);
        WriteFormatted(operators.Uncoloured, {r, g, b, PdfName(resolved)});
    } else {
        WriteFormatted(operators.Pattern, {PdfName(resolved)});
    }
}

void clsPDFCreator::SetColorFill(std::string_view Color, std::string_view PatternColor)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "SetColorFill");
    SetColor("SetColorFill", Color, PatternColor, false);
}

void clsPDFCreator::SetColorLine(std::string_view Color, std::string_view PatternColor)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "SetColorLine");
    SetColor("SetColorLine", Color, PatternColor, true);
}

std::string clsPDFCreator::ToColor(std::initializer_list<double> Args)
{
    const std::vector<double> v(Args);
    switch (v.size()) {
    case 1:
        return "#" + HexByte(v[0]) + HexByte(v[0]) + HexByte(v[0]);
    case 3:
        return "#" + HexByte(v[0]) + HexByte(v[1]) + HexByte(v[2]);
    case 4: {
        // Percentages above 100 count as 100; there is no lower bound.
        std::array<double, 4> cmyk{};
        for (std::size_t i = 0; i < 4; ++i)
            cmyk[i] = std::isnan(v[i]) ? 0 : std::min(std::nearbyint(v[i]), 100.0);
        const double white = (1 - cmyk[3] / 100) * 255;
        return "#" + HexByte(white * (1 - cmyk[0] / 100)) + HexByte(white * (1 - cmyk[1] / 100)) +
               HexByte(white * (1 - cmyk[2] / 100));
    }
    default:
        return "#000000";
    }
}

} // namespace orvanta::pdf
