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

// Shows a finished PDF file without waiting for the viewer.
using Visualizzatore = std::function<void(const QString& percorso)>;

// Puts another hand-over in place (tests record the file instead of opening a viewer);
// an empty one restores the desktop's viewer.
void ImpostaVisualizzatore(Visualizzatore visualizzatore);

// Runs the Print command of the view `vistaCorrente`, whose widget is `vista`; no view
// (Vista::Nessuna) does nothing. A failed job is reported and launches nothing.
void ComandoStampa(core::Vista vistaCorrente, QWidget* vista,
                   const core::Impostazioni& impostazioni);

} // namespace orvanta::views
