// The whole-work search over the poem's bytes: the text is read in runs of whole lines,
// each run folded at once by the table of piegatura.h and searched as one string; lines
// are only counted, up to each hit, so that the hits come in the same order and with the
// same places as the search view's first and next searches. Nothing is decoded: only the
// lines shown need converting.
#pragma once

#include "lettore_righe.h"
#include "piegatura.h"
#include "righe_opera.h"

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

// Folds a run of the text for the search into `piegato` (as long): each byte to its key
// (Piegatura), and every CR to an LF, so that one byte finds each line end. The plain fold
// is worked out rather than looked up, in steps the compiler takes for many bytes at once,
// since the search folds the whole text.
void PiegaPerRicerca(std::string_view blocco, char* piegato, bool senzaAccenti);

// Shows every hit of the UTF-8 text `cercato` in the text `file` reads to `visita`, in
// order; hits in one line do not overlap. Nothing for an empty text, one that holds a
// line end, or one that no character of the poem can match. Returns the number of hits.
int CercaOccorrenze(LettoreRighe& file, std::string_view cercato, OpzioniRicerca opzioni,
                    const std::function<void(const Occorrenza&)>& visita);

} // namespace orvanta::core
