// The second text the reader sets beside the poem ("Testo a fronte"): read from the store
// once when chosen, then each canto's rows of the column, with the readings of another
// Italian edition where its words differ from the poem's.
#pragma once

#include "core/fronte/archivio_fronte.h"
#include "views/colonna_fronte.h"

#include <string>
#include <vector>

namespace orvanta::print::Stampe {
struct AFronte;
}

namespace orvanta::views {

class TestoFronteViste {
public:
    // Throws core::ErroreImportazione when the store has no such text or cannot read it.
    explicit TestoFronteViste(const std::string& nome);

    const std::string& Nome() const { return testo_.nome; }
    // "Nome (en)": how the column and the copied text name it.
    std::string Titolo() const;
    // "Testo a fronte: Nome (en)": the line that names it in the copied text and over its
    // column.
    std::string Intestazione() const;

    // The rows of the column beside canto `g` (1 to 100) whose verses are `versi`.
    std::vector<RigaFronte> Righe(int g, const std::vector<std::string>& versi) const;

    // The lines of canto `g` beside its verses `primo` to `ultimo` (from 0) of `versi`: the
    // whole blocks that hold them, so that no line is cut from its verses.
    std::vector<std::string> RigheDeiVersi(int g, int versi, int primo, int ultimo) const;

    // What the canto print takes of it beside canto `g`.
    print::Stampe::AFronte DelCanto(int g) const;

private:
    // Canto `g` (1 to 100); an empty one for a text that lacks it.
    const core::CantoAFronte& Canto(int g) const;

    core::TestoAFronte testo_;
    // An Italian edition: its verses compared with the poem's word by word.
    bool edizione_ = false;
};

} // namespace orvanta::views
