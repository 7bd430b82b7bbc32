// The chart painted with QPainter at the core's places.
#include "views/grafico_barre.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "widgets/contrasto.h"

#include <cmath>

namespace orvanta::views {

GraficoBarre::GraficoBarre(QWidget* genitore) : QWidget(genitore)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A name for a screen reader before there is a chart to take the title from.
    setAccessibleName(QStringLiteral("Grafico"));
}

void GraficoBarre::Imposta(core::Grafico grafico)
{
    grafico_ = std::move(grafico);
    setAccessibleName(QString::fromStdString(grafico_.titolo));
    QStringList barre;
    for (const core::GruppoGrafico& g : grafico_.gruppi)
        for (const core::BarraGrafico& b : g.barre)
            barre.append(QString::fromStdString(b.descrizione));
    setAccessibleDescription(barre.join(QStringLiteral("; ")));
    update();
}

QColor GraficoBarre::Sfondo() const
{
    return palette().color(QPalette::Base);
}

QColor GraficoBarre::ColoreSerie(int serie) const
{
    const core::ColoreRgb c = core::ColoriSerie[static_cast<std::size_t>(serie)];
    return widgets::LeggibileSu(QColor(c.r, c.g, c.b), Sfondo());
}

core::DisegnoGrafico GraficoBarre::Disegno() const
{
    return core::DisponiGrafico(grafico_, width(), height(), QFontInfo(font()).pixelSize());
}

QSize GraficoBarre::sizeHint() const
{
    return {720, 280};
}

QSize GraficoBarre::minimumSizeHint() const
{
    return {360, 220};
}

void GraficoBarre::paintEvent(QPaintEvent*)
{
    const core::DisegnoGrafico d = Disegno();
    QPainter pittore(this);
    // The scale's lines halfway between the text and the background: seen, never in the way.
    const QColor testo = palette().color(QPalette::Text);
    const QColor sfondo = Sfondo();
    pittore.setPen(QColor((testo.red() + sfondo.red()) / 2, (testo.green() + sfondo.green()) / 2,
                          (testo.blue() + sfondo.blue()) / 2));
    // The scale behind the bars, as the SVG and the PDF draw it.
    for (const core::LineaDisegnata& l : d.linee)
        pittore.drawLine(QLineF(l.x1, l.y1, l.x2, l.y2));
    for (const core::BarraDisegnata& b : d.barre)
        pittore.fillRect(QRectF(b.x, b.y, b.larghezza, b.altezza), ColoreSerie(b.serie));
    for (const core::QuadratoDisegnato& q : d.quadrati)
        pittore.fillRect(QRectF(q.x, q.y, q.lato, q.lato), ColoreSerie(q.serie));
    pittore.setPen(testo);
    pittore.drawLine(QLineF(d.base.x1, d.base.y1, d.base.x2, d.base.y2));
    for (const core::TestoDisegnato& t : d.testi) {
        QFont f = font();
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(t.corpo))));
        f.setBold(t.grassetto);
        pittore.setFont(f);
        const QString s = QString::fromStdString(t.testo);
        const qreal larga = QFontMetricsF(f).horizontalAdvance(s);
        const qreal x = t.ancora == core::Ancora::Inizio   ? t.x
                        : t.ancora == core::Ancora::Centro ? t.x - larga / 2
                                                           : t.x - larga;
        pittore.drawText(QPointF(x, t.y), s);
    }
}

bool GraficoBarre::event(QEvent* evento)
{
    if (evento->type() != QEvent::ToolTip)
        return QWidget::event(evento);
    // A bar's whole column answers, so that a low or thin one is easy to point at.
    const QPoint punto = static_cast<QHelpEvent*>(evento)->pos();
    const core::DisegnoGrafico d = Disegno();
    for (const core::BarraDisegnata& b : d.barre)
        if (punto.x() >= b.x && punto.x() < b.x + b.larghezza && punto.y() <= d.base.y1) {
            QToolTip::showText(static_cast<QHelpEvent*>(evento)->globalPos(),
                               QString::fromStdString(b.barra->descrizione), this);
            return true;
        }
    QToolTip::hideText();
    evento->ignore();
    return true;
}

} // namespace orvanta::views
