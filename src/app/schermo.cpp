// Fonts and pictures shared by the windows.
#include "schermo.h"

#include "risorse.h"

#include <QFontDatabase>

namespace Ostrana {

QFont FontSans(double punti, bool grassetto)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    // The first installed family of the list is used, and the generic "sans-serif" comes last. The
    // style hint guides Qt's matching when no listed family is found.
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("sans-serif")});
    font.setPointSizeF(punti);
    font.setBold(grassetto);
    return font;
}

QPixmap ImmagineRisorsa(int id)
{
    const auto dati = DatiRisorsa(id);
    QPixmap immagine;
    // The bytes are decoded as GIF whatever they hold. If decoding fails, the pixmap stays null
    // and a null pixmap is returned.
    immagine.loadFromData(dati.data(), static_cast<uint>(dati.size()), "GIF");
    return immagine;
}

} // namespace Ostrana
