// Fonts and pictures shared by the windows.
#include "widgets/schermo.h"

#include <QFontDatabase>

#include "core/sistema/risorse.h"

namespace orvanta::widgets {

QFont FontSans(double punti, bool grassetto)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    // Arial's metrics (fontconfig gives Liberation Sans for it) are the text widths the
    // fixed layouts and the toolbar's button sizes were made for.
    font.setFamilies(
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("sans-serif")});
    font.setPointSizeF(punti);
    font.setBold(grassetto);
    return font;
}

QFont FontSerif(double punti)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::Serif);
    font.setFamilies({QStringLiteral("serif")});
    font.setPointSizeF(punti);
    return font;
}

QPixmap ImmagineRisorsa(int id)
{
    const auto dati = core::DatiRisorsa(id);
    QPixmap immagine;
    immagine.loadFromData(dati.data(), static_cast<uint>(dati.size()), "GIF");
    return immagine;
}

QPixmap ImmagineNitida(const QPixmap& immagine, qreal rapporto, QSize logica)
{
    const QSize dispositivo =
        (QSizeF(logica.isValid() ? logica : immagine.size()) * rapporto).toSize();
    QPixmap nitida =
        immagine.isNull() || dispositivo == immagine.size()
            ? immagine
            : immagine.scaled(dispositivo, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    nitida.setDevicePixelRatio(rapporto);
    return nitida;
}

} // namespace orvanta::widgets
