// Turns a window's maximise button on or off. The main window uses it once, to leave
// itself without a usable maximise button.
#pragma once

class QWidget;

namespace orvanta::widgets::modCloseBtn {

// Shows or removes the maximise button of a top-level window, keeping its other caption
// buttons. Throws std::invalid_argument, with the text "modCloseBtn::EnableMaxButton() -
// ..." naming the cause, for a null pointer or a widget that is not a window.
void EnableMaxButton(QWidget* hWnd, bool Enable);

} // namespace orvanta::widgets::modCloseBtn
