// The texts a deployment may want to change (credit line, document properties, the
// author's links), with the program's defaults. They can be overridden, one "key = value"
// a line, in $XDG_CONFIG_HOME/orvanta/impostazioni.conf (by default ~/.config/...).
#pragma once

#include <string>

namespace orvanta::core {

struct Impostazioni {
    // Printed and copied followed by the current year.
    std::string rigaCrediti = "Ostrana Orvanta - Vorlano Belmurri - \xC2\xA9 ";
    // Document properties of every print.
    std::string creatore = "Ostrana Orvanta 4.0";
    std::string produttore = "Ostrana Orvanta PDF";
    // The splash window and the information view: a prefix and the years of the legal notice.
    std::string prefissoCreditiSplash = "Ostrana Orvanta - ";
    std::string prefissoCreditiInfo = "Copyright \xC2\xA9 ";
    std::string anniNotaLegale = "2004-2026";
    // The information view.
    std::string autore = "Un programma di lettura e studio per la Ostrana Orvanta";
    std::string email = "autore@example.org";
    std::string sito = "https://example.org/orvanta";
    std::string sitoSuggerimento = "Il sito di Ostrana Orvanta";
};

// Where the settings file is looked for.
std::string PercorsoImpostazioni();

// The defaults, with whatever the settings file overrides. Unknown keys and malformed
// lines are ignored; a missing or unreadable file gives the defaults.
Impostazioni LeggiImpostazioni();

} // namespace orvanta::core
