// The poem text file: reading one canto, the whole-work list of the search view and the
// whole-work table of the print, all by the same cut into cantos at the empty lines.
#pragma once

#include "core/sistema/memoria_popolata.h"
#include "core/testo/lettore_righe.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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

// Every line of a text in order (14,336 for the poem), as its bytes hold them (ISO 8859-1):
// views of the whole text in one block, which copies of the table share (or of the
// caller's bytes, for a reader of bytes in memory). One block and a view per line instead
// of a string per line: the whole-work print touches a third of the memory it did, and on
// a machine where each new page costs a fault, that is most of its time.
class TabellaRighe {
public:
    TabellaRighe() = default;
    explicit TabellaRighe(LettoreRighe& file);

    std::size_t size() const { return righe_.size(); }
    bool empty() const { return righe_.empty(); }
    std::string_view operator[](std::size_t i) const { return righe_[i]; }
    std::span<const std::string_view> Righe() const { return righe_; }

private:
    std::shared_ptr<char[]> testo_;
    std::vector<std::string_view, AllocatorePopolato<std::string_view>> righe_;
};

// The table of the file. No value when the file cannot be opened.
std::optional<TabellaRighe> TabellaOpera(const std::string& percorso);

// The cantos of that table, item 0 being canto 1: the lines after each empty line up to
// the next empty line or the end, at most 100 cantos; lines before the first empty line
// belong to none.
std::vector<std::span<const std::string_view>> CantiOpera(const TabellaRighe& RigheOpera);

} // namespace orvanta::core
