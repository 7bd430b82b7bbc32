// The two desktop themes every window is checked under, and the contrast a text keeps with
// what is behind it, measured as the readability guidelines define it.
#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QStyle>
#include <QStyleFactory>

#include <cmath>
#include <map>
#include <memory>

namespace orvanta::test {

// The Fusion style's own light palette, as a desktop without a theme gives it.
inline QPalette TavolozzaChiara()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// A dark theme as desktops give it: dark grey faces, near-black fields, light text.
inline QPalette TavolozzaScura()
{
    QPalette p(QColor(53, 53, 53));
    const QColor testo(230, 230, 230);
    for (const auto ruolo :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        p.setColor(ruolo, testo);
    p.setColor(QPalette::Base, QColor(35, 35, 35));
    p.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(66, 66, 66));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(30, 30, 30));
    p.setColor(QPalette::Shadow, QColor(20, 20, 20));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Link, QColor(90, 160, 255));
    p.setColor(QPalette::ToolTipBase, QColor(60, 60, 60));
    p.setColor(QPalette::ToolTipText, testo);
    for (const auto ruolo : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, ruolo, QColor(127, 127, 127));
    return p;
}

// Relative luminance and contrast ratio, from 1 to 21.
inline double Luminanza(const QColor& c)
{
    const auto lineare = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineare(c.redF()) + 0.7152 * lineare(c.greenF()) + 0.0722 * lineare(c.blueF());
}

inline double Contrasto(const QColor& a, const QColor& b)
{
    const double la = Luminanza(a), lb = Luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of the area have: what the text in it is drawn on.
inline QColor ColoreDiFondo(const QImage& immagine, const QRect& area)
{
    std::map<QRgb, int> conte;
    const QRect dentro = area & immagine.rect();
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            ++conte[immagine.pixel(x, y) & RGB_MASK];
    QRgb piu = 0;
    int massimo = -1;
    for (const auto& [colore, n] : conte)
        if (n > massimo)
            piu = colore, massimo = n;
    return QColor(piu);
}

// True when the area holds a pixel of the colour, or one nearer to it than a third of the
// way to the colour behind: the text was drawn in it (antialiasing blends its edges).
inline bool ScrittoIn(const QImage& immagine, const QRect& area, const QColor& colore,
                      const QColor& fondo)
{
    const auto distanza = [](const QColor& a, const QColor& b) {
        return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                         std::abs(a.blue() - b.blue())});
    };
    const int soglia = std::max(8, distanza(colore, fondo) / 3);
    const QRect dentro = area & immagine.rect();
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            if (distanza(immagine.pixelColor(x, y), colore) <= soglia)
                return true;
    return false;
}

} // namespace orvanta::test
