// The Print command of each view: the pictures it needs, its question, the file-in-use
// test, the print job and the hand-over of the file to the desktop's PDF viewer.
#pragma once

#include <QString>

#include "core/studio/stato.h"

#include <functional>

class QWidget;

namespace orvanta::core {
struct Impostazioni;
}

namespace orvanta::views {

// Shows a finished PDF file without waiting for the viewer; calls `nonAperto`, at once or
// later, when no program could open it.
using Visualizzatore =
    std::function<void(const QString& percorso, std::function<void()> nonAperto)>;

// Puts another hand-over in place (tests record the file instead of opening a viewer);
// an empty one restores the desktop's opener, xdg-open from the PATH.
void ImpostaVisualizzatore(Visualizzatore visualizzatore);

// Runs the Print command of the view `vistaCorrente`, whose widget is `vista`; no view
// (Vista::Nessuna) does nothing. A failed job is reported and launches nothing. When no
// program opens the print, a message names its file and offers to save a copy, since the
// file is deleted at "Esci". Gives back the file written, empty when none was.
QString ComandoStampa(core::Vista vistaCorrente, QWidget* vista,
                      const core::Impostazioni& impostazioni);

} // namespace orvanta::views
