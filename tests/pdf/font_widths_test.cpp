// The built-in width tables against the published metrics' sample rows and the writer's
// filler widths.
#include <gtest/gtest.h>

#include "font_widths.h"

namespace orvanta::pdf {
namespace {

// One sample row: a width table, a character code used as the index into that table, and the width
// expected at that index.
struct WidthRow {
    StandardWidths Table;
    int Code;
    int Width;
};

class StandardWidthTest : public ::testing::TestWithParam<WidthRow> {};

// Character literals such as 'A' promote to int and are cast to size_t for indexing, so the row's
// code is the table position directly; codes above 127 are given as plain numbers.
TEST_P(StandardWidthTest, MatchesThePublishedMetrics) {
    const WidthRow& row = GetParam();
    EXPECT_EQ(StandardWidthTable(row.Table)[static_cast<std::size_t>(row.Code)], row.Width);
}

using enum StandardWidths;

// Each WidthRow becomes its own test instance, so a wrong width reports only that table and code;
// the rows mix ASCII letters, the space, and codes above 127.
INSTANTIATE_TEST_SUITE_P(
    Samples, StandardWidthTest,
    ::testing::Values(WidthRow{TimesRoman, 'A', 722}, WidthRow{TimesRoman, 'a', 444}, WidthRow{TimesRoman, 'm', 778},
                      WidthRow{TimesRoman, 'W', 944}, WidthRow{TimesRoman, ' ', 250}, WidthRow{TimesRoman, 0x96, 500},
                      WidthRow{TimesRoman, 0x97, 1000}, WidthRow{TimesBold, 'a', 500}, WidthRow{TimesBold, 'm', 833},
                      WidthRow{TimesBold, 'W', 1000}, WidthRow{Helvetica, 'A', 667}, WidthRow{Helvetica, 'a', 556},
                      WidthRow{Helvetica, 'i', 222}, WidthRow{Helvetica, 'W', 944}, WidthRow{Helvetica, ' ', 278},
                      WidthRow{Helvetica, 0x80, 556}, WidthRow{HelveticaOblique, 'W', 944},
                      WidthRow{HelveticaBold, 'A', 722}, WidthRow{HelveticaBold, 'i', 278},
                      WidthRow{HelveticaBold, 'm', 889}, WidthRow{Symbol, 'a', 631}, WidthRow{Symbol, 'W', 768},
                      WidthRow{ZapfDingbats, 33, 974}, WidthRow{ZapfDingbats, 128, 390}, WidthRow{Courier, 'W', 600},
                      WidthRow{TimesRoman, 0xA0, 250}, WidthRow{TimesRoman, 0xAD, 333}));

// The widths a table is expected to hold in positions that carry no glyph of their own, kept apart
// from the published sample rows.
struct Filler {
    StandardWidths Table;
    int Control;  // codes 0 to 31
    int Missing;  // codes without a glyph
};

class FillerWidthTest : public ::testing::TestWithParam<Filler> {};

// Every table is checked for the same 32 control codes, and the ordinary tables also for six high
// codes that have no glyph.
TEST_P(FillerWidthTest, FillControlCodesAndCodesWithoutAGlyph) {
    const Filler& f = GetParam();
    const WidthTable& table = StandardWidthTable(f.Table);
    for (std::size_t code = 0; code < 32; ++code) EXPECT_EQ(table[code], f.Control) << code;
    // For Symbol and ZapfDingbats only the control codes are checked here; their value at code 127
    // is covered by the separate test below.
    if (f.Table == Symbol || f.Table == ZapfDingbats) return;
    for (const std::size_t code : {127, 129, 141, 143, 144, 157}) EXPECT_EQ(table[code], f.Missing) << code;
}

INSTANTIATE_TEST_SUITE_P(Tables, FillerWidthTest,
                         ::testing::Values(Filler{TimesRoman, 333, 778}, Filler{TimesBoldItalic, 333, 778},
                                           Filler{Helvetica, 272, 750}, Filler{HelveticaOblique, 259, 750},
                                           Filler{HelveticaBold, 311, 750}, Filler{Symbol, 332, 600},
                                           Filler{ZapfDingbats, 600, 0}));

// The values match the Missing field of their Filler rows: 600 for Symbol and 0 for ZapfDingbats.
TEST(StandardWidths, SymbolAndDingbatsFillCodesWithoutAGlyph) {
    EXPECT_EQ(StandardWidthTable(Symbol)[127], 600);
    EXPECT_EQ(StandardWidthTable(ZapfDingbats)[127], 0);
}

}  // namespace
}  // namespace orvanta::pdf
