// The font registry: SetFont finds a registered font by its normalised family and style,
// or registers a standard font for it; SetFontSize changes only the size.
#include "pdf/clsPDFCreator.h"
#include "pdf/font_widths.h"

#include <algorithm>
#include <cctype>

namespace orvanta::pdf {

namespace {

// A standard family: its registry name, the base name of its PDF font, and its widths
// and descent by the style's bold and italic bits (0 regular, 1 bold, 2 italic, 3 both).
struct StandardFamily {
    std::string_view Name;
    std::string_view BaseName;
    bool TakesStyleSuffix;
    std::array<StandardWidths, 4> Widths;
    std::array<std::int32_t, 4> Descent;
};

using enum StandardWidths;

// Arial comes last: every family not found before it is drawn as Arial.
constexpr std::array<StandardFamily, 5> StandardFamilies = {{
    {"TIMES",
     "TimesNewRoman",
     true,
     {TimesRoman, TimesBold, TimesItalic, TimesBoldItalic},
     {0, 0, 0, 0}},
    {"COURIER", "CourierNew", true, {Courier, Courier, Courier, Courier}, {0, 0, 0, 0}},
    {"SYMBOL", "Symbol", true, {Symbol, Symbol, Symbol, Symbol}, {0, 0, 0, 0}},
    {"ZAPFDINGBATS",
     "ZapfDingbats",
     false,
     {ZapfDingbats, ZapfDingbats, ZapfDingbats, ZapfDingbats},
     {0, 0, 0, 0}},
    {"ARIAL",
     "Arial",
     true,
     {Helvetica, HelveticaBold, HelveticaOblique, HelveticaBold},
     {-221, -212, -212, -212}},
}};

// Other names of the standard families.
struct FamilyAlias {
    std::string_view Name;
    std::string_view Family;
};
constexpr std::array<FamilyAlias, 3> FamilyAliases = {{
    {"TIMESNEWROMAN", "TIMES"},
    {"COURIERNEW", "COURIER"},
    {"HELVETICA", "ARIAL"},
}};

constexpr std::array<std::string_view, 4> StyleSuffixes = {"", ",Bold", ",Italic", ",BoldItalic"};

std::string Normalise(std::string_view family)
{
    std::string name;
    for (const char c : family)
        if (c != ' ')
            name.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    for (const FamilyAlias& alias : FamilyAliases)
        if (name == alias.Name)
            return std::string(alias.Family);
    return name;
}

} // namespace

void clsPDFCreator::SetFontSize(float Size)
{
    RequireNumbers("SetFontSize", {{"Size", Size}});
    text_.CurrentFontSize = Size;
}

void clsPDFCreator::SetFont(std::string_view FontFamily, float Size, std::int32_t Style)
{
    RequireNumbers("SetFont", {{"Size", Size}});
    text_.CurrentFontFamily = FontFamily;
    text_.CurrentFontStyle = Style;
    if (Size != 0)
        text_.CurrentFontSize = Size;
    text_.Underline = (Style & FontStyle::Underline) != 0;
    text_.Overline = (Style & FontStyle::Overline) != 0;
    text_.StrikeOut = (Style & FontStyle::StrikeOut) != 0;

    const std::string family = Normalise(FontFamily);
    const auto styleIndex = static_cast<std::size_t>(Style & FontStyle::BoldItalic);
    // Every family drawn with the styled variants of a standard font tells its styles apart
    // in the key, a family that falls back to Arial as well: its regular labels must not
    // take the style of the first one registered. Symbol fonts and the TrueType fonts of
    // AddFont are found by their name alone.
    std::vector<FontEntry>& fonts = resources_.Fonts;
    const bool trueType = std::any_of(fonts.begin(), fonts.end(), [&](const FontEntry& font) {
        return font.TrueType && font.Key == family;
    });
    std::string key = family;
    if (!trueType && family != "SYMBOL" && family != "ZAPFDINGBATS") {
        std::string suffix(StyleSuffixes[styleIndex]);
        for (char& c : suffix)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        key += suffix;
    }

    std::size_t index = 0;
    while (index < fonts.size() && fonts[index].Key != key)
        ++index;
    if (index == fonts.size()) {
        const StandardFamily* standard = &StandardFamilies.back();
        for (const StandardFamily& candidate : StandardFamilies)
            if (candidate.Name == family)
                standard = &candidate;
        FontEntry entry;
        entry.Key = key;
        entry.BaseName = std::string(standard->BaseName) +
                         std::string(standard->TakesStyleSuffix ? StyleSuffixes[styleIndex] : "");
        const WidthTable& widths = StandardWidthTable(standard->Widths[styleIndex]);
        std::copy(widths.begin(), widths.end(), entry.Widths.begin());
        entry.Descent = standard->Descent[styleIndex];
        fonts.push_back(std::move(entry));
    }
    text_.CurrentFontIndex = static_cast<std::int32_t>(index + 1);
    text_.CurrentFontName = "_FNT_" + std::to_string(text_.CurrentFontIndex);
}

} // namespace orvanta::pdf
