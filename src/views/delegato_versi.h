// How the reader's list draws a verse: its number in a left margin, as printed editions set
// it, then its mark, then its text, which wraps with a hanging indent where the list is too
// narrow for it, so that no verse is ever cut.
#pragma once

#include <QFont>
#include <QStyledItemDelegate>

#include "views/metrica_versi.h"

#include <memory>
#include <vector>

class QListView;
class QTextLayout;

namespace orvanta::views {

// Which verses show their number.
enum class NumeriVersi { OgniTerzo, Ogni, Nessuno };

class DelegatoVersi : public QStyledItemDelegate {
public:
    explicit DelegatoVersi(QListView* lista);

    NumeriVersi Numeri() const { return numeri_; }
    void ImpostaNumeri(NumeriVersi numeri);

    // The verses with their metre marked, the current one with its positions under it;
    // their tooltips add the verse's count, type and stresses.
    bool Metrica() const { return metrica_; }
    void ImpostaMetrica(bool metrica);

    // The second text in a column beside the verses, from each row's data (colonna_fronte):
    // the verses keep the left half of the row, the second text the right one, and the row
    // is as tall as the taller side.
    bool Fronte() const { return fronte_; }
    void ImpostaFronte(bool fronte);

    // The margin of the numbers in the list's font: room for "136" and a gap; none without
    // numbers.
    int Margine(const QFont& font) const;
    // The text's left edge from the row's, for a row with or without its mark.
    int InizioTesto(const QStyleOptionViewItem& opzione) const;

    void paint(QPainter* pittore, const QStyleOptionViewItem& opzione,
               const QModelIndex& indice) const override;
    QSize sizeHint(const QStyleOptionViewItem& opzione, const QModelIndex& indice) const override;
    bool helpEvent(QHelpEvent* evento, QAbstractItemView* vista,
                   const QStyleOptionViewItem& opzione, const QModelIndex& indice) override;

private:
    // A verse laid out on one line as long as it needs: its width tells, for any width of
    // the list, whether it fits, and when it fits it is drawn as it is, so that a resize or
    // a repaint shapes no verse again. Kept a row each, for the text and font it was made
    // with.
    // With the metre shown, the layout is made from the marked verse, and the current
    // verse leaves room under each line for its positions.
    struct RigaNaturale {
        RigaNaturale(const QString& testo, const QFont& font, bool metrica, bool corrente,
                     const QColor& tenue);
        ~RigaNaturale();
        QString testo;
        QFont font;
        bool metrica;
        bool corrente;
        QColor tenue;
        std::unique_ptr<VersoMetrico> metrico;
        std::unique_ptr<QTextLayout> layout;
        qreal interlinea;
        qreal larghezza;
        qreal altezza;
        // The height wrapped in the last width asked for that it does not fit: a list's
        // layout asks every row again at one width.
        mutable qreal larghezzaAvvolta = -1;
        mutable qreal altezzaAvvolta = 0;
    };
    const RigaNaturale& Naturale(const QModelIndex& indice,
                                 const QStyleOptionViewItem& opzione) const;
    // The row's line or lines of the second text, laid out as a verse without marks.
    const RigaNaturale& NaturaleFronte(const QModelIndex& indice, const QFont& font) const;
    // A layout of the row's text wrapped in `larghezza`, with its marks and room.
    qreal Impagina(QTextLayout& layout, const RigaNaturale& naturale, qreal larghezza) const;
    // The height of `naturale` in `larghezza`, and its drawing there from `origine`.
    qreal Altezza(const RigaNaturale& naturale, qreal larghezza) const;
    void DisegnaFronte(QPainter* pittore, const QStyleOptionViewItem& opzione, const QRect& parte,
                       const QColor& colore) const;

    QListView* lista_;
    NumeriVersi numeri_ = NumeriVersi::OgniTerzo;
    bool metrica_ = false;
    bool fronte_ = false;
    mutable std::vector<std::unique_ptr<RigaNaturale>> naturali_;
    mutable std::vector<std::unique_ptr<RigaNaturale>> naturaliFronte_;
};

} // namespace orvanta::views
