// The reader's verses drawn with their numbers and a hanging indent.
#include "views/delegato_versi.h"

#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QTextLayout>

#include "core/testo/cantiche.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvanta::views {

namespace {

// The room between the margin, the mark, the text and the row's edges.
constexpr int spazio = 3;
constexpr int spazioVerticale = 1;
// A width no verse reaches: the line of a verse laid out as long as it is.
constexpr qreal senzaLimite = 1e6;

// The continuation lines of a verse start this far in from its first line.
int Rientro(const QFontMetrics& misure)
{
    return 2 * misure.horizontalAdvance(QLatin1Char('M'));
}

// Lays out `testo` in `larghezza`, the lines after the first indented; its height.
qreal Impagina(QTextLayout& layout, qreal larghezza, qreal rientro)
{
    // In a list narrower than the indent the continuation lines keep half the width.
    const qreal seguenti = std::max(larghezza - rientro, larghezza / 2);
    const qreal scostamento = larghezza - seguenti;
    QTextOption opzioni;
    opzioni.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opzioni);
    layout.setCacheEnabled(true);
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine riga = layout.createLine(); riga.isValid(); riga = layout.createLine()) {
        const bool prima = riga.lineNumber() == 0;
        riga.setLineWidth(prima ? larghezza : seguenti);
        riga.setPosition(QPointF(prima ? 0 : scostamento, y));
        y += riga.height();
    }
    layout.endLayout();
    return y;
}

} // namespace

DelegatoVersi::RigaNaturale::RigaNaturale(const QString& t, const QFont& f)
    : testo(t), font(f), layout(std::make_unique<QTextLayout>(t, f))
{
    layout->setCacheEnabled(true);
    layout->beginLayout();
    qreal alto = 0;
    larghezza = 0;
    // One line unless the verse holds a line break of its own.
    for (QTextLine riga = layout->createLine(); riga.isValid(); riga = layout->createLine()) {
        riga.setLineWidth(senzaLimite);
        riga.setPosition(QPointF(0, alto));
        alto += riga.height();
        larghezza = riga.lineNumber() == 0 ? riga.naturalTextWidth()
                                           : std::numeric_limits<qreal>::infinity();
    }
    layout->endLayout();
    altezza = alto;
}

DelegatoVersi::RigaNaturale::~RigaNaturale() = default;

const DelegatoVersi::RigaNaturale& DelegatoVersi::Naturale(int riga, const QString& testo,
                                                           const QFont& font) const
{
    if (naturali_.size() <= static_cast<std::size_t>(riga))
        naturali_.resize(static_cast<std::size_t>(riga) + 1);
    auto& voce = naturali_[static_cast<std::size_t>(riga)];
    if (!voce || voce->testo != testo || voce->font != font)
        voce = std::make_unique<RigaNaturale>(testo, font);
    return *voce;
}

DelegatoVersi::DelegatoVersi(QListView* lista) : QStyledItemDelegate(lista), lista_(lista) {}

void DelegatoVersi::ImpostaNumeri(NumeriVersi numeri)
{
    numeri_ = numeri;
    lista_->doItemsLayout();
    lista_->viewport()->update();
}

int DelegatoVersi::Margine(const QFont& font) const
{
    if (numeri_ == NumeriVersi::Nessuno)
        return 0;
    const QFontMetrics misure(font);
    return misure.horizontalAdvance(QStringLiteral("136")) +
           misure.horizontalAdvance(QLatin1Char(' '));
}

int DelegatoVersi::InizioTesto(const QStyleOptionViewItem& opzione) const
{
    const bool segno = opzione.features & QStyleOptionViewItem::HasDecoration;
    return Margine(opzione.font) + spazio + (segno ? opzione.decorationSize.width() + spazio : 0);
}

QSize DelegatoVersi::sizeHint(const QStyleOptionViewItem& opzione, const QModelIndex& indice) const
{
    QStyleOptionViewItem opz(opzione);
    initStyleOption(&opz, indice);
    const int larghezza = lista_->viewport()->width();
    const int disponibile = std::max(1, larghezza - InizioTesto(opz) - spazio);
    const RigaNaturale& naturale = Naturale(indice.row(), opz.text, opz.font);
    qreal testo = naturale.altezza;
    if (naturale.larghezza > disponibile) {
        QTextLayout layout(opz.text, opz.font);
        testo = Impagina(layout, disponibile, Rientro(QFontMetrics(opz.font)));
    }
    const bool segno = opz.features & QStyleOptionViewItem::HasDecoration;
    const int altezza =
        std::max(static_cast<int>(std::ceil(testo)), segno ? opz.decorationSize.height() : 0);
    return {larghezza, altezza + 2 * spazioVerticale};
}

void DelegatoVersi::paint(QPainter* pittore, const QStyleOptionViewItem& opzione,
                          const QModelIndex& indice) const
{
    QStyleOptionViewItem opz(opzione);
    initStyleOption(&opz, indice);
    const QString testo = opz.text;
    const QIcon icona = opz.icon;
    const int inizio = InizioTesto(opz);
    const QRect riga = opz.rect;

    // The row's panel, selection and focus as the style draws them, without text or mark;
    // a plain row is the list's own base, already painted, and a large window has many.
    const QWidget* vista = opz.widget;
    if (opz.state & (QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver) ||
        opz.backgroundBrush.style() != Qt::NoBrush) {
        QStyleOptionViewItem fondo(opz);
        fondo.text.clear();
        fondo.icon = QIcon();
        fondo.features &= ~(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration);
        QStyle* stile = vista ? vista->style() : QApplication::style();
        stile->drawControl(QStyle::CE_ItemViewItem, &fondo, pittore, vista);
    }

    const bool scelto = opz.state & QStyle::State_Selected;
    const QPalette::ColorGroup gruppo =
        opz.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    const QColor colore =
        opz.palette.color(gruppo, scelto ? QPalette::HighlightedText : QPalette::Text);
    const QFontMetrics misure(opz.font);
    const int alto = riga.top() + spazioVerticale;

    pittore->save();
    pittore->setFont(opz.font);
    const int verso = indice.row() + 1;
    if (numeri_ == NumeriVersi::Ogni ||
        (numeri_ == NumeriVersi::OgniTerzo && core::FineTerzina(verso))) {
        QColor tenue = colore;
        tenue.setAlphaF(scelto ? 0.85 : 0.55);
        pittore->setPen(tenue);
        const int margine = Margine(opz.font);
        pittore->drawText(QRect(riga.left(), alto,
                                margine - misure.horizontalAdvance(QLatin1Char(' ')) / 2,
                                misure.height()),
                          Qt::AlignRight | Qt::AlignTop, QString::number(verso));
    }
    if (opz.features & QStyleOptionViewItem::HasDecoration) {
        const QSize d = opz.decorationSize;
        const QRect posto(riga.left() + Margine(opz.font) + spazio,
                          alto + std::max(0, (misure.height() - d.height()) / 2), d.width(),
                          d.height());
        icona.paint(pittore, posto, Qt::AlignCenter, scelto ? QIcon::Selected : QIcon::Normal);
    }
    pittore->setPen(colore);
    const QPointF origine(riga.left() + inizio, alto);
    const int disponibile = std::max(1, riga.width() - inizio - spazio);
    const RigaNaturale& naturale = Naturale(indice.row(), testo, opz.font);
    if (naturale.larghezza <= disponibile) {
        naturale.layout->draw(pittore, origine);
    } else {
        QTextLayout layout(testo, opz.font);
        Impagina(layout, disponibile, Rientro(misure));
        layout.draw(pittore, origine);
    }
    pittore->restore();
}

} // namespace orvanta::views
