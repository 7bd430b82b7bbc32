// The built-in width tables of the standard fonts, so that text in them can be measured
// without any font file.
#pragma once

#include <array>
#include <cstdint>

namespace orvanta::pdf {

// Advance widths in thousandths of the font size, by byte code.
using WidthTable = std::array<std::int16_t, 256>;

// In the order of the generated tables.
enum class StandardWidths {
    Courier,
    TimesRoman,
    TimesBold,
    TimesItalic,
    TimesBoldItalic,
    Helvetica,
    HelveticaOblique,
    HelveticaBold,
    Symbol,
    ZapfDingbats,
};

const WidthTable& StandardWidthTable(StandardWidths which);

} // namespace orvanta::pdf
