// Labels at fixed positions: a text in a given font and colour at a rectangle in twips,
// the unit the layouts are drawn in.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace orvanta::views {

// A label at (sinistra, alto, larghezza, altezza) twips of its parent.
QLabel* Etichetta(QWidget* genitore, const QString& testo, const QFont& font, int sinistra,
                  int alto, int larghezza, int altezza, const QColor& colore = Qt::black);

} // namespace orvanta::views
