// The writer's own texts: its release, its author, the tool that builds the host program
// and its credit line. The header and the metadata packet always carry these.
#pragma once

#include <string_view>

namespace orvanta::pdf {

inline constexpr std::string_view WriterVersion = "1.0.0";
inline constexpr std::string_view DefaultAuthor = "Ostrana Orvanta";
inline constexpr std::string_view DefaultCreator = "GNU C++ (C++20)";
inline constexpr std::string_view CreditLine = "Orvanta PDF writer";

} // namespace orvanta::pdf
