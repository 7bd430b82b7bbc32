// What screen readers are told of the main window's toolbar, which paints its buttons itself
// and so has no child widgets Qt could describe: the bar as a tool bar with one push button
// per picture button, named by its caption, described by its tooltip, disabled with it, at
// its place on the screen, pressed by the press action.
#pragma once

namespace orvanta::widgets {

// Has Qt ask for the toolbar's interface here. Only the first call does anything.
void InstallaAccessibilitaBarra();

} // namespace orvanta::widgets
