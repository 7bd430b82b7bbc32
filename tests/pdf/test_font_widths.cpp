// The built-in width tables against the published metrics' sample rows, against every glyph
// of the AFM files they come from, and the writer's filler widths.
#include "pdf/font_widths.h"
#include "pdf/winansi.h"
#include "support/nomi_casi.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace orvanta::pdf {
namespace {

// One sample: the face's table, a character code from 0 to 255, and the width that the published
// metrics give it.
struct WidthRow {
    StandardWidths Table;
    int Code;
    int Width;
};

class StandardWidthTest : public ::testing::TestWithParam<WidthRow> {};

TEST_P(StandardWidthTest, MatchesThePublishedMetrics)
{
    const WidthRow& row = GetParam();
    EXPECT_EQ(StandardWidthTable(row.Table)[static_cast<std::size_t>(row.Code)], row.Width);
}

using enum StandardWidths;

// Indexed by the enumerator's value, so the order of Names must match the order of StandardWidths.
// It builds test names such as "TimesRomanCode65".
std::string FaceName(StandardWidths face)
{
    static constexpr const char* Names[] = {
        "Courier",   "TimesRoman",       "TimesBold",     "TimesItalic", "TimesBoldItalic",
        "Helvetica", "HelveticaOblique", "HelveticaBold", "Symbol",      "ZapfDingbats"};
    return Names[static_cast<std::size_t>(face)];
}

// clang-format off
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
                      WidthRow{TimesRoman, 0xA0, 250}, WidthRow{TimesRoman, 0xAD, 333},
                      WidthRow{TimesRoman, 0xB9, 300}, WidthRow{HelveticaBold, 0xB2, 333}),
    [](const auto& info) { return FaceName(info.param.Table) + "Code" + std::to_string(info.param.Code); });
// clang-format on

struct Filler {
    StandardWidths Table;
    int Control; // codes 0 to 31
    int Missing; // codes without a glyph
};

class FillerWidthTest : public ::testing::TestWithParam<Filler> {};

TEST_P(FillerWidthTest, FillControlCodesAndCodesWithoutAGlyph)
{
    const Filler& f = GetParam();
    const WidthTable& table = StandardWidthTable(f.Table);
    // Every control code from 0 to 31 must carry the face's Control filler.
    for (std::size_t code = 0; code < 32; ++code)
        EXPECT_EQ(table[code], f.Control) << code;
    // Symbol and ZapfDingbats stop after the control codes; their code 127 is checked in a
    // separate test at the end of this file.
    if (f.Table == Symbol || f.Table == ZapfDingbats)
        return;
    // Code 127 and the five codes that have no character in Windows-1252 must carry the Missing
    // filler.
    for (const std::size_t code : {127, 129, 141, 143, 144, 157})
        EXPECT_EQ(table[code], f.Missing) << code;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tables, FillerWidthTest,
                         ::testing::Values(Filler{TimesRoman, 333, 778}, Filler{TimesBoldItalic, 333, 778},
                                           Filler{Helvetica, 272, 750}, Filler{HelveticaOblique, 259, 750},
                                           Filler{HelveticaBold, 311, 750}, Filler{Symbol, 332, 600},
                                           Filler{ZapfDingbats, 600, 0}),
    [](const auto& info) { return FaceName(info.param.Table); });
// clang-format on

// Where Debian's fonts-urw-base35 and aglfn keep the metrics and the Adobe Glyph List.
const std::filesystem::path AfmFolder = "/usr/share/fonts/type1/urw-base35";
// Both files have to be present; the AFM test asserts that they exist before it reads them.
const std::filesystem::path GlyphListFile = "/usr/share/aglfn/glyphlist.txt";

// The widths an AFM file gives its glyphs, by name and by the font's own code.
struct AfmMetrics {
    // ByName maps each glyph name to its width, rounded to an integer. ByCode holds only glyphs
    // with a code of zero or more, since AFM lists unencoded glyphs with code -1.
    std::map<std::string, int> ByName;
    std::map<int, int> ByCode;
};

// Reads only the character metric lines, those starting with "C ". Each line is split at ';', and
// the first word of each field picks the key. For example, "C 65 ; WX 722 ; N A ; B ..." gives
// ByName["A"] = 722 and ByCode[65] = 722. A file that cannot be opened yields empty maps.
AfmMetrics ReadAfm(const std::filesystem::path& path)
{
    std::ifstream in(path);
    AfmMetrics metrics;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("C ", 0) != 0)
            continue;
        int code = -1;
        double width = 0;
        std::string name;
        std::istringstream fields(line);
        std::string field;
        while (std::getline(fields, field, ';')) {
            std::istringstream words(field);
            std::string key;
            words >> key;
            if (key == "C")
                words >> code;
            if (key == "WX")
                words >> width;
            if (key == "N")
                words >> name;
        }
        // std::lround rounds half away from zero, so a width of 722.5 is stored as 723.
        const int rounded = static_cast<int>(std::lround(width));
        metrics.ByName[name] = rounded;
        if (code >= 0)
            metrics.ByCode[code] = rounded;
    }
    return metrics;
}

// Every glyph name of the Adobe Glyph List that stands for one character, by that character.
std::multimap<char32_t, std::string> ReadGlyphList()
{
    // Each line has the form "name;HEX". A value that contains a space stands for a character
    // sequence and is skipped. The multimap keeps every name that shares one character.
    std::ifstream in(GlyphListFile);
    std::multimap<char32_t, std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t semicolon = line.find(';');
        const std::string value = line.substr(semicolon + 1);
        if (value.find(' ') != std::string::npos)
            continue;
        names.emplace(static_cast<char32_t>(std::stoul(value, nullptr, 16)),
                      line.substr(0, semicolon));
    }
    return names;
}

// A face and its AFM file; Symbol and ZapfDingbats are laid out by their own codes, the
// others by the Windows-1252 character of each code.
struct AfmFace {
    StandardWidths Table;
    const char* Afm;
    bool OwnCodes;
    int Missing; // codes without a glyph
};

class AfmWidthTest : public ::testing::TestWithParam<AfmFace> {};

TEST_P(AfmWidthTest, EveryPrintableCodeHasTheWidthOfItsGlyph)
{
    const AfmFace& face = GetParam();
    ASSERT_TRUE(std::filesystem::exists(AfmFolder / face.Afm)) << "install fonts-urw-base35";
    ASSERT_TRUE(std::filesystem::exists(GlyphListFile)) << "install aglfn";
    const AfmMetrics afm = ReadAfm(AfmFolder / face.Afm);
    const std::multimap<char32_t, std::string> glyphList = ReadGlyphList();
    const WidthTable& table = StandardWidthTable(face.Table);
    // Codes below 32 are covered by the filler test. Each code starts from the face's Missing
    // width and is replaced only when the glyph for that code is found.
    for (int code = 32; code < 256; ++code) {
        int expected = face.Missing;
        // Symbol and ZapfDingbats look their codes up directly in the AFM, and a code with no
        // glyph keeps Missing.
        if (face.OwnCodes) {
            if (afm.ByCode.count(code) != 0)
                expected = afm.ByCode.at(code);
        } else if (const char32_t character = UnicodeOfWinAnsi(static_cast<unsigned char>(code));
                   character != 0 && code != 0x7F) {
            // Character U+20AC, for example, gives the candidate name "uni20AC"; after it come all
            // the glyph list names for the same character.
            char uniName[16];
            std::snprintf(uniName, sizeof uniName, "uni%04X", static_cast<unsigned>(character));
            std::vector<std::string> names = {uniName};
            const auto [from, to] = glyphList.equal_range(character);
            for (auto name = from; name != to; ++name)
                names.push_back(name->second);
            std::vector<int> widths;
            for (const std::string& name : names)
                if (afm.ByName.count(name) != 0)
                    widths.push_back(afm.ByName.at(name));
            // A Windows-1252 character must have at least one glyph in the AFM, and if several
            // names match, all their widths must agree before the first one is used.
            ASSERT_FALSE(widths.empty()) << face.Afm << " has no glyph for code " << code;
            for (const int width : widths)
                EXPECT_EQ(width, widths.front()) << face.Afm << " code " << code;
            expected = widths.front();
        }
        EXPECT_EQ(table[static_cast<std::size_t>(code)], expected) << face.Afm << " code " << code;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Faces, AfmWidthTest,
    ::testing::Values(AfmFace{Courier, "NimbusMonoPS-Regular.afm", false, 600},
                      AfmFace{TimesRoman, "NimbusRoman-Regular.afm", false, 778},
                      AfmFace{TimesBold, "NimbusRoman-Bold.afm", false, 778},
                      AfmFace{TimesItalic, "NimbusRoman-Italic.afm", false, 778},
                      AfmFace{TimesBoldItalic, "NimbusRoman-BoldItalic.afm", false, 778},
                      AfmFace{Helvetica, "NimbusSans-Regular.afm", false, 750},
                      AfmFace{HelveticaOblique, "NimbusSans-Italic.afm", false, 750},
                      AfmFace{HelveticaBold, "NimbusSans-Bold.afm", false, 750},
                      AfmFace{HelveticaBold, "NimbusSans-BoldItalic.afm", false, 750},
                      AfmFace{Symbol, "StandardSymbolsPS.afm", true, 600},
                      AfmFace{ZapfDingbats, "D050000L.afm", true, 0}),
    [](const ::testing::TestParamInfo<AfmFace>& info) {
        // Drops the extension and the hyphens, so "NimbusMonoPS-Regular.afm" becomes
        // "NimbusMonoPSRegular". This keeps the two HelveticaBold rows, which use different AFM
        // files, under different names.
        std::string name = info.param.Afm;
        name = name.substr(0, name.find('.'));
        name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
        return name;
    });
// clang-format on

TEST(StandardWidths, SymbolAndDingbatsFillCodesWithoutAGlyph)
{
    // These are the same Missing widths that the AFM rows use for the two faces.
    EXPECT_EQ(StandardWidthTable(Symbol)[127], 600);
    EXPECT_EQ(StandardWidthTable(ZapfDingbats)[127], 0);
}

} // namespace
} // namespace orvanta::pdf
