// Contrast of colours, measured as relative luminance, and pictures recoloured by it.
#include "widgets/contrasto.h"

#include <QHash>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace orvanta::widgets {

namespace {

// The sRGB component as light intensity.
double Lineare(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminanza(const QColor& colore)
{
    const QColor rgb = colore.toRgb();
    return 0.2126 * Lineare(rgb.redF()) + 0.7152 * Lineare(rgb.greenF()) +
           0.0722 * Lineare(rgb.blueF());
}

// The colour one step lighter in every channel, or one step darker when a channel is
// already at its lightest.
QRgb UnPassoAccanto(QRgb colore)
{
    const int passo = std::max({qRed(colore), qGreen(colore), qBlue(colore)}) < 255 ? 1 : -1;
    return qRgb(std::max(0, qRed(colore) + passo), std::max(0, qGreen(colore) + passo),
                std::max(0, qBlue(colore) + passo));
}

} // namespace

double RapportoContrasto(const QColor& a, const QColor& b)
{
    const double la = Luminanza(a);
    const double lb = Luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor LeggibileSu(const QColor& testo, const QColor& sfondo, double minimo)
{
    if (RapportoContrasto(testo, sfondo) >= minimo)
        return testo;
    const QColor hsl = testo.toHsl();
    const bool scurire =
        RapportoContrasto(Qt::black, sfondo) >= RapportoContrasto(Qt::white, sfondo);
    for (int passo = 1; passo <= 100; ++passo) {
        const double luce = scurire ? hsl.lightnessF() * (1 - passo / 100.0)
                                    : hsl.lightnessF() + (1 - hsl.lightnessF()) * passo / 100.0;
        // Measured as it will be drawn, eight bits a channel: rounded, a colour just over
        // the bound can fall under it.
        const QColor prova(QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), luce).rgb());
        if (RapportoContrasto(prova, sfondo) >= minimo)
            return prova;
    }
    return NeroOBianco(sfondo);
}

QImage RicoloraPerFaccia(const QImage& immagine, const QColor& disegnatoSu, const QColor& faccia,
                         const QList<QRgb>& intatti)
{
    if (NeroOBianco(faccia) == QColor(Qt::black))
        return immagine;
    QImage risultato = immagine.convertToFormat(QImage::Format_RGB32);
    // A picture has few colours: each is worked out once.
    QHash<QRgb, QRgb> fatti;
    for (const QRgb colore : intatti)
        fatti.insert(colore, colore);
    for (int y = 0; y < risultato.height(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(risultato.scanLine(y));
        for (int x = 0; x < risultato.width(); ++x) {
            const QRgb originale = riga[x];
            const auto trovato = fatti.constFind(originale);
            if (trovato != fatti.constEnd()) {
                riga[x] = *trovato;
                continue;
            }
            const QColor colore = QColor::fromRgb(originale);
            const QColor hsl = colore.toHsl();
            QColor specchio(
                QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), 1 - hsl.lightnessF()).rgb());
            if (RapportoContrasto(colore, disegnatoSu) >= ContrastoDisegni)
                specchio = LeggibileSu(specchio, faccia, ContrastoDisegni);
            QRgb nuovo = specchio.rgb();
            // A colour left as it is stays one only where the picture had it: mirrored, the
            // grey 63 of a line comes out as the face's grey 192 and 127 as the shadow's
            // 128, which the bar would then swap for the face and its shadow, and the line
            // would vanish. One step lighter (darker from white) is the same to the eye.
            while (intatti.contains(nuovo))
                nuovo = UnPassoAccanto(nuovo);
            fatti.insert(originale, nuovo);
            riga[x] = nuovo;
        }
    }
    return risultato;
}

QColor NeroOBianco(const QColor& sfondo)
{
    return RapportoContrasto(Qt::black, sfondo) >= RapportoContrasto(Qt::white, sfondo)
               ? QColor(Qt::black)
               : QColor(Qt::white);
}

void FacciaPulsante(QWidget& finestra)
{
    finestra.setAutoFillBackground(true);
    QPalette tavolozza = finestra.palette();
    tavolozza.setColor(QPalette::Window, tavolozza.color(QPalette::Button));
    tavolozza.setColor(QPalette::WindowText, tavolozza.color(QPalette::ButtonText));
    finestra.setPalette(tavolozza);
}

} // namespace orvanta::widgets
