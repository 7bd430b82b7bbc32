// The line formatter and the texts it builds: numbers with "." whatever the locale,
// escaped literal strings, text strings and PDF dates.
#include "pdf/clsPDFCreator.h"
#include "pdf/winansi.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <time.h>

namespace orvanta::pdf {

namespace {

// Seconds since the epoch that the broken-down time would be if it were UTC.
std::int64_t AsUtcSeconds(const std::tm& t)
{
    using namespace std::chrono;
    const sys_days date = year{t.tm_year + 1900} / month(static_cast<unsigned>(t.tm_mon + 1)) /
                          day(static_cast<unsigned>(t.tm_mday));
    return date.time_since_epoch().count() * 86400LL + t.tm_hour * 3600LL + t.tm_min * 60LL +
           t.tm_sec;
}

// "00" to "99", the digits of the numbers below a hundred side by side.
constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The decimals of the thousandths 0 to 999 as a number with three decimals ends: ".5" for
// 500, ".125" for 125, nothing for 0.
struct Thousandth {
    std::array<char, 4> Text{};
    std::uint8_t Length = 0;
};
constexpr std::array<Thousandth, 1000> Thousandths = [] {
    std::array<Thousandth, 1000> table{};
    for (int i = 1; i < 1000; ++i) {
        Thousandth& t = table[static_cast<std::size_t>(i)];
        const char digits[3] = {static_cast<char>('0' + i / 100),
                                static_cast<char>('0' + i / 10 % 10),
                                static_cast<char>('0' + i % 10)};
        int kept = 3;
        while (digits[kept - 1] == '0')
            --kept;
        t.Text[0] = '.';
        for (int k = 0; k < kept; ++k)
            t.Text[static_cast<std::size_t>(k + 1)] = digits[k];
        t.Length = static_cast<std::uint8_t>(kept + 1);
    }
    return table;
}();

void AppendTwoDigits(std::string& out, int value)
{
    out.push_back(static_cast<char>('0' + value / 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

// Whole numbers are the most frequent argument (object numbers), so they skip the
// decimal formatting.
void AppendWholeNumber(std::string& out, double whole)
{
    char buffer[24];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(whole)).ptr;
    out.append(buffer, end);
}

// The bytes of a literal string: \\, ( and ) escaped and, with Convert, UTF-8 turned into
// Windows-1252 as AppendWinAnsi does. One pass, eight bytes at a time while none of them is
// a delimiter (a byte equal to one is a zero byte of the word xor'ed with it, which the
// usual bit trick finds) or, with Convert, has its high bit set; the bytes between the
// places that need work go across in one piece. A character converted from more than one
// byte (or the "?" of one the code page lacks, or of a byte that is not UTF-8) is never a
// delimiter, so escaping before or after converting is the same.
template <bool Convert>
void AppendLiteral(std::string& out, std::string_view text)
{
    constexpr std::uint64_t Ones = 0x0101010101010101u, Highs = 0x8080808080808080u;
    const auto hasZero = [](std::uint64_t v) { return ((v - Ones) & ~v & Highs) != 0; };
    const auto plain = [&](std::size_t at) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        return (!Convert || (word & Highs) == 0) && !hasZero(word ^ (Ones * '\\')) &&
               !hasZero(word ^ (Ones * '(')) && !hasZero(word ^ (Ones * ')'));
    };
    std::size_t from = 0, at = 0;
    while (at < text.size()) {
        while (at + 8 <= text.size() && plain(at))
            at += 8;
        // The last bytes of a text of eight or more are looked at as the word that ends it.
        if (at + 8 > text.size() && text.size() >= 8 && plain(text.size() - 8))
            break;
        for (const std::size_t end = std::min(at + 8, text.size()); at < end;) {
            const char c = text[at];
            const bool kept = !Convert || static_cast<unsigned char>(c) < 0x80;
            if (kept && c != '\\' && c != '(' && c != ')') {
                ++at;
                continue;
            }
            out.append(text.data() + from, at - from);
            if (kept) {
                out.push_back('\\');
                out.push_back(c);
                ++at;
            } else {
                out.push_back(NextWinAnsi(text, at));
            }
            from = at;
        }
    }
    out.append(text.data() + from, text.size() - from);
}

[[noreturn]] void WrongArgument(std::string_view pattern, char code, const char* needed)
{
    throw std::logic_error("clsPDFCreator::WriteFormatted: \"#" + std::string(1, code) +
                           "\" in \"" + std::string(pattern) + "\" needs " + needed);
}

} // namespace

void clsPDFCreator::AppendNumber(std::string& out, double value, int decimals)
{
    // Nearly every number of a page has three decimals and is small: scaled to whole units of
    // its last decimal it is exact to within 1e-7 of a unit below 1e9, so that away from a
    // tie the nearest whole number is the correctly rounded one, without a general
    // conversion. Ties and anything else take the general path.
    static constexpr std::int64_t Powers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
    if (decimals >= 0 && decimals <= 7) {
        const std::int64_t power = Powers[decimals];
        const double scaled = value * static_cast<double>(power);
        if (std::fabs(scaled) < 1e9) {
            // floor by a cast, exact in this range and without a call to the maths library.
            double below = static_cast<double>(static_cast<std::int64_t>(scaled));
            if (below > scaled)
                below -= 1;
            const double fraction = scaled - below;
            if (std::fabs(fraction - 0.5) > 1e-6) {
                const std::int64_t units =
                    static_cast<std::int64_t>(below) + (fraction > 0.5 ? 1 : 0);
                const auto size = static_cast<std::uint32_t>(units < 0 ? -units : units);
                // Below 1e9 every part fits 32 bits; the whole part and the decimals are
                // written backwards into one buffer, two digits at a time, appended once.
                std::uint32_t whole = size / static_cast<std::uint32_t>(power);
                std::uint32_t part = size % static_cast<std::uint32_t>(power);
                // Four bytes of room after the end: the decimals of a thousandth are copied
                // as four bytes whatever their length.
                char digits[28];
                char* const end = digits + 24;
                char* at = end;
                if (decimals == 3) {
                    const Thousandth& three = Thousandths[part];
                    at -= three.Length;
                    std::memcpy(at, three.Text.data(), 4);
                } else {
                    int kept = decimals;
                    for (; kept > 0 && part % 10 == 0; --kept)
                        part /= 10;
                    if (kept > 0) {
                        for (int i = 0; i < kept; ++i, part /= 10)
                            *--at = static_cast<char>('0' + part % 10);
                        *--at = '.';
                    }
                }
                for (; whole >= 100; whole /= 100) {
                    at -= 2;
                    std::memcpy(at, DigitPairs.data() + 2 * (whole % 100), 2);
                }
                if (whole >= 10) {
                    at -= 2;
                    std::memcpy(at, DigitPairs.data() + 2 * whole, 2);
                } else {
                    *--at = static_cast<char>('0' + whole);
                }
                if (units < 0)
                    *--at = '-';
                out.append(at, static_cast<std::size_t>(end - at));
                return;
            }
        }
    }
    // Enough for the longest fixed-notation double with its decimals.
    char buffer[400];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals)
            .ptr;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    if (text.find('.') != std::string_view::npos) {
        text.remove_suffix(text.size() - 1 - text.find_last_not_of('0'));
        if (text.back() == '.')
            text.remove_suffix(1);
    }
    if (text == "-0")
        text = "0";
    out.append(text);
}

std::string clsPDFCreator::FormatNumber(double value, int decimals)
{
    std::string text;
    AppendNumber(text, value, decimals);
    return text;
}

void clsPDFCreator::AppendEscaped(std::string& out, std::string_view text)
{
    AppendLiteral<false>(out, text);
}

void clsPDFCreator::AppendEscapedWinAnsi(std::string& out, std::string_view utf8)
{
    AppendLiteral<true>(out, utf8);
}

std::string clsPDFCreator::EscapeText(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size() + 8);
    AppendEscaped(escaped, text);
    return escaped;
}

// Plain ASCII stays a literal string, readable in the file. Anything else goes as UTF-16BE
// behind its byte order mark, the one form every reader decodes alike: the Windows-1252
// bytes of the page text would be read as PDFDocEncoding, which differs from it.
std::string clsPDFCreator::TextString(std::string_view utf8)
{
    const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return "(" + EscapeText(utf8) + ")";
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string hex = "<FEFF";
    const auto unit = [&](char32_t u) {
        for (const int shift : {12, 8, 4, 0})
            hex.push_back(Hex[(u >> shift) & 0xF]);
    };
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t code = 0;
        const std::size_t length =
            static_cast<unsigned char>(utf8[pos]) < 0x80 ? 1 : DecodeUtf8(utf8, pos, code);
        if (length == 1)
            code = static_cast<unsigned char>(utf8[pos]);
        // A byte that is not UTF-8 becomes the replacement character, as in the page text's "?".
        if (length == 0)
            code = 0xFFFD;
        if (code > 0xFFFF) {
            unit(0xD800 + ((code - 0x10000) >> 10));
            unit(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            unit(code);
        }
        pos += length == 0 ? 1 : length;
    }
    return hex + ">";
}

std::string clsPDFCreator::FormatDateText(std::time_t when)
{
    std::tm local{};
    std::tm utc{};
    localtime_r(&when, &local);
    gmtime_r(&when, &utc);
    std::string text = "D:" + std::to_string(local.tm_year + 1900);
    for (const int part :
         {local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec})
        AppendTwoDigits(text, part);
    const std::int64_t offsetMinutes = (AsUtcSeconds(local) - AsUtcSeconds(utc)) / 60;
    if (offsetMinutes == 0)
        return text + "Z";
    text.push_back(offsetMinutes < 0 ? '-' : '+');
    const auto minutes = static_cast<int>(offsetMinutes < 0 ? -offsetMinutes : offsetMinutes);
    AppendTwoDigits(text, minutes / 60);
    text.push_back('\'');
    AppendTwoDigits(text, minutes % 60);
    text.push_back('\'');
    return text;
}

void clsPDFCreator::WriteFormatted(std::string_view pattern, std::initializer_list<FormatArg> args)
{
    FormatLine(scratch_.Line, pattern, args);
    Output.WriteText(scratch_.Line);
}

void clsPDFCreator::FormatLine(std::string& line, std::string_view pattern,
                               std::initializer_list<FormatArg> args)
{
    line.clear();
    std::size_t from = 0;
    for (const FormatArg& arg : args) {
        const std::size_t mark = pattern.find('#', from);
        // A line with an argument left over would say something the caller did not mean.
        if (mark == std::string_view::npos)
            throw std::logic_error(
                "clsPDFCreator::WriteFormatted: more arguments than placeholders in \"" +
                std::string(pattern) + "\"");
        line.append(pattern.substr(from, mark - from));
        const char code = mark + 1 < pattern.size() ? pattern[mark + 1] : '\0';
        const bool isNumber = arg.ArgKind == FormatArg::Kind::Number;
        // The calls refuse such numbers from their callers; this keeps "inf" and "nan", which
        // no reader takes, out of the file whatever a computation gives.
        if (isNumber && !std::isfinite(arg.Number) && (code == 'i' || code == 's' || code == 'c'))
            WrongArgument(pattern, code, "a finite number");
        switch (code) {
        case 'i':
            if (!isNumber)
                WrongArgument(pattern, code, "a number");
            if (std::fabs(arg.Number) < 9.0e18)
                AppendWholeNumber(line, std::floor(arg.Number));
            else
                AppendNumber(line, std::floor(arg.Number), 0);
            break;
        case 's':
            if (!isNumber)
                WrongArgument(pattern, code, "a number");
            AppendNumber(line, arg.Number, 3);
            break;
        case 'c':
            if (!isNumber)
                WrongArgument(pattern, code, "a number");
            // A colour component is a fraction from 0 to 1, never more nor less.
            AppendNumber(line, std::clamp(arg.Number / 255.0, 0.0, 1.0), 3);
            break;
        case 't':
        case 'p': {
            // A text, the usual argument, goes straight into the line.
            if (arg.ArgKind == FormatArg::Kind::Text) {
                if (code == 'p')
                    AppendEscaped(line, arg.Text);
                else
                    line.append(arg.Text);
                break;
            }
            std::string text;
            switch (arg.ArgKind) {
            case FormatArg::Kind::Text:
                break;
            case FormatArg::Kind::Number:
                text = FormatNumber(arg.Number, 7);
                break;
            case FormatArg::Kind::Boolean:
                text = arg.Number != 0 ? "true" : "false";
                break;
            case FormatArg::Kind::Date:
                text = FormatDateText(arg.Date);
                break;
            }
            line.append(code == 'p' ? EscapeText(text) : text);
            break;
        }
        case 'd':
            if (arg.ArgKind != FormatArg::Kind::Date)
                WrongArgument(pattern, code, "a date");
            line.append(FormatDateText(arg.Date));
            break;
        case 'b':
            if (arg.ArgKind == FormatArg::Kind::Text || arg.ArgKind == FormatArg::Kind::Date)
                WrongArgument(pattern, code, "a boolean");
            line.append(arg.Number != 0 ? "true" : "false");
            break;
        case '#':
        case '\0':
            line.push_back('#');
            break;
        default:
            line.push_back('#');
            line.push_back(code);
            break;
        }
        from = code == '\0' ? pattern.size() : mark + 2;
    }
    line.append(pattern.substr(from));
    line.append("\r\n");
}

} // namespace orvanta::pdf
