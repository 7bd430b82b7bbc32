// Rhyme, the mark of the poem's verses: its tercets rhyme ABA BCB CDC ... YZY Z, so verse
// i rhymes with verse i + 2 whenever i is the first or second of its tercet. Prose and
// front matter do not, which is how a block of lines is told from the verses around it.
#pragma once

#include <cstdint>
#include <string_view>

namespace orvanta::core {

// The last two letters of a line, in lower case without accents (what rhymes in the
// poem's language), packed in one number; 0 when the line has fewer than two letters.
std::uint16_t ChiaveRima(std::string_view verso);

} // namespace orvanta::core
