// The readings where two Italian editions differ: a word-level comparison of a verse with
// the line beside it, and of a canto whose lines stand beside its verses one to one.
#pragma once

#include "core/fronte/archivio_fronte.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanta::core {

// With `ignoraGrafia`, case, punctuation and the blanks after an apostrophe do not count:
// "Tant'è" and "tant' è" are one reading.
struct OpzioniVarianti {
    bool ignoraGrafia = false;
};

// A run of words read differently: where it starts among the poem's words (0-based), and
// the words of each side as written (one side is empty for words only the other has).
struct TrattoVariante {
    int parola;
    std::string poema;
    std::string altra;
    bool operator==(const TrattoVariante&) const = default;
};

// The runs where the words of two readings of a verse differ (a longest common
// subsequence of words), in order; none for the same reading.
std::vector<TrattoVariante> ConfrontaVerso(std::string_view poema, std::string_view altra,
                                           OpzioniVarianti opzioni = {});

struct VarianteVerso {
    int verso; // 0-based
    std::vector<TrattoVariante> tratti;
};

// The verses of a canto whose readings differ. Only a canto set line beside line
// (AllineaCanto) has readings verse by verse: for any other `rigaPerRiga` is false and
// the list empty.
struct VariantiCanto {
    bool rigaPerRiga = false;
    std::vector<VarianteVerso> versi;
};
VariantiCanto ConfrontaCanto(const std::vector<std::string>& versiPoema, const CantoAFronte& altra,
                             OpzioniVarianti opzioni = {});

} // namespace orvanta::core
