// A verse of the reader with its metre shown: its syllables parted by a light mark, its
// joins marked, its stressed syllables in bold, and where each metrical position falls,
// for the numbers the current verse shows under it.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QTextLayout>

#include <utility>
#include <vector>

class QPainter;

namespace orvanta::views {

struct VersoMetrico {
    QString testo;
    QList<QTextLayout::FormatRange> formati;
    // Each position's letters in `testo`: [first, last + 1).
    std::vector<std::pair<int, int>> sillabe;
    std::vector<bool> accentate;
};

// `verso` as the list shows it; `tenue` is the colour of the light marks.
VersoMetrico MarcaVerso(const QString& verso, const QColor& tenue);

// "11 sillabe, a minore (6-10)".
QString DescrizioneVerso(const QString& verso);

// The positions 1, 2, … under their syllables in `layout` (laid out from `metrico.testo`),
// in a font `font` smaller than the verse's, the stressed ones in bold.
void DisegnaPosizioni(QPainter& pittore, const QTextLayout& layout, const VersoMetrico& metrico,
                      const QPointF& origine, const QFont& font, const QColor& colore);

// The font of the positions for a verse in `font`, and the room they take under each line.
QFont FontPosizioni(const QFont& font);
qreal AltezzaPosizioni(const QFont& font);

} // namespace orvanta::views
