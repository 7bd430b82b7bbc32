// The custom resources compiled into the program and their extraction to the temporary
// folder, where every view and print job reads them by name.
#pragma once

#include <span>
#include <string>

namespace orvanta::core {

// Resource ids.
inline constexpr int RisorsaPoema = 101;
inline constexpr int RisorsaBiografia = 102;
inline constexpr int RisorsaRitratto = 103; // vorlano.gif
inline constexpr int RisorsaCurva = 104;
inline constexpr int RisorsaFregio = 105;

// The embedded bytes of a resource; empty when the program carries no such resource.
std::span<const unsigned char> DatiRisorsa(int id);

// The user's own files of the program: $XDG_DATA_HOME/orvanta/ (by default
// ~/.local/share/orvanta/), with the trailing "/".
std::string CartellaDatiUtente();

// Where a poem text installed by the user lives: $XDG_DATA_HOME/orvanta/orvanta.plq
// (by default ~/.local/share/orvanta/orvanta.plq).
std::string PercorsoTestoUtente();

// Writes resource `id` to CartellaTemp() + nome, replacing any earlier file with exactly
// its bytes. For the poem, a text installed by the user takes the place of the built-in
// one. A regular file there that already holds exactly those bytes is kept as it is (and
// remembered as this run's, like a file written): neither rewritten nor flushed again.
// Every failure is swallowed; the result says whether the file is there with those bytes.
bool EstraiRisorsa(const std::string& nome, int id);

} // namespace orvanta::core
