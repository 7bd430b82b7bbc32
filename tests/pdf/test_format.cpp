// The line formatter and its number, text and date conversions, checked on what a real
// reader decodes from the page stream they were written into.
#include "creator_probe.h"
#include "pdf/winansi.h"
#include "pdf_fixture.h"
#include "support/nomi_casi.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <iomanip>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace orvanta::pdf {
namespace {

using Probe = clsPDFCreatorProbe;

// One row of the FormatNumber table: the value, the number of decimals kept, and the exact text
// expected. Ties go to the even digit, so 0.0625 at 3 places gives 0.062 while 0.1875 gives 0.188,
// and at 0 places 2.5 gives 2 while 3.5 gives 4. A value that rounds to zero, such as -0.0004 at 3
// places, is written 0 and never -0.
struct NumberCase {
    double Value;
    int Decimals;
    const char* Expected;
};

class FormatNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(FormatNumberTest, RoundsHalfToEvenAndTrimsZeros)
{
    const NumberCase& c = GetParam();
    // The whole string is compared, so a trailing zero or a leftover point such as "842." fails
    // the case as surely as a wrong digit.
    EXPECT_EQ(Probe::FormatNumber(c.Value, c.Decimals), c.Expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatNumberTest,
    ::testing::Values(NumberCase{0.0625, 3, "0.062"}, NumberCase{0.1875, 3, "0.188"},
                      NumberCase{0.1, 3, "0.1"}, NumberCase{842, 3, "842"}, NumberCase{0.5, 3, "0.5"},
                      NumberCase{-0.25, 3, "-0.25"}, NumberCase{28.346457, 3, "28.346"},
                      NumberCase{841.89, 3, "841.89"}, NumberCase{-0.0004, 3, "0"},
                      NumberCase{2.5, 0, "2"}, NumberCase{3.5, 0, "4"}, NumberCase{1e7, 3, "10000000"},
                      NumberCase{-842, 3, "-842"}, NumberCase{123.4567, 3, "123.457"},
                      NumberCase{static_cast<float>(72.0 / 2.54) * 10.0f, 3, "283.465"}),
    [](const auto& info) {
        std::ostringstream name;
        // The magnitude is printed with ten significant digits so that values such as 28.346457
        // appear whole in the case name. Its sign is left out here and put back as the word
        // "minus", so -842 and 842 still get different names.
        name << std::setprecision(10) << std::abs(info.param.Value) << " to " << info.param.Decimals << " places";
        return orvanta::test::NomeCaso((info.param.Value < 0 ? "minus " : "") + name.str());
    });
// clang-format on

// Against printf's correctly rounded conversion, trimmed as the writer trims: values right
// at and next to the ties of each decimal, and a sweep over the magnitudes a page uses and
// beyond them (where the writer takes another way).
TEST(FormatNumber, AgreesWithPrintfAtTiesAndAcrossMagnitudes)
{
    // The reference conversion. The 512-byte buffer holds the longest text asked for: the largest
    // double has 309 integer digits, then its point and 7 decimals. Zeros are cut only when there
    // is a point, so "842.000" becomes "842." and then "842", while 100 at 0 places keeps its
    // zeros.
    const auto printf = [](double value, int decimals) {
        char buffer[512];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        std::string text = buffer;
        if (text.find('.') != std::string::npos) {
            text.erase(text.find_last_not_of('0') + 1);
            if (text.back() == '.')
                text.pop_back();
        }
        // A negative value that rounds to zero, such as -0.0004 at 3 places, prints as "-0.000"
        // and is trimmed to "-0", which the writer gives as "0".
        return text == "-0" ? std::string("0") : text;
    };
    // The list holds ties of the third decimal and a tie that sits past a large integer part. It
    // also holds the sum 0.1 + 0.2, which is not 0.3 in binary, the smallest subnormal and the
    // largest finite double.
    std::vector<double> values{
        0.0005,     0.0015,  0.0025,  1.0005,    2.0625, 1e9 / 1000 + 0.0005,   999999.9995,
        1e12 + 0.5, -0.0005, -2.0625, 0.1 + 0.2, 5e-324, 1.7976931348623157e308};
    // For each positive tie it adds the double just below and the double just above, so rounding
    // has to follow the exact binary value rather than the decimal text.
    for (const double tie : {0.0005, 0.00005, 0.5, 0.05}) {
        values.push_back(std::nextafter(tie, 0.0));
        values.push_back(std::nextafter(tie, 1.0));
    }
    // A fixed seed keeps the sweep the same on every run.
    std::srand(19);
    for (int i = 0; i < 20000; ++i) {
        // i % 14 - 4 runs from -4 to 9, so the scale goes from 1e-4 to 1e9. The random factor lies
        // in [-0.3, 0.7], which makes about three values in ten negative.
        const double scale = std::pow(10.0, i % 14 - 4);
        values.push_back((static_cast<double>(std::rand()) / RAND_MAX - 0.3) * scale);
    }
    // ASSERT stops at the first disagreement instead of reporting up to four failures for each of
    // more than twenty thousand values.
    for (const double value : values)
        for (const int decimals : {0, 2, 3, 7})
            ASSERT_EQ(Probe::FormatNumber(value, decimals), printf(value, decimals))
                << value << " " << decimals;
}

// A locale whose decimal point is a comma, as an Italian desktop would have.
struct CommaPoint : std::numpunct<char> {
    // Only the decimal point changes; everything else comes from the classic locale.
    char do_decimal_point() const override { return ','; }
};

TEST(FormatNumber, KeepsThePointUnderACommaLocale)
{
    // std::locale::global returns the locale it replaces, and the new locale takes ownership of
    // the facet allocated with new.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    const std::string text = Probe::FormatNumber(28.346457, 3);
    // The previous global locale is restored before the check, so the tests that follow run under
    // it whatever the result.
    std::locale::global(previous);
    EXPECT_EQ(text, "28.346");
}

// Backslashes must be escaped before parentheses, or the backslash added before "(" would itself
// be doubled. For a backslash followed by "(", the expected text is two backslashes, then a
// backslash and the parenthesis. Bytes above ASCII and "#" pass through unchanged.
TEST(EscapeText, EscapesBackslashFirstThenParentheses)
{
    EXPECT_EQ(Probe::EscapeText("a\\b(c)"), "a\\\\b\\(c\\)");
    EXPECT_EQ(Probe::EscapeText("\\("), "\\\\\\(");
    EXPECT_EQ(Probe::EscapeText("città #i"), "città #i");
}

// A delimiter at every place of a long line, where the escaping looks at eight bytes at a
// time, and bytes one away from each delimiter ('\'', '*', '[', ']') left alone.
TEST(EscapeText, EveryPlaceOfALongLine)
{
    // Three delimiters, lengths 1 to 24 (three eight-byte words) and every position in each length
    // give 900 strings, each holding exactly one delimiter.
    for (const char special : {'\\', '(', ')'})
        for (std::size_t length = 1; length <= 24; ++length)
            for (std::size_t at = 0; at < length; ++at) {
                std::string text(length, 'a');
                // The filler repeats the five bytes "'*[]x"; the delimiter then overwrites one
                // position.
                for (std::size_t i = 0; i < length; ++i)
                    text[i] = "'*[]x"[i % 5];
                text[at] = special;
                // The only change expected is one backslash inserted just before the delimiter.
                const std::string expected = text.substr(0, at) + '\\' + text.substr(at);
                ASSERT_EQ(Probe::EscapeText(text), expected)
                    << special << " " << length << " " << at;
            }
}

// Escaping and converting in one pass gives what escaping and then converting gives: on
// strings of delimiters, ASCII, accented letters, a character outside the code page,
// truncated and stray UTF-8 bytes, in every order and at every place of the eight-byte words.
TEST(EscapeText, InOnePassWithTheConversion)
{
    // Thirteen pieces: single delimiters and ASCII, multi-byte sequences, lone lead and
    // continuation bytes, and a four-byte sequence.
    const std::vector<std::string> pieces{"a",    " ",        "\\",           "(",
                                          ")",    "\xC3\xA8", "\xE2\x82\xAC", "\xE6\x97\xA5",
                                          "\xC3", "\x80",     "\xFF",         "\xF0\x9F\x98\x80",
                                          "xyzw"};
    std::srand(23);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        // Each string takes 0 to 29 pieces, so the empty string is among the inputs.
        for (int k = std::rand() % 30; k > 0; --k)
            text += pieces[static_cast<std::size_t>(std::rand()) % pieces.size()];
        // The one-pass call must give the same bytes as escaping first and then converting to the
        // Windows code page with ToWinAnsi.
        ASSERT_EQ(Probe::EscapedWinAnsi(text), ToWinAnsi(Probe::EscapeText(text))) << text;
    }
}

// A named call on the creator and the single line it must leave in the page's content stream.
struct LineCase {
    const char* Name;
    std::function<void(clsPDFCreator&)> Write;
    std::string Expected;
};

class WriteFormattedTest : public test::PdfFileTest {};

TEST_F(WriteFormattedTest, WritesEachPlaceholderAsItsCodeSays)
{
    // Codes take arguments from the list in order. ## and unknown codes also use up a position, as
    // the cases below show.
    const std::vector<LineCase> cases = {
        {"object header", [](auto& p) { Probe::WriteFormatted(p, "#i 0 obj", {12}); }, "12 0 obj"},
        {"#i floors",
         [](auto& p) {
             // #i takes the floor, not the truncation: -0.5 gives -1, -1.5 gives -2, and 2.9 gives
             // 2.
             Probe::WriteFormatted(p, "#i #i #i", {-0.5, -1.5, 2.9});
         },
         "-1 -2 2"},
        {"#s",
         [](auto& p) {
             // #s writes a number as FormatNumber does at three decimals.
             Probe::WriteFormatted(p, "#s #s #s", {0.0625, 0.1, 842});
         },
         "0.062 0.1 842"},
        {"flip", [](auto& p) { Probe::WriteFormatted(p, "1 0 0 -1 0 #s cm ", {841.89}); },
         "1 0 0 -1 0 841.89 cm "},
        {"#c",
         [](auto& p) {
             // #c divides a channel from 0 to 255 by 255: 255 gives 1, and 128 gives 0.50196...,
             // written 0.502.
             Probe::WriteFormatted(p, "#c #c #c rg", {0, 255, 128});
         },
         "0 1 0.502 rg"},
        {"#p", [](auto& p) { Probe::WriteFormatted(p, "(#p)", {"a\\b(c)"}); }, "(a\\\\b\\(c\\))"},
        {"argument holding a code",
         [](auto& p) {
             // Text put in by #p is not scanned again for codes, so the "#i" argument is written
             // as it stands and the following #i takes 3.
             Probe::WriteFormatted(p, "/Title (#p) #i", {"#i", 3});
         },
         "/Title (#i) 3"},
        {"#t then #p",
         [](auto& p) {
             // #t writes its text as given, while #p escapes the parentheses in its own text.
             Probe::WriteFormatted(p, "#t (#p) Tj", {"1 0 0 -1 56.693 85.039 Tm", "a(b)"});
         },
         "1 0 0 -1 56.693 85.039 Tm (a\\(b\\)) Tj"},
        {"#b",
         [](auto& p) {
             // Any nonzero number, -1 included, is true.
             Probe::WriteFormatted(p, "#b #b #b", {true, 0, -1});
         },
         "true false true"},
        {"## uses a position",
         [](auto& p) {
             // ## writes one "#" but still takes argument 0, so #i gets 5.
             Probe::WriteFormatted(p, "##x #i", {0, 5});
         },
         "#x 5"},
        {"unknown code stays",
         [](auto& p) {
             // The unknown #q stays in the text and takes argument 1, which leaves 2 for #i.
             Probe::WriteFormatted(p, "#q #i", {1, 2});
         },
         "#q 2"},
        {"marks left over", [](auto& p) { Probe::WriteFormatted(p, "#i #i 50#", {3}); },
         "3 #i 50#"},
        {"no arguments", [](auto& p) { Probe::WriteFormatted(p, "% #i stays"); }, "% #i stays"},
        {"Windows-1252", [](auto& p) { Probe::WriteFormatted(p, "(#p)", {"è€—日"}); },
         "(\xE8\x80\x97?)"},
    };
    // All cases go on the one page, in order, and each call ends its own line.
    WritePages("formatted.pdf", 1, [&](clsPDFCreator& pdf, int) {
        for (const LineCase& c : cases)
            c.Write(pdf);
    });
    // Only the first page's content stream is read.
    const std::string content = test::PageContents(Path).at(0);
    for (const LineCase& c : cases)
        EXPECT_NE(content.find("\r\n" + c.Expected + "\r\n"), std::string::npos) << c.Name;
}

TEST_F(WriteFormattedTest, RefusesMoreArgumentsThanPlaceholdersAndWritesNothing)
{
    WritePages("refused.pdf", 1, [](clsPDFCreator& pdf, int) {
        // Two arguments for one placeholder are refused with std::logic_error, and so is a string
        // given to #s.
        EXPECT_THROW(Probe::WriteFormatted(pdf, "#i 0 obj", {1, 2}), std::logic_error);
        EXPECT_THROW(Probe::WriteFormatted(pdf, "#s", {"text"}), std::logic_error);
    });
    // The stream holds only the lines every page starts with: the flip of the y axis, then black
    // fill and stroke. So neither refused call wrote any part of its line.
    EXPECT_EQ(test::PageContents(Path).at(0), "1 0 0 -1 0 842 cm \r\n0 0 0 rg\r\n0 0 0 RG\r\n");
}

struct DateCase {
    const char* Zone;
    int Year, Month, Day, Hour, Minute; // the moment, in UTC
    const char* Expected;
};

// Each case sets TZ, so the fixture keeps the value it found and restores it afterwards.
class FormatDateTest : public ::testing::TestWithParam<DateCase> {
protected:
    void SetUp() override
    {
        const char* zone = std::getenv("TZ");
        SavedZone = zone == nullptr ? std::string() : zone;
        // An unset TZ and an empty one are different settings, so whether TZ was set is kept apart
        // from its text.
        HadZone = zone != nullptr;
    }
    void TearDown() override
    {
        if (HadZone)
            setenv("TZ", SavedZone.c_str(), 1);
        else
            unsetenv("TZ");
        // tzset makes the C library read TZ again after it changes.
        tzset();
    }
    std::string SavedZone;
    bool HadZone = false;
};

TEST_P(FormatDateTest, WritesLocalTimeWithItsRealOffset)
{
    const DateCase& c = GetParam();
    // TZ takes a POSIX zone string, whose offset sign counts westward, so "NST+3:30" is three and
    // a half hours behind UTC.
    setenv("TZ", c.Zone, 1);
    tzset();
    // timegm reads the broken-down time as UTC, so the same moment is formatted in each zone.
    std::tm utc{};
    utc.tm_year = c.Year - 1900;
    utc.tm_mon = c.Month - 1;
    utc.tm_mday = c.Day;
    utc.tm_hour = c.Hour;
    utc.tm_min = c.Minute;
    // In CET, 23:30 UTC in January becomes 00:30 of the next day at +01'00'. In NST, 01:00 UTC
    // becomes 21:30 of the day before at -03'30'. UTC itself is written with Z.
    EXPECT_EQ(Probe::FormatDateText(timegm(&utc)), c.Expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Zones, FormatDateTest,
    ::testing::Values(DateCase{"UTC0", 2026, 7, 1, 12, 0, "D:20260701120000Z"},
                      DateCase{"CET-1CEST,M3.5.0,M10.5.0/3", 2026, 7, 1, 12, 0, "D:20260701140000+02'00'"},
                      DateCase{"CET-1CEST,M3.5.0,M10.5.0/3", 2026, 1, 15, 23, 30, "D:20260116003000+01'00'"},
                      DateCase{"NST+3:30", 2026, 1, 1, 1, 0, "D:20251231213000-03'30'"},
                      DateCase{"IST-5:30", 2026, 7, 1, 12, 5, "D:20260701173500+05'30'"}),
    orvanta::test::NomeDalCampo<&DateCase::Expected>());
// clang-format on

} // namespace
} // namespace orvanta::pdf
