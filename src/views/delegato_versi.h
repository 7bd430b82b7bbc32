// How the reader's list draws a verse: its number in a left margin, as printed editions set
// it, then its mark, then its text, which wraps with a hanging indent where the list is too
// narrow for it, so that no verse is ever cut.
#pragma once

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>

#include "views/metrica_versi.h"

#include <memory>
#include <optional>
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
    // verse leaves room under each line for its positions. Where the list is too narrow,
    // the same layout is laid out again on the glyphs it keeps.
    struct RigaNaturale {
        // A marked verse on one line is never less tall than `rigaMinima`.
        RigaNaturale(const QString& testo, const QFont& font, bool metrica, bool corrente,
                     const QColor& tenue, qreal rigaMinima);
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
        // The width the layout is laid out for now (its own line: any width it fits), and
        // its height there.
        mutable qreal dispostaIn;
        mutable qreal altezzaDisposta;
    };
    // The state a row's marks depend on: whether it is the current verse, and the colour of
    // its light marks.
    struct StatoRiga {
        bool corrente = false;
        QColor tenue;
    };
    StatoRiga Stato(const QModelIndex& indice) const;
    // The row's layout when one was made for its text, font and state; else null.
    const RigaNaturale* Fatta(const QModelIndex& indice, const QStyleOptionViewItem& opzione,
                              const StatoRiga& stato) const;
    const RigaNaturale& Naturale(const QModelIndex& indice,
                                 const QStyleOptionViewItem& opzione) const;

    // The height of a marked verse that surely fits on one line of `larghezza`, found from
    // its marked text and the advances of its characters, without shaping it: a canto's
    // rows are all sized when it opens, and only those drawn need their layout. None when
    // it might not fit.
    std::optional<qreal> AltezzaSegnata(const QString& testo, const QFont& font,
                                        const StatoRiga& stato, qreal larghezza) const;
    // The height of a marked line in `font`, from a line that holds a piece of each kind
    // (plain, bold, the light marks, a dialefe, a dieresis), so that no verse's is taller.
    qreal RigaSegnata(const QFont& font) const;
    // The advance of a character alone, plain or bold, in `font`.
    qreal Avanzamento(const QFont& font, QChar c, bool grassetto) const;
    // The row's layout laid out for `larghezza`: on its own line where it fits, else
    // wrapped, with its room; its height in `altezza` when asked.
    const QTextLayout& Disponi(const RigaNaturale& naturale, qreal larghezza,
                               qreal* altezza = nullptr) const;
    // The row's line or lines of the second text, laid out as a verse without marks.
    const RigaNaturale& NaturaleFronte(const QModelIndex& indice, const QFont& font) const;
    void DisegnaFronte(QPainter* pittore, const QStyleOptionViewItem& opzione, const QRect& parte,
                       const QColor& colore) const;

    QListView* lista_;
    NumeriVersi numeri_ = NumeriVersi::OgniTerzo;
    bool metrica_ = false;
    bool fronte_ = false;
    mutable std::vector<std::unique_ptr<RigaNaturale>> naturali_;
    // Per row, the height AltezzaSegnata gave it before its layout was made (0: none), so
    // that a layout that comes out otherwise asks for the row to be sized again.
    mutable std::vector<qreal> stimate_;
    // For the font they were measured in: a marked line's height, the characters' advances.
    mutable QFont fontMisure_;
    mutable qreal rigaSegnata_ = 0;
    mutable QHash<char16_t, qreal> avanzamenti_[2];
    mutable std::vector<std::unique_ptr<RigaNaturale>> naturaliFronte_;
};

} // namespace orvanta::views
