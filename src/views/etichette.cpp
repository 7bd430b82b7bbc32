// Labels placed in twips.
#include "views/etichette.h"

#include <QLabel>

#include "widgets/schermo.h"

namespace orvanta::views {

// The label is created as a child of `genitore`, so the parent owns and deletes it. Its rectangle
// is turned from twips into pixels by widgets::RettangoloTwips.
QLabel* Etichetta(QWidget* genitore, const QString& testo, const QFont& font, int sinistra,
                  int alto, int larghezza, int altezza, const QColor& colore)
{
    auto* etichetta = new QLabel(testo, genitore);
    etichetta->setFont(font);
    // Only WindowText is replaced, on a copy of the label's own palette, so every other role stays
    // as inherited.
    if (colore.isValid()) {
        QPalette tavolozza = etichetta->palette();
        tavolozza.setColor(QPalette::WindowText, colore);
        etichetta->setPalette(tavolozza);
    }
    etichetta->setGeometry(widgets::RettangoloTwips(sinistra, alto, larghezza, altezza));
    return etichetta;
}

} // namespace orvanta::views
