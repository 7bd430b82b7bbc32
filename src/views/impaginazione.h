// The tight margins of the reading views: their controls must fit the main window's
// inside, which the toolbar and the status bar leave short.
#pragma once

#include "schermo.h"

#include <QLayout>

namespace Ostrana {

// Applies the views' margins and spacing to a layout and gives it back.
template <class Layout>
Layout* Compatta(Layout* layout)
{
    layout->setContentsMargins(Px(90), Px(60), Px(90), Px(60));
    layout->setSpacing(Px(60));
    return layout;
}

} // namespace Ostrana
