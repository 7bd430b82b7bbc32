// Searching a word or phrase, ignoring case, in the verses of one canto (the reader) and in
// the whole-work list (the search view), hit after hit, through the shared search state.
#pragma once

#include "stato.h"
#include "testo_poema.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::core {

// The text in capitals, so that accented lower-case letters match their capitals. The poem
// is ISO 8859-1, so every letter of that set is mapped; other characters stay as they are.
std::string Maiuscole(std::string_view utf8);

// Looks for `testo` from the first verse. A hit sets UltimaRiga and UltimaPosizione
// (1-based, in characters) and gives the verse's index; an empty text finds nothing.
std::optional<int> CercaPrimoCanto(StatoApplicazione& stato, const std::vector<std::string>& versi,
                                   std::string_view testo);

// Looks on from the last hit: the rest of its line first, then the following verses.
// No further hit sets UltimaPosizione to 0.
std::optional<int> CercaSuccessivoCanto(StatoApplicazione& stato,
                                        const std::vector<std::string>& versi);

// As CercaPrimoCanto over the whole-work list; the empty items passed on the way set
// RigaInizioCanto, which starts at -1 (canto 1 has no separator in front of it).
std::optional<int> CercaPrimoOpera(StatoApplicazione& stato, const std::vector<VoceOpera>& lista,
                                   std::string_view testo);

// As CercaSuccessivoCanto over the whole-work list, keeping RigaInizioCanto up to date.
std::optional<int> CercaSuccessivoOpera(StatoApplicazione& stato,
                                        const std::vector<VoceOpera>& lista);

} // namespace orvanta::core
