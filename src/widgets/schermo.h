// Screen helpers shared by the windows: twips (the unit the layouts are drawn in) as
// pixels, the layouts' fonts on this desktop, and the program's pictures.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QRect>

namespace orvanta::widgets {

// Logical pixels for a length in twips (1/1,440 inch at 96 dpi: 15 twips a pixel).
constexpr int Px(int twips)
{
    return (twips + 7) / 15;
}

inline QRect RettangoloTwips(int sinistra, int alto, int larghezza, int altezza)
{
    return {Px(sinistra), Px(alto), Px(larghezza), Px(altezza)};
}

// The sans-serif family every view's texts are set in, at the given size and weight.
QFont FontSans(double punti, bool grassetto = false);

// The desktop's serif family (fontconfig's "serif"), for reading at length.
QFont FontSerif(double punti);

// A picture from the program's resources (103 to 105), empty when it is missing.
QPixmap ImmagineRisorsa(int id);

// The picture shown at `logica` (logical pixels, its proportions kept inside them) on a
// screen of `rapporto` device pixels to the pixel: scaled smoothly, once, straight to the
// device pixels it covers, so that a dense screen shows it soft rather than pixel-doubled.
// An invalid `logica` is the picture's own size; at a ratio of 1 and the picture's own size
// it is the picture untouched.
QPixmap ImmagineNitida(const QPixmap& immagine, qreal rapporto, QSize logica = QSize());

} // namespace orvanta::widgets
