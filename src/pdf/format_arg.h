// One argument of the line formatter: a number, a text, a boolean or a date, kept as the
// caller gave it so that each placeholder code can convert it its own way.
#pragma once

#include <concepts>
#include <ctime>
#include <string>
#include <string_view>

namespace orvanta::pdf {

// A moment to be written with the "#d" code, in local time with its offset from UTC.
struct FormatDate {
    std::time_t When;
};

class FormatArg {
public:
    enum class Kind { Number, Text, Boolean, Date };

    template <typename T>
    requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>) FormatArg(T value)
        : ArgKind(Kind::Number), Number(static_cast<double>(value))
    {
    }
    FormatArg(bool value) : ArgKind(Kind::Boolean), Number(value ? 1.0 : 0.0) {}
    FormatArg(std::string_view value) : ArgKind(Kind::Text), Text(value) {}
    FormatArg(const char* value) : ArgKind(Kind::Text), Text(value) {}
    FormatArg(const std::string& value) : ArgKind(Kind::Text), Text(value) {}
    FormatArg(FormatDate value) : ArgKind(Kind::Date), Date(value.When) {}

    Kind ArgKind;
    double Number = 0;
    std::string_view Text;
    std::time_t Date = 0;
};

} // namespace orvanta::pdf
