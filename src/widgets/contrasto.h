// Text colours that stay readable on what they are drawn on, whatever the desktop's theme:
// the contrast ratio of two colours, and the text colour to use on a given face.
#pragma once

#include <QColor>

class QWidget;

namespace orvanta::widgets {

// The least contrast a text keeps with the colour behind it.
inline constexpr double ContrastoMinimo = 4.5;

// The ratio of the relative luminances of the two colours, lighter over darker, each plus
// 0.05: from 1 (the same) to 21 (black and white).
double RapportoContrasto(const QColor& a, const QColor& b);

// `testo` itself when it reads on `sfondo`; otherwise the same hue and saturation made
// darker or lighter, away from the face, just until it does.
QColor LeggibileSu(const QColor& testo, const QColor& sfondo);

// Black or white, whichever reads better on a coloured face.
QColor NeroOBianco(const QColor& sfondo);

// Gives the window the palette's button face, and the button text as its text, so that the
// labels on it read in a light theme and in a dark one alike.
void FacciaPulsante(QWidget& finestra);

} // namespace orvanta::widgets
