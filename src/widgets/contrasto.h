// Text colours and pictures that stay readable on what they are drawn on, whatever the
// desktop's theme: the contrast ratio of two colours, the text colour to use on a given
// face, and a picture drawn for a light face recoloured for a dark one.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>

class QWidget;

namespace orvanta::widgets {

// The least contrast a text keeps with the colour behind it.
inline constexpr double ContrastoMinimo = 4.5;
// The least contrast the lines of a picture keep with the face it is drawn on.
inline constexpr double ContrastoDisegni = 3.0;

// The ratio of the relative luminances of the two colours, lighter over darker, each plus
// 0.05: from 1 (the same) to 21 (black and white).
double RapportoContrasto(const QColor& a, const QColor& b);

// `testo` itself when it reads on `sfondo` (a contrast of at least `minimo`); otherwise the
// same hue and saturation made darker or lighter, away from the face, just until it does.
QColor LeggibileSu(const QColor& testo, const QColor& sfondo, double minimo = ContrastoMinimo);

// A picture drawn for a light face, for `faccia`: on a dark face every colour's lightness
// is mirrored (dark lines become light, the light grey around them dark, so that smoothed
// edges keep their blend), and every line that stood out from `disegnatoSu` by at least
// ContrastoDisegni stands out from `faccia` as much; the colours `intatti` are left as they
// are, and no other colour becomes one of them. On a light face the picture is returned as
// it is.
QImage RicoloraPerFaccia(const QImage& immagine, const QColor& disegnatoSu, const QColor& faccia,
                         const QList<QRgb>& intatti);

// Black or white, whichever reads better on a coloured face.
QColor NeroOBianco(const QColor& sfondo);

// Gives the window the palette's button face, and the button text as its text, so that the
// labels on it read in a light theme and in a dark one alike.
void FacciaPulsante(QWidget& finestra);

} // namespace orvanta::widgets
