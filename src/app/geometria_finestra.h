// Where a window remembered from the last run may come back: whole on a screen that is
// there now, however the screens or the settings file have changed since.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace orvanta::app {

// The rectangle nearest to `voluta` that lies on one of `schermi` (their available areas):
// on the screen under its centre, or else the one nearest to it; no smaller than `minima`,
// no larger than that screen unless `minima` is; moved in as little as it takes. With no
// screen at all `voluta` comes back as it is.
QRect SulloSchermo(const QRect& voluta, const QSize& minima, const QList<QRect>& schermi);

} // namespace orvanta::app
