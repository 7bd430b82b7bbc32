// Contrast of text colours, measured as relative luminance.
#include "widgets/contrasto.h"

#include <QWidget>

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

} // namespace

double RapportoContrasto(const QColor& a, const QColor& b)
{
    const double la = Luminanza(a);
    const double lb = Luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor LeggibileSu(const QColor& testo, const QColor& sfondo)
{
    if (RapportoContrasto(testo, sfondo) >= ContrastoMinimo)
        return testo;
    const QColor hsl = testo.toHsl();
    const bool scurire =
        RapportoContrasto(Qt::black, sfondo) >= RapportoContrasto(Qt::white, sfondo);
    for (int passo = 1; passo <= 100; ++passo) {
        const double luce = scurire ? hsl.lightnessF() * (1 - passo / 100.0)
                                    : hsl.lightnessF() + (1 - hsl.lightnessF()) * passo / 100.0;
        const QColor prova = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), luce).toRgb();
        if (RapportoContrasto(prova, sfondo) >= ContrastoMinimo)
            return prova;
    }
    return NeroOBianco(sfondo);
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
