// The two check boxes of the forgiving search, "Ignora accenti" and "Parola intera", which
// the reader's search in the canto and the whole-work search both carry.
#pragma once

#include "core/studio/piegatura.h"

class QBoxLayout;
class QCheckBox;
class QWidget;

namespace orvanta::views {

struct CaselleOpzioni {
    QCheckBox* ignoraAccenti;
    QCheckBox* parolaIntera;

    // What the boxes ask for now.
    core::OpzioniRicerca Opzioni() const;
};

// Makes the two boxes, both off (the plain search), side by side in a row added to `colonna`.
CaselleOpzioni AggiungiCaselleOpzioni(QWidget* genitore, QBoxLayout* colonna);

} // namespace orvanta::views
