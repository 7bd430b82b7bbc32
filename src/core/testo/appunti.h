// The text the reader's copy command puts on the clipboard, which the companion prints
// too: the verses, the reference line and the credit line with the year.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvanta::core {

// "Ostrana Orvanta - Inferno, Canto V": the whole canto.
std::string RigaRiferimento(std::string_view libro, int canto);

// The same for a selection from verse `primo` to verse `ultimo`: ", Verso 7" when they
// are one, else ", Versi 4 - 10"; `primo` 0 (nothing selected) names no verse.
std::string RigaRiferimento(std::string_view libro, int canto, int primo, int ultimo);

// Each verse followed by the line end, the line end twice, the reference line, the line
// end twice and the credits (the credit line and the year), with no line end after them.
std::string TestoAppunti(const std::vector<std::string>& versi, std::string_view riferimento,
                         std::string_view crediti, std::string_view fineRiga);

// The same with a second text beside the verses: its lines after the verses, parted from
// them as the reference is, and after the reference line the line that names the text
// ("Testo a fronte: …").
std::string TestoAppunti(const std::vector<std::string>& versi,
                         const std::vector<std::string>& righeFronte, std::string_view riferimento,
                         std::string_view rigaFronte, std::string_view crediti,
                         std::string_view fineRiga);

} // namespace orvanta::core
