// The shadowed heading of the reading views.
#include "views/titolo_ombreggiato.h"

#include <QPainter>

#include "widgets/schermo.h"

namespace orvanta::views {

namespace {
const int scarto = widgets::Px(30);
}

TitoloOmbreggiato::TitoloOmbreggiato(const QString& testo, QWidget* genitore)
    : QWidget(genitore), testo_(testo)
{
    setFont(widgets::FontSans(14.25, true));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize TitoloOmbreggiato::sizeHint() const
{
    const QFontMetrics misure(font());
    // The text's advance and height, each plus the shadow offset and two spare pixels, so the
    // shifted copy fits.
    return {misure.horizontalAdvance(testo_) + scarto + 2, misure.height() + scarto + 2};
}

QColor TitoloOmbreggiato::ColoreTesto() const
{
    return Qt::white;
}

QColor TitoloOmbreggiato::ColoreOmbra() const
{
    return palette().color(QPalette::Dark).darker(150);
}

void TitoloOmbreggiato::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    pittore.setFont(font());
    // Both copies are centred in areas cut short by the offset; the shadow's area is moved down
    // and right by it, so both stay inside the widget.
    const QRect area = rect().adjusted(0, 0, -scarto, -scarto);
    pittore.setPen(ColoreOmbra());
    // Drawn first, so the heading covers it where they overlap.
    pittore.drawText(area.translated(scarto, scarto), Qt::AlignCenter, testo_);
    pittore.setPen(ColoreTesto());
    pittore.drawText(area, Qt::AlignCenter, testo_);
}

} // namespace orvanta::views
