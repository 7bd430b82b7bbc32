// Text that a reader or an imported file supplies (notes, verses, search words, citations)
// shown as it was written wherever it appears: Qt reads a tooltip that looks like HTML as
// HTML, so such a text would be drawn bold or as a live link, and lose its line breaks.
#pragma once

#include <QString>

namespace orvanta::views {

// A tooltip that shows `testo` literally, every line break kept and no other: whatever
// looks like markup in it is shown as typed. A text that does not look like markup is
// returned as it is.
QString SuggerimentoSemplice(const QString& testo);

// A long text cut down for a tooltip: each paragraph wrapped at the blanks into lines of
// at most `colonne` characters (a longer word is cut), and no more than `righe` lines, the
// last ending with "…" when the text goes on.
QString TestoRidotto(const QString& testo, int colonne = 60, int righe = 15);

} // namespace orvanta::views
