// The common frame of the reading views: size, margins, shadowed heading over the body.
// Their controls must fit the main window's inside at its smallest, which the toolbar and
// the status bar leave short, hence the tight margins.
#pragma once

#include <QLayout>
#include <QSize>

#include "widgets/schermo.h"

class QHBoxLayout;
class QWidget;

namespace orvanta::views {

// Applies the views' margins and spacing to a layout and gives it back.
template <class Layout>
Layout* Compatta(Layout* layout)
{
    layout->setContentsMargins(widgets::Px(90), widgets::Px(60), widgets::Px(90), widgets::Px(60));
    layout->setSpacing(widgets::Px(60));
    return layout;
}

// The main window's inside at its smallest (10,875 x 7,650 twips) less its toolbar and
// status bar.
QSize DimensioneVista();

// Gives the view its font and its shadowed heading; returns the row below the heading.
QHBoxLayout* ImpaginaVista(QWidget* vista, const QString& titolo);

} // namespace orvanta::views
