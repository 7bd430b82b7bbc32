// Searching a word or phrase, ignoring case, in the verses of one canto (the reader) and in
// the whole-work list (the search view), hit after hit, through the shared search state.
#pragma once

#include "core/studio/piegatura.h"
#include "core/studio/stato.h"
#include "core/testo/testo_poema.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::core {

// The text in capitals, so that accented lower-case letters match their capitals. The poem
// is ISO 8859-1, so every letter of that set is mapped; other characters stay as they are.
std::string Maiuscole(std::string_view utf8);

// Looks for `testo` from the first verse, with the options (kept in the state for the
// next searches). A hit sets UltimaRiga and UltimaPosizione (1-based, in characters) and
// gives the verse's index; an empty text finds nothing.
std::optional<int> CercaPrimoCanto(StatoApplicazione& stato, const std::vector<std::string>& versi,
                                   std::string_view testo, OpzioniRicerca opzioni = {});

// Looks on from the last hit: the rest of its line first, then the following verses.
// No further hit sets UltimaPosizione to 0.
std::optional<int> CercaSuccessivoCanto(StatoApplicazione& stato,
                                        const std::vector<std::string>& versi);

// As CercaPrimoCanto over the whole-work list; the empty items passed on the way set
// RigaInizioCanto, which starts at -1 (canto 1 has no separator in front of it).
std::optional<int> CercaPrimoOpera(StatoApplicazione& stato, const std::vector<VoceOpera>& lista,
                                   std::string_view testo, OpzioniRicerca opzioni = {});

// As CercaSuccessivoCanto over the whole-work list, keeping RigaInizioCanto up to date.
std::optional<int> CercaSuccessivoOpera(StatoApplicazione& stato,
                                        const std::vector<VoceOpera>& lista);

// Every hit at once, as CercaPrimoOpera and then CercaSuccessivoOpera to the end would
// give them: the list index of each, once per occurrence. The state is left untouched.
std::vector<int> CercaTuttiOpera(const std::vector<VoceOpera>& lista, std::string_view testo,
                                 OpzioniRicerca opzioni = {});

} // namespace orvanta::core
