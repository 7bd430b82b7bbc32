// Helpers for tests that read a widget's drawing pixel by pixel.
#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QWidget>

namespace orvanta::test {

// How many pixels of the area have exactly the colour.
inline int ContaColore(const QImage& immagine, const QRect& area, const QColor& colore)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += immagine.pixelColor(x, y) == colore;
    return n;
}

// Gives the widget button colours that no drawing would produce by chance.
inline void TavolozzaPulsanti(QWidget& widget, const QColor& faccia, const QColor& luce,
                              const QColor& ombra, const QColor& testo)
{
    QPalette colori = widget.palette();
    colori.setColor(QPalette::Button, faccia);
    colori.setColor(QPalette::Light, luce);
    colori.setColor(QPalette::Dark, ombra);
    colori.setColor(QPalette::ButtonText, testo);
    widget.setPalette(colori);
}

} // namespace orvanta::test
