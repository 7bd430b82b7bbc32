// The concordance: every occurrence of a word or phrase in the poem, each as a line of
// keyword in context aligned on the word, and the counts per book.
#pragma once

#include "core/studio/grafico.h"
#include "core/studio/piegatura.h"
#include "core/studio/ricerca_opera.h"
#include "core/testo/cantiche.h"

#include <array>
#include <string>
#include <string_view>

namespace orvanta::core {

struct ConteggiConcordanza {
    std::array<int, 3> perLibro{};           // occurrences in Inferno, Purgatorio, Paradiso
    std::array<int, NumeroCanti> perCanto{}; // item 0 canto 1 of Inferno, 99 the last canto
    int totale = 0;
};

// Shows each occurrence of `cercato` (UTF-8) to `visita`, as the whole-work search finds
// them, and counts them by book.
ConteggiConcordanza Concordanza(LettoreRighe& file, std::string_view cercato,
                                OpzioniRicerca opzioni,
                                const std::function<void(const Occorrenza&)>& visita);

// Appends one occurrence as a line of at most `colonne` characters (UTF-8, no line end):
// the short reference ("Inf. 1 3") in a column of its own, then the verse with the hit
// always at the same column, its left and right context cut, where they must, with "…"
// on the cut side.
void RigaConcordanza(std::string& uscita, const Occorrenza& occorrenza, int colonne = 100);

// The occurrences of `cercato` (UTF-8) per canto as a chart: a bar a canto, a group a book
// named with its count, every fifth canto numbered, a scale at the left.
Grafico GraficoDistribuzione(std::string_view cercato,
                             const std::array<int, NumeroCanti>& perCanto);

} // namespace orvanta::core
