// The reader's verses drawn with their numbers and a hanging indent.
#include "views/delegato_versi.h"

#include <QApplication>
#include <QFontMetricsF>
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
                                          const QColor& colore, qreal rigaMinima)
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
    altezza = m && std::isfinite(larghezza) ? std::max(alto, rigaMinima + interlinea) : alto;
    dispostaIn = senzaLimite;
    altezzaDisposta = altezza;
}

DelegatoVersi::RigaNaturale::~RigaNaturale() = default;

DelegatoVersi::StatoRiga DelegatoVersi::Stato(const QModelIndex& indice) const
{
    // The state the marks depend on is the list's own, so that the size asked for a row
    // and its drawing share one layout.
    StatoRiga stato;
    if (!metrica_)
        return stato;
    stato.corrente = lista_->currentIndex() == indice;
    const bool scelto = lista_->selectionModel() && lista_->selectionModel()->isSelected(indice);
    // The list's own palette, active: the option of a size and of a drawing may differ in
    // their colour group, and the marks keep one colour either way.
    stato.tenue = Tenue(lista_->palette().color(QPalette::Active, scelto ? QPalette::HighlightedText
                                                                         : QPalette::Text));
    return stato;
}

const DelegatoVersi::RigaNaturale* DelegatoVersi::Fatta(const QModelIndex& indice,
                                                        const QStyleOptionViewItem& opz,
                                                        const StatoRiga& stato) const
{
    const auto riga = static_cast<std::size_t>(indice.row());
    if (riga >= naturali_.size() || !naturali_[riga])
        return nullptr;
    const RigaNaturale& voce = *naturali_[riga];
    const bool uguale = voce.testo == opz.text && voce.font == opz.font &&
                        voce.metrica == metrica_ && voce.corrente == stato.corrente &&
                        voce.tenue == stato.tenue;
    return uguale ? &voce : nullptr;
}

const DelegatoVersi::RigaNaturale& DelegatoVersi::Naturale(const QModelIndex& indice,
                                                           const QStyleOptionViewItem& opz) const
{
    const StatoRiga stato = Stato(indice);
    if (const RigaNaturale* fatta = Fatta(indice, opz, stato))
        return *fatta;
    const auto riga = static_cast<std::size_t>(indice.row());
    if (naturali_.size() <= riga)
        naturali_.resize(riga + 1);
    naturali_[riga] =
        std::make_unique<RigaNaturale>(opz.text, opz.font, metrica_, stato.corrente, stato.tenue,
                                       metrica_ ? RigaSegnata(opz.font) : 0);
    return *naturali_[riga];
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
        voce = std::make_unique<RigaNaturale>(testo, font, false, false, QColor(), 0);
    return *voce;
}

qreal DelegatoVersi::Avanzamento(const QFont& font, QChar c, bool grassetto) const
{
    if (font != fontMisure_) {
        fontMisure_ = font;
        rigaSegnata_ = 0;
        avanzamenti_[0].clear();
        avanzamenti_[1].clear();
    }
    auto& tabella = avanzamenti_[grassetto ? 1 : 0];
    if (const auto trovato = tabella.constFind(c.unicode()); trovato != tabella.cend())
        return *trovato;
    QFont f(font);
    f.setBold(grassetto);
    return tabella[c.unicode()] = QFontMetricsF(f).horizontalAdvance(c);
}

qreal DelegatoVersi::RigaSegnata(const QFont& font) const
{
    Avanzamento(font, QLatin1Char(' '), false); // measures anew for another font
    if (rigaSegnata_ > 0)
        return rigaSegnata_;
    const VersoMetrico campione =
        MarcaVerso(QStringLiteral("Ag vi\u00E0 a\u00EF e \u00F2u"),
                   Tenue(lista_->palette().color(QPalette::Active, QPalette::Text)));
    // The marks once more in each weight, for the fonts that lend the glyphs a font lacks.
    const QString segni = QString(QChar(0x00B7)) + QChar(0x203F) + QStringLiteral("|i\u0308");
    QTextLayout layout(campione.testo + segni + segni, font);
    QList<QTextLayout::FormatRange> formati = campione.formati;
    QTextCharFormat spesso;
    spesso.setFontWeight(QFont::Bold);
    formati.push_back({static_cast<int>(campione.testo.size() + segni.size()),
                       static_cast<int>(segni.size()), spesso});
    layout.setFormats(formati);
    layout.beginLayout();
    QTextLine linea = layout.createLine();
    linea.setLineWidth(senzaLimite);
    layout.endLayout();
    return rigaSegnata_ = linea.height();
}

std::optional<qreal> DelegatoVersi::AltezzaSegnata(const QString& testo, const QFont& font,
                                                   const StatoRiga& stato, qreal larghezza) const
{
    if (testo.contains(QLatin1Char('\n')) || testo.contains(QChar::LineSeparator))
        return std::nullopt;
    const VersoMetrico metrico = MarcaVerso(testo, stato.tenue);
    // Each character at its advance alone, in the weight its format gives; a pixel at each
    // change of piece for a kerning the change may undo, and one more.
    qreal massima = 1;
    auto formato = metrico.formati.cbegin();
    for (int i = 0; i < metrico.testo.size(); ++i) {
        while (formato != metrico.formati.cend() && formato->start + formato->length <= i)
            ++formato;
        const bool dentro = formato != metrico.formati.cend() && formato->start <= i;
        massima += Avanzamento(font, metrico.testo.at(i),
                               dentro && formato->format.fontWeight() == QFont::Bold) +
                   (dentro && formato->start == i ? 2 : 0);
    }
    if (massima > larghezza)
        return std::nullopt;
    return RigaSegnata(font) + (stato.corrente ? AltezzaPosizioni(font) : 0);
}

const QTextLayout& DelegatoVersi::Disponi(const RigaNaturale& naturale, qreal larghezza,
                                          qreal* altezza) const
{
    // A layout keeps its glyphs (setCacheEnabled): laid out again, it is not shaped again.
    const qreal dove = naturale.larghezza <= larghezza ? senzaLimite : larghezza;
    if (dove != naturale.dispostaIn) {
        const qreal alto = views::Impagina(
            *naturale.layout, dove, Rientro(QFontMetrics(naturale.font)), naturale.interlinea);
        naturale.dispostaIn = dove;
        naturale.altezzaDisposta = dove == senzaLimite ? naturale.altezza : alto;
    }
    if (altezza)
        *altezza = naturale.altezzaDisposta;
    return *naturale.layout;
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
    // A marked verse not yet drawn is sized without its layout where it surely fits.
    const auto riga = static_cast<std::size_t>(indice.row());
    if (stimate_.size() <= riga)
        stimate_.resize(riga + 1);
    const StatoRiga stato = Stato(indice);
    std::optional<qreal> testo;
    if (metrica_ && !Fatta(indice, opz, stato))
        testo = AltezzaSegnata(opz.text, opz.font, stato, disponibile);
    stimate_[riga] = testo.value_or(0);
    if (!testo)
        Disponi(Naturale(indice, opz), disponibile, &testo.emplace());
    if (fronte_) {
        const int fronte = std::max(1, larghezza - versi - Intervallo(misure) - spazio);
        qreal altezzaFronte = 0;
        Disponi(NaturaleFronte(indice, opz.font), fronte, &altezzaFronte);
        testo = std::max(*testo, altezzaFronte);
    }
    const bool segno = opz.features & QStyleOptionViewItem::HasDecoration;
    const int altezza =
        std::max(static_cast<int>(std::ceil(*testo)), segno ? opz.decorationSize.height() : 0);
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
    qreal alta = 0;
    const QTextLayout& layout = Disponi(naturale, disponibile, &alta);
    // A row sized without its layout that comes out otherwise is sized again.
    const auto numero = static_cast<std::size_t>(indice.row());
    if (numero < stimate_.size() && stimate_[numero] > 0) {
        if (stimate_[numero] != alta)
            QMetaObject::invokeMethod(const_cast<DelegatoVersi*>(this), "sizeHintChanged",
                                      Qt::QueuedConnection, Q_ARG(QModelIndex, indice));
        stimate_[numero] = 0;
    }
    layout.draw(pittore, origine);
    if (naturale.corrente)
        DisegnaPosizioni(*pittore, layout, *naturale.metrico, origine, opz.font, colore);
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
    Disponi(naturale, parte.width()).draw(pittore, QPointF(parte.left(), parte.top()));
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
