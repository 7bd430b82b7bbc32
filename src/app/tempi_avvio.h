// Start-up timestamps for measuring from outside: with ORVANTA_TEMPI_AVVIO set in the
// environment, each moment prints "<name> <CLOCK_MONOTONIC nanoseconds>" on standard error,
// the clock a launcher reads too. Without it nothing is printed and nothing is watched.
#pragma once

class QWidget;

namespace orvanta::app {

// Prints the moment now.
void SegnaMomento(const char* nome);

// Prints the moment the window is first painted (once, when its first paint is done).
void SegnaPrimoDisegno(QWidget* finestra, const char* nome);

} // namespace orvanta::app
