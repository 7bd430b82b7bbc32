// Maximise button of a window, switched through its window hints.
#include "widgets/modCloseBtn.h"

#include <QWidget>

#include <stdexcept>

namespace orvanta::widgets::modCloseBtn {

void EnableMaxButton(QWidget* hWnd, bool Enable)
{
    if (hWnd == nullptr)
        throw std::invalid_argument("modCloseBtn::EnableMaxButton() - Invalid Window Handle");
    // A child widget has no caption buttons; changing its hints would turn it into a window.
    if (!hWnd->isWindow())
        throw std::invalid_argument("modCloseBtn::EnableMaxButton() - Menu Item Not Found");

    // Without CustomizeWindowHint the window manager draws every button whatever the hints
    // say, so the buttons to keep are named explicitly.
    Qt::WindowFlags flags = hWnd->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint;
    flags.setFlag(Qt::WindowMaximizeButtonHint, Enable);
    if (flags == hWnd->windowFlags())
        return;

    // New hints take effect only when the window is shown again, as a frame redraw would.
    const bool visibile = hWnd->isVisible();
    hWnd->setWindowFlags(flags);
    if (visibile)
        hWnd->show();
}

} // namespace orvanta::widgets::modCloseBtn
