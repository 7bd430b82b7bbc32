// The state the views share: the current view and the search state. One object, owned
// by the application, handed to every view.
#pragma once

#include "core/studio/piegatura.h"

#include <cstdint>
#include <string>

namespace orvanta::core {

// The views of the main window, by the number each has always had (a 16-bit value): what the
// Print button prints depends on it.
enum class Vista : std::int16_t {
    Nessuna = 0,
    Lettore = 1,
    Ricerca = 2,
    Biografia = 3,
    Numeri = 4,
    Inferno = 5,
    Purgatorio = 6,
    Paradiso = 7,
    Informazioni = 8,
};

struct StatoApplicazione {
    Vista VistaCorrente = Vista::Nessuna;

    // Search state of the reader and of the whole-work search.
    std::string TestoCercato;
    int UltimaRiga = 0;
    int UltimaPosizione = 0;
    int RigaInizioCanto = 0;
    // The options of the last first search, which the next searches keep.
    OpzioniRicerca Opzioni;
};

} // namespace orvanta::core
