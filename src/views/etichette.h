// Labels at fixed positions: a text in a given font (and colour) at a rectangle in twips,
// the unit the layouts are drawn in.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace orvanta::views {

// A label at (sinistra, alto, larghezza, altezza) twips of its parent. Without a colour
// its text follows the palette's, so that it reads on the face of any desktop theme; a
// colour is for a text that means something by it, or that stands on a face of its own.
QLabel* Etichetta(QWidget* genitore, const QString& testo, const QFont& font, int sinistra,
                  int alto, int larghezza, int altezza, const QColor& colore = {});

} // namespace orvanta::views
