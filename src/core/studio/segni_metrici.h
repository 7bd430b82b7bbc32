// A verse as a reader of its metre sees it: its syllables parted by a light mark, its
// joins and splits marked, its stressed syllables set apart. The reader's list and the
// canto print draw the same pieces, each in its own way.
#pragma once

#include "core/metrica/metrica.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::core {

enum class Tratto : std::uint8_t {
    Testo,     // the verse's own letters and signs
    Accentata, // the letters of a stressed syllable
    Divisione, // the light mark between two syllables of a word: "·"
    Giunzione, // two vowels read as one syllable (sinalefe, sineresi): "‿"
    Dialefe,   // two vowels of two words kept apart: "|"
};

struct PezzoMetrico {
    std::string testo; // UTF-8
    Tratto tratto = Tratto::Testo;
    int sillaba = -1; // the metrical position from 0, or -1 for a mark or a word's tail
};

// The verse (ISO 8859-1) in pieces, in its order; joined, their text is the verse in UTF-8
// with the marks put in (a dieresis the text does not write is set over its vowel).
std::vector<PezzoMetrico> SegniMetrici(std::string_view verso, const Scansione& scansione);

// "11 sillabe, a minore (4-8-10)", and ", irregolare" after a verse with no regular reading.
std::string DescrizioneMetrica(const Scansione& scansione);

} // namespace orvanta::core
