// The state the views share: the current view and the search state. One object, owned
// by the application, handed to every view.
#pragma once

#include "core/studio/piegatura.h"

#include <string>

namespace orvanta::core {

struct StatoApplicazione {
    // 0 none, 1 reader, 2 search, 3 biography, 4 numbers, 5 to 7 structures, 8 information.
    int VistaCorrente = 0;

    // Search state of the reader and of the whole-work search.
    std::string TestoCercato;
    int UltimaRiga = 0;
    int UltimaPosizione = 0;
    int RigaInizioCanto = 0;
    // The options of the last first search, which the next searches keep.
    OpzioniRicerca Opzioni;
};

} // namespace orvanta::core
