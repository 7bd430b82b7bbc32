// The word forms of the poem by frequency. A word is a run of letters in small letters,
// accents kept; an apostrophe ends the word it follows and belongs to it ("ch'i'" is
// "ch'" and "i'"), unless it closes a quotation that an apostrophe opened ('vado' is
// "vado").
#pragma once

#include "core/testo/lettore_righe.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::core {

struct FormaFrequente {
    std::string_view forma; // ISO 8859-1, in the table that made it
    std::array<int, 3> perLibro{};
    int totale = 0;
};

// The word forms of cantos 1 to 100 of a text, counted as it is read: the most frequent
// first, forms of equal frequency in the order of their letters' codes. Its forms are
// views into the table itself, so that it is neither copied nor moved.
class Frequenze {
public:
    explicit Frequenze(LettoreRighe& file);
    Frequenze(const Frequenze&) = delete;
    Frequenze& operator=(const Frequenze&) = delete;

    const std::vector<FormaFrequente>& Forme() const { return forme_; }
    long Parole() const { return parole_; } // every word counted

private:
    std::string testi_; // the forms one after another
    std::vector<FormaFrequente> forme_;
    long parole_ = 0;
};

} // namespace orvanta::core
