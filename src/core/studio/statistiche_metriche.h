// The metre of the poem counted per book: how many verses of each type and ending, how many
// of each figure, which patterns of stresses; and those counts as the charts the program
// and the companion draw.
#pragma once

#include "core/metrica/metrica.h"
#include "core/studio/grafico.h"
#include "core/testo/lettore_righe.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace orvanta::core {

struct ContiMetrici {
    int versi = 0;
    int irregolari = 0;
    // The regular verses by type (TipoVerso) and ending (Uscita), and by their stresses.
    std::array<int, 3> tipi{};
    std::array<int, 3> uscite{};
    std::map<std::string, int> schemi;
    // Every verse's figures, by Figura.
    std::array<int, 4> figure{};
};

// Inferno, Purgatorio, Paradiso.
using StatisticheMetriche = std::array<ContiMetrici, 3>;

// Scans every verse of the cantos of the text and counts it in its book.
StatisticheMetriche ContaMetrica(LettoreRighe& file);

// The types, endings and figures in the order they are listed and drawn.
inline constexpr std::array<TipoVerso, 2> TipiElencati{TipoVerso::AMaiore, TipoVerso::AMinore};
inline constexpr std::array<Uscita, 3> UsciteElencate{Uscita::Piana, Uscita::Tronca,
                                                      Uscita::Sdrucciola};
inline constexpr std::array<Figura, 4> FigureElencate{Figura::Sinalefe, Figura::Dialefe,
                                                      Figura::Dieresi, Figura::Sineresi};

// A book's patterns of stresses, the most frequent first (ties in the patterns' order).
std::vector<std::pair<std::string, int>> SchemiOrdinati(const ContiMetrici& conti);

// How many patterns the chart of stresses shows one by one: the rest go together.
inline constexpr std::size_t SchemiNelGrafico = 6;

// Four charts, each a group a category with a bar a book: the types (with the irregular
// verses), the endings, the figures, and the patterns most frequent in the whole poem
// with the others together.
std::vector<Grafico> GraficiMetrica(const StatisticheMetriche& statistiche);

} // namespace orvanta::core
