// The column of the second text beside the verses ("Testo a fronte"): what each row of a
// verse list shows of it, kept in the row's own data so that the reader's list and the
// reading mode draw it alike with the same delegate.
#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

#include "core/fronte/allineamento.h"

#include <vector>

class QListWidget;
class QListWidgetItem;

namespace orvanta::views {

// The row's lines of the second text, joined by U+2028 (a line break of its own): empty
// for a row beside which the second text has nothing.
inline constexpr int RuoloFronte = Qt::UserRole + 1;
// The row's place in its block (Blocco flags).
inline constexpr int RuoloBlocco = Qt::UserRole + 2;
// The other edition's reading of the verse, when its words differ; none otherwise.
inline constexpr int RuoloVariante = Qt::UserRole + 3;

// Where a row stands in the alignment. Line beside line every row is a block of its own and
// none of these is set; tercet by tercet or by proportion the rows of a block are drawn
// together, as a block, so that no verse reads as the translation of the line beside it.
enum Blocco : int {
    PerBlocchi = 1,    // the canto is aligned by blocks
    InizioBlocco = 2,  // the block's first verse
    FineBlocco = 4,    // the block's last verse
    BloccoDispari = 8, // every other block, shaded apart from its neighbours
};

// One row of the list with the column shown.
struct RigaFronte {
    QString testo;  // RuoloFronte
    int blocco = 0; // RuoloBlocco
    QString variante;
};

// The rows of a canto of `versi` verses beside the second text's `righe` as `allineamento`
// sets them: each block's lines spread over its verses from the first (a block of 3 verses
// and 4 lines gives 2, 1 and 1), so that a block starts level on both sides.
std::vector<RigaFronte> RigheAFronte(const core::AllineamentoCanto& allineamento,
                                     const std::vector<QString>& righe, int versi);

// What a screen reader hears of the second text with one row: line beside line the row's own
// line; by blocks, on a block's first row all the block's lines, and on its other rows none,
// so that a block is heard once, with the verses it stands beside.
struct FronteDaLeggere {
    QStringList righe; // none: nothing to add to the verse
    bool blocco = false;
    int versi = 1; // the verses the lines stand beside, from the row's on
};
FronteDaLeggere DaLeggere(const std::vector<RigaFronte>& righe, int riga);

// Puts `riga` in the data of `voce`, or with none takes the column away from it. Given
// before the item joins its list, it costs the list nothing.
void DaiFronte(QListWidgetItem& voce, const RigaFronte* riga);

// The same for every row of `lista`: `righe` one a verse, or none to take the column away.
void MostraFronte(QListWidget* lista, const std::vector<RigaFronte>& righe);

} // namespace orvanta::views
