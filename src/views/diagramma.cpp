// Painting the structure diagrams. Sizes are logical pixels (twips / 15) and stay fixed
// when the window changes, as the views are drawings and not layouts.
#include "views/diagramma.h"

#include <QFontMetrics>
#include <QPainter>

#include "views/impaginazione.h"
#include "widgets/contrasto.h"
#include "widgets/schermo.h"

#include <utility>

namespace orvanta::views {

namespace {

QRect Pixel(const RettangoloTw& r)
{
    return widgets::RettangoloTwips(r.sinistra, r.alto, r.larghezza, r.altezza);
}

// A desktop's sans-serif may be wider than the boxes were drawn for, so a label that would
// overrun its room is narrowed until it fits; its height stays that of the point size.
QFont FontNellaLarghezza(QFont font, const QString& testo, int larghezza)
{
    for (int stretto = 100; stretto > 50; stretto -= 2) {
        font.setStretch(stretto);
        if (QFontMetrics(font).horizontalAdvance(testo) <= larghezza)
            break;
    }
    return font;
}

// The colour a point of the drawing has: of the last band, box or circle drawn over it,
// else the background.
QColor ColoreSotto(const Disegno& disegno, QPoint punto)
{
    QColor colore = disegno.sfondo;
    for (const Campitura& c : disegno.campiture)
        if (Pixel(c.r).contains(punto))
            colore = c.colore;
    for (const Campitura& c : disegno.cerchi) {
        const QRect scatola = Pixel(c.r);
        const double raggio = qMin(scatola.width(), scatola.height()) / 2.0;
        const QPointF dal = QPointF(punto) - QRectF(scatola).center();
        if (dal.x() * dal.x() + dal.y() * dal.y() <= raggio * raggio)
            colore = c.colore;
    }
    return colore;
}

// Every label placed, in its font, and coloured for what it stands on.
std::vector<TestoDisegnato> Impagina(const Disegno& disegno)
{
    std::vector<TestoDisegnato> testi;
    for (const EtichettaDiagramma& e : disegno.etichette) {
        TestoDisegnato t{QString::fromUtf8(e.testo),
                         widgets::FontSans(8.25, e.grassetto),
                         {},
                         e.allineamento,
                         {}};
        if (e.spazio.larghezza == 0) {
            t.rettangolo = QRect(QPoint(widgets::Px(e.spazio.sinistra), widgets::Px(e.spazio.alto)),
                                 QFontMetrics(t.font).size(Qt::TextSingleLine, t.testo));
            t.allineamento = Qt::AlignLeft | Qt::AlignTop;
        } else {
            t.rettangolo = Pixel(e.spazio).adjusted(2, 0, -2, 0);
            if (!(e.allineamento & Qt::TextWordWrap))
                t.font = FontNellaLarghezza(t.font, t.testo, t.rettangolo.width());
        }
        t.colore = widgets::NeroOBianco(ColoreSotto(disegno, t.rettangolo.center()));
        testi.push_back(std::move(t));
    }
    return testi;
}

} // namespace

void AggiungiFasce(Disegno& disegno, std::span<const Fascia> fasce, const QColor& colore)
{
    for (const Fascia& f : fasce) {
        disegno.campiture.push_back({f.r, colore});
        if (f.nome)
            disegno.etichette.push_back({f.r, f.nome, true, Qt::AlignCenter});
        // The room just left of the band, the text 4 pixels off its edge.
        if (f.aSinistra)
            disegno.etichette.push_back({{f.r.sinistra - 1860, f.r.alto, 1800, f.r.altezza},
                                         f.aSinistra,
                                         false,
                                         Qt::AlignRight | Qt::AlignVCenter});
    }
}

void AggiungiScritte(Disegno& disegno, std::span<const Scritta> scritte, bool grassetto)
{
    for (const Scritta& s : scritte)
        disegno.etichette.push_back({{s.sinistra, s.alto, 0, 0}, s.testo, grassetto, 0});
}

Diagramma::Diagramma(const QString& titolo, Disegno disegno, QWidget* genitore)
    : QWidget(genitore), disegno_(std::move(disegno)), testi_(Impagina(disegno_))
{
    setWindowTitle(titolo);
    // Painted, not made of controls: a screen reader reads its labels from the description.
    setAccessibleName(titolo);
    QStringList scritte;
    for (const TestoDisegnato& t : testi_)
        scritte.push_back(QString(t.testo).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    setAccessibleDescription(scritte.join(QStringLiteral("; ")));
}

QSize Diagramma::sizeHint() const
{
    return DimensioneVista();
}

void Diagramma::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), disegno_.sfondo);
    p.setPen(QPen(Qt::black, 1));
    for (const Campitura& c : disegno_.campiture) {
        p.setBrush(c.colore);
        p.drawRect(Pixel(c.r).adjusted(0, 0, -1, -1));
    }
    p.setRenderHint(QPainter::Antialiasing);
    for (const Campitura& c : disegno_.cerchi) {
        const QRect scatola = Pixel(c.r);
        const int diametro = qMin(scatola.width(), scatola.height());
        QRect cerchio(0, 0, diametro - 1, diametro - 1);
        cerchio.moveCenter(scatola.center());
        p.setBrush(c.colore);
        p.drawEllipse(cerchio);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const Linea& l : disegno_.linee)
        p.drawLine(widgets::Px(l.x1), widgets::Px(l.y1), widgets::Px(l.x2), widgets::Px(l.y2));

    for (const TestoDisegnato& t : testi_) {
        p.setFont(t.font);
        p.setPen(t.colore);
        p.drawText(t.rettangolo, t.allineamento, t.testo);
    }
}

} // namespace orvanta::views
