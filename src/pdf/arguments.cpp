// The checks a call makes of its arguments before it writes anything: numbers a PDF reader
// accepts, colours and patterns the document can resolve, and names a PDF can hold.
#include "pdf/clsPDFCreator.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace orvanta::pdf {

namespace {

// The largest magnitude a caller's number may have, in its own unit: every value written
// then stays a plain decimal number that any reader takes.
constexpr double LargestNumber = 32767;
// PDF readers take names of up to 127 bytes.
constexpr std::size_t LongestName = 127;
// Characters a name may hold only as "#" and two hexadecimal digits.
constexpr std::string_view NameDelimiters = " #()<>[]{}/%";

// The number as a caller would write it: "nan", "inf" or its shortest digits.
std::string Shortest(float value)
{
    char buffer[32];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

[[noreturn]] void Refuse(const char* call, const std::string& why)
{
    throw std::invalid_argument(std::string("clsPDFCreator::") + call + ": " + why);
}

} // namespace

void clsPDFCreator::RequireNumbers(const char* call,
                                   std::initializer_list<NamedNumber> numbers) const
{
    if (OwnCallDepth > 0)
        return;
    for (const NamedNumber& number : numbers) {
        if (std::isfinite(number.Value) && std::fabs(number.Value) <= LargestNumber)
            continue;
        Refuse(call, std::string(number.Name) + " is " + Shortest(number.Value) +
                         ", not a number between -32767 and 32767");
    }
}

void clsPDFCreator::RequirePositive(const char* call,
                                    std::initializer_list<NamedNumber> numbers) const
{
    if (OwnCallDepth > 0)
        return;
    RequireNumbers(call, numbers);
    for (const NamedNumber& number : numbers)
        if (!(number.Value > 0))
            Refuse(call,
                   std::string(number.Name) + " is " + Shortest(number.Value) + ", not above 0");
}

std::string clsPDFCreator::ShadingName(std::size_t number)
{
    return "SHAD_" + std::to_string(number) + "_ING";
}

namespace {
// The name is the prefix, one or more digits, and the suffix.
bool IsNumberedName(std::string_view Name, std::string_view prefix, std::string_view suffix)
{
    if (!Name.starts_with(prefix) || !Name.ends_with(suffix) ||
        Name.size() == prefix.size() + suffix.size())
        return false;
    const std::string_view digits =
        Name.substr(prefix.size(), Name.size() - prefix.size() - suffix.size());
    return digits.find_first_not_of("0123456789") == std::string_view::npos;
}
} // namespace

bool clsPDFCreator::IsShadingName(std::string_view Name)
{
    return IsNumberedName(Name, "SHAD_", "_ING");
}

bool clsPDFCreator::IsImageName(std::string_view Name)
{
    return IsNumberedName(Name, "_IMG_", "");
}

bool clsPDFCreator::IsDefinedPattern(std::string_view Name) const
{
    if (resources_.PatternNames.find(Name) != resources_.PatternNames.end())
        return true;
    for (std::size_t number = 1; number <= resources_.Shadings.size(); ++number)
        if (Name == ShadingName(number))
            return true;
    return false;
}

// An empty colour is always accepted: it leaves the colour as it is, or draws none.
void clsPDFCreator::RequireColor(const char* call, std::string_view Color,
                                 bool patternAllowed) const
{
    if (Color.empty())
        return;
    const std::string resolved = ResolveColor(Color);
    if (resolved.front() == '#' || (patternAllowed && IsDefinedPattern(resolved)))
        return;
    Refuse(call, "\"" + std::string(Color) +
                     "\" is not a colour (a name of the colour table, \"#rrggbb\" or \"%\" and a "
                     "grey percentage)" +
                     (patternAllowed ? " nor a pattern the document defines" : ""));
}

void clsPDFCreator::RequireName(const char* call, std::string_view Name)
{
    if (Name.empty())
        Refuse(call, "a name cannot be empty");
    if (Name.size() > LongestName)
        Refuse(call,
               "the name \"" + std::string(Name.substr(0, 20)) + "...\" is longer than 127 bytes");
    for (const char c : Name)
        if (c < ' ' || c > '~')
            Refuse(call, "the name \"" + std::string(Name) +
                             "\" holds a character outside printable ASCII");
}

std::string clsPDFCreator::PdfName(std::string_view Name)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string written;
    for (const char c : Name) {
        if (NameDelimiters.find(c) == std::string_view::npos) {
            written.push_back(c);
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        written += {'#', Digits[byte / 16], Digits[byte % 16]};
    }
    return written;
}

} // namespace orvanta::pdf
