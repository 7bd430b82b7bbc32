// The reader's verses drawn with their numbers and a hanging indent.
#include "views/delegato_versi.h"

#include <QApplication>
#include <QHelpEvent>
#include <QListView>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>

#include "core/testo/cantiche.h"
#include "views/colonna_fronte.h"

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

// Lays out `layout` in `larghezza`, the lines after the first indented and each followed by
// `interlinea` of room; its height.
qreal Impagina(QTextLayout& layout, qreal larghezza, qreal rientro, qreal interlinea)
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
        y += riga.height() + interlinea;
    }
    layout.endLayout();
    return y;
}

// The room between the verses and the second text, which holds the rule of a canto set line
// beside line or the bracket of a block.
int Intervallo(const QFontMetrics& misure)
{
    return misure.horizontalAdvance(QLatin1Char('M')) + 2 * spazio;
}

// The verses' part of a row `larghezza` wide with the column shown: half of what the gap
// leaves.
int ParteVersi(int larghezza, const QFontMetrics& misure)
{
    return std::max(1, (larghezza - Intervallo(misure)) / 2);
}

// The mark of a verse whose other edition reads otherwise.
const QColor coloreVariante(0xB3, 0x5C, 0x00);

// The light marks of a row drawn in `colore`.
QColor Tenue(QColor colore)
{
    colore.setAlphaF(0.45f);
    return colore;
}

} // namespace

DelegatoVersi::RigaNaturale::RigaNaturale(const QString& t, const QFont& f, bool m, bool c,
                                          const QColor& colore)
    : testo(t), font(f), metrica(m), corrente(c), tenue(colore),
      metrico(m ? std::make_unique<VersoMetrico>(MarcaVerso(t, colore)) : nullptr),
      layout(std::make_unique<QTextLayout>(m ? metrico->testo : t, f)),
      interlinea(m && c ? AltezzaPosizioni(f) : 0)
{
    if (metrico)
        layout->setFormats(metrico->formati);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    qreal alto = 0;
    larghezza = 0;
    // One line unless the verse holds a line break of its own.
    for (QTextLine riga = layout->createLine(); riga.isValid(); riga = layout->createLine()) {
        riga.setLineWidth(senzaLimite);
        riga.setPosition(QPointF(0, alto));
        alto += riga.height() + interlinea;
        larghezza = riga.lineNumber() == 0 ? riga.naturalTextWidth()
                                           : std::numeric_limits<qreal>::infinity();
    }
    layout->endLayout();
    altezza = alto;
}

DelegatoVersi::RigaNaturale::~RigaNaturale() = default;

const DelegatoVersi::RigaNaturale& DelegatoVersi::Naturale(const QModelIndex& indice,
                                                           const QStyleOptionViewItem& opz) const
{
    const auto riga = static_cast<std::size_t>(indice.row());
    if (naturali_.size() <= riga)
        naturali_.resize(riga + 1);
    auto& voce = naturali_[riga];
    // The state the marks depend on is the list's own, so that the size asked for a row
    // and its drawing share one layout.
    const bool corrente = metrica_ && lista_->currentIndex() == indice;
    QColor tenue;
    if (metrica_) {
        const bool scelto =
            lista_->selectionModel() && lista_->selectionModel()->isSelected(indice);
        // The list's own palette, active: the option of a size and of a drawing may differ
        // in their colour group, and the marks keep one colour either way.
        tenue = Tenue(lista_->palette().color(QPalette::Active,
                                              scelto ? QPalette::HighlightedText : QPalette::Text));
    }
    if (!voce || voce->testo != opz.text || voce->font != opz.font || voce->metrica != metrica_ ||
        voce->corrente != corrente || voce->tenue != tenue)
        voce = std::make_unique<RigaNaturale>(opz.text, opz.font, metrica_, corrente, tenue);
    return *voce;
}

const DelegatoVersi::RigaNaturale& DelegatoVersi::NaturaleFronte(const QModelIndex& indice,
                                                                 const QFont& font) const
{
    const auto riga = static_cast<std::size_t>(indice.row());
    if (naturaliFronte_.size() <= riga)
        naturaliFronte_.resize(riga + 1);
    auto& voce = naturaliFronte_[riga];
    const QString testo = indice.data(RuoloFronte).toString();
    if (!voce || voce->testo != testo || voce->font != font)
        voce = std::make_unique<RigaNaturale>(testo, font, false, false, QColor());
    return *voce;
}

qreal DelegatoVersi::Altezza(const RigaNaturale& naturale, qreal larghezza) const
{
    if (naturale.larghezza <= larghezza)
        return naturale.altezza;
    if (naturale.larghezzaAvvolta != larghezza) {
        QTextLayout layout(naturale.layout->text(), naturale.font);
        naturale.altezzaAvvolta = Impagina(layout, naturale, larghezza);
        naturale.larghezzaAvvolta = larghezza;
    }
    return naturale.altezzaAvvolta;
}

qreal DelegatoVersi::Impagina(QTextLayout& layout, const RigaNaturale& naturale,
                              qreal larghezza) const
{
    if (naturale.metrico)
        layout.setFormats(naturale.metrico->formati);
    return views::Impagina(layout, larghezza, Rientro(QFontMetrics(naturale.font)),
                           naturale.interlinea);
}

DelegatoVersi::DelegatoVersi(QListView* lista) : QStyledItemDelegate(lista), lista_(lista)
{
    // The current verse is taller with its positions under it, and the one left is not.
    connect(lista_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& corrente, const QModelIndex& prima) {
                if (!metrica_)
                    return;
                for (const QModelIndex& i : {prima, corrente})
                    if (i.isValid())
                        emit sizeHintChanged(i);
            });
}

void DelegatoVersi::ImpostaMetrica(bool metrica)
{
    if (metrica == metrica_)
        return;
    metrica_ = metrica;
    lista_->doItemsLayout();
    lista_->viewport()->update();
}

void DelegatoVersi::ImpostaFronte(bool fronte)
{
    if (fronte == fronte_)
        return;
    fronte_ = fronte;
    lista_->doItemsLayout();
    lista_->viewport()->update();
}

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
    const QFontMetrics misure(opz.font);
    const int versi = fronte_ ? ParteVersi(larghezza, misure) : larghezza;
    const int disponibile = std::max(1, versi - InizioTesto(opz) - spazio);
    qreal testo = Altezza(Naturale(indice, opz), disponibile);
    if (fronte_) {
        const int fronte = std::max(1, larghezza - versi - Intervallo(misure) - spazio);
        testo = std::max(testo, Altezza(NaturaleFronte(indice, opz.font), fronte));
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
    const QIcon icona = opz.icon;
    const int inizio = InizioTesto(opz);
    const QRect riga = opz.rect;

    // The row's panel, selection and focus as the style draws them, without text or mark;
    // a plain row is the list's own base, already painted, and a large window has many.
    const QWidget* vista = opz.widget;
    const int blocco = fronte_ ? indice.data(RuoloBlocco).toInt() : 0;
    // Every other block shaded, on both sides, so that the blocks read as blocks.
    if (blocco & BloccoDispari)
        pittore->fillRect(riga, opz.palette.brush(QPalette::AlternateBase));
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
    const int versi = fronte_ ? ParteVersi(riga.width(), misure) : riga.width();
    const int disponibile = std::max(1, versi - inizio - spazio);
    const RigaNaturale& naturale = Naturale(indice, opz);
    const auto posizioni = [&](const QTextLayout& layout) {
        if (naturale.corrente)
            DisegnaPosizioni(*pittore, layout, *naturale.metrico, origine, opz.font, colore);
    };
    if (naturale.larghezza <= disponibile) {
        naturale.layout->draw(pittore, origine);
        posizioni(*naturale.layout);
    } else {
        QTextLayout layout(naturale.layout->text(), opz.font);
        Impagina(layout, naturale, disponibile);
        layout.draw(pittore, origine);
        posizioni(layout);
    }
    if (fronte_) {
        const int inizioFronte = versi + Intervallo(misure);
        DisegnaFronte(pittore, opz,
                      QRect(riga.left() + inizioFronte, alto,
                            std::max(1, riga.width() - inizioFronte - spazio), riga.height()),
                      colore);
    }
    pittore->restore();
}

// The row's part of the second text, the rule or the block's bracket in the gap before it,
// and the mark of a verse read otherwise by the other edition.
void DelegatoVersi::DisegnaFronte(QPainter* pittore, const QStyleOptionViewItem& opz,
                                  const QRect& parte, const QColor& colore) const
{
    const QModelIndex& indice = opz.index;
    const int blocco = indice.data(RuoloBlocco).toInt();
    const QFontMetrics misure(opz.font);
    const int x = parte.left() - Intervallo(misure) / 2;
    const int sopra = opz.rect.top(), sotto = opz.rect.bottom();
    pittore->setPen(QPen(Tenue(colore), 1));
    if (blocco & PerBlocchi) {
        // A bracket from the block's first verse to its last, its ends turned to the text.
        const int cima = blocco & InizioBlocco ? sopra + 2 * spazio : sopra;
        const int fondo = blocco & FineBlocco ? sotto - 2 * spazio : sotto;
        pittore->drawLine(x, cima, x, fondo);
        const int braccio = misure.horizontalAdvance(QLatin1Char('M')) / 3;
        if (blocco & InizioBlocco)
            pittore->drawLine(x, cima, x + braccio, cima);
        if (blocco & FineBlocco)
            pittore->drawLine(x, fondo, x + braccio, fondo);
    } else {
        pittore->drawLine(x, sopra, x, sotto);
    }
    if (indice.data(RuoloVariante).isValid()) {
        const qreal r = misure.height() / 6.0;
        pittore->setPen(Qt::NoPen);
        pittore->setBrush(coloreVariante);
        pittore->setRenderHint(QPainter::Antialiasing);
        pittore->drawEllipse(QPointF(x - r - 2, parte.top() + misure.height() / 2.0), r, r);
    }
    pittore->setPen(colore);
    const RigaNaturale& naturale = NaturaleFronte(indice, opz.font);
    const QPointF origine(parte.left(), parte.top());
    if (naturale.larghezza <= parte.width()) {
        naturale.layout->draw(pittore, origine);
        return;
    }
    QTextLayout layout(naturale.layout->text(), opz.font);
    Impagina(layout, naturale, parte.width());
    layout.draw(pittore, origine);
}

bool DelegatoVersi::helpEvent(QHelpEvent* evento, QAbstractItemView* vista,
                              const QStyleOptionViewItem& opzione, const QModelIndex& indice)
{
    if (!metrica_ || evento->type() != QEvent::ToolTip || !indice.isValid())
        return QStyledItemDelegate::helpEvent(evento, vista, opzione, indice);
    const QString proprio = indice.data(Qt::ToolTipRole).toString();
    const QString metrica = DescrizioneVerso(indice.data(Qt::DisplayRole).toString());
    QToolTip::showText(evento->globalPos(),
                       proprio.isEmpty() ? metrica : metrica + QStringLiteral("\n\n") + proprio,
                       vista->viewport(), vista->visualRect(indice));
    return true;
}

} // namespace orvanta::views
