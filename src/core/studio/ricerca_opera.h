// The whole-work search over the poem's bytes: the text is read in runs of whole lines and
// searched as it is, each place compared by the fold of piegatura.h; lines are only
// counted, up to each hit, so that the hits come in the same order and with the same
// places as the search view's first and next searches. Nothing is decoded: only the lines
// shown need converting.
#pragma once

#include "core/studio/piegatura.h"
#include "core/testo/lettore_righe.h"
#include "core/testo/righe_opera.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace orvanta::core {

// One hit: its line's place in the whole-work list, the line (ISO 8859-1, valid only
// while the hit is being looked at) and the place of the hit in it, in bytes, which are
// characters.
struct Occorrenza {
    RigaOpera riga;
    std::string_view testo;
    std::uint32_t posizione; // from 0
    std::uint32_t lunghezza;
};

// Shows every hit of the UTF-8 text `cercato` in the text `file` reads to `visita`, in
// order; hits in one line do not overlap. Nothing for an empty text, one that holds a
// line end, or one that no character of the poem can match. Returns the number of hits.
int CercaOccorrenze(LettoreRighe& file, std::string_view cercato, OpzioniRicerca opzioni,
                    const std::function<void(const Occorrenza&)>& visita);

} // namespace orvanta::core
