// The poem text file: reading one canto, the whole-work list of the search view and the
// whole-work table of the print, all by the same cut into cantos at the empty lines.
#pragma once

#include "lettore_righe.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvanta::core {

// Verses of canto g (item 0 is verse 1): the lines strictly between the g-th empty line
// of the file and the next one. Empty list when there is no such canto; no value when
// the file cannot be opened.
std::optional<std::vector<std::string>> LeggiCanto(const std::string& percorso, int g);
// The same from a reader of the text (the text in use read where it lies, testo_in_uso.h).
std::vector<std::string> LeggiCanto(LettoreRighe& file, int g);

// One item of the whole-work list: a line and the global index it is tagged with.
struct VoceOpera {
    std::string testo;
    int canto;
};

// Every line after the first, each verse tagged with its canto and each empty line with
// the canto it opens (14,335 items for the poem). No value when the file cannot be opened.
std::optional<std::vector<VoceOpera>> ListaOpera(const std::string& percorso);

// Verse number of item i of the whole-work list: its distance from the separator that
// opens its canto, or i + 1 in canto 1, which has no separator.
int NumeroVersoOpera(const std::vector<VoceOpera>& lista, std::size_t i);

// Every line of the file in order (14,336 for the poem). No value when the file cannot
// be opened.
std::optional<std::vector<std::string>> TabellaOpera(const std::string& percorso);
std::vector<std::string> TabellaOpera(LettoreRighe& file);

// The cantos of that table, item 0 being canto 1: the lines after each empty line up to
// the next empty line or the end, at most 100 cantos; lines before the first empty line
// belong to none.
std::vector<std::span<const std::string>> CantiOpera(const std::vector<std::string>& RigheOpera);

} // namespace orvanta::core
