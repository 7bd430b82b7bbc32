// Qt's own texts in Italian: the buttons and standard texts of the dialogs ("Annulla",
// "Sì"), whatever the user's locale, since the whole interface is Italian.
#pragma once

class QCoreApplication;

namespace orvanta::app {

// Installs Qt's Italian translations (Debian's qt6-translations-l10n) in the application;
// false, with Qt's English left in place, when they are not installed.
bool CaricaTraduzioniQt(QCoreApplication& applicazione);

} // namespace orvanta::app
