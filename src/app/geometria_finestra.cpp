// A remembered window put back on a screen.
#include "app/geometria_finestra.h"

#include <algorithm>
#include <cstdlib>

namespace orvanta::app {

namespace {

// How far a point lies outside a rectangle, along each axis added up (0 inside it).
int Distanza(const QRect& rettangolo, const QPoint& punto)
{
    // Clamping the point into the rectangle gives the nearest point inside it, and the distance is
    // the sum of the two gaps to that point. For example, a rectangle with left 0 and right 99 and
    // the point (110, 5) clamp x to 99, so the distance is 11.
    const int x = std::clamp(punto.x(), rettangolo.left(), rettangolo.right());
    const int y = std::clamp(punto.y(), rettangolo.top(), rettangolo.bottom());
    return std::abs(punto.x() - x) + std::abs(punto.y() - y);
}

} // namespace

QRect SulloSchermo(const QRect& voluta, const QSize& minima, const QList<QRect>& schermi)
{
    if (schermi.isEmpty())
        return voluta;
    const QPoint centro = voluta.center();
    // A centre on a screen scores 0. Among equal distances min_element keeps the first, so a
    // centre inside two overlapping screens picks the earlier one in the list.
    const QRect schermo = *std::min_element(schermi.begin(), schermi.end(),
                                            [&centro](const QRect& a, const QRect& b) {
                                                return Distanza(a, centro) < Distanza(b, centro);
                                            });
    // The size is first capped by the screen and then raised to `minima`, so `minima` wins when
    // the screen is smaller than it.
    const int larghezza = std::max(minima.width(), std::min(voluta.width(), schermo.width()));
    const int altezza = std::max(minima.height(), std::min(voluta.height(), schermo.height()));
    // right() + 1 is one past the last column, so the far edge lands flush. For example, on a
    // screen spanning 0 to 1919, a window 800 wide at x 1500 becomes min(1500, 1120) = 1120. A
    // window wider than the screen goes to its left edge.
    const int x = std::max(schermo.left(), std::min(voluta.x(), schermo.right() + 1 - larghezza));
    const int y = std::max(schermo.top(), std::min(voluta.y(), schermo.bottom() + 1 - altezza));
    return {x, y, larghezza, altezza};
}

} // namespace orvanta::app
