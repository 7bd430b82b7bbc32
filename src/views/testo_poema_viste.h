// What the reading views share about the poem text: where it is, the message when it is
// missing, and the question that asks for the text to search.
#pragma once

#include <QLocale>
#include <QString>

#include <string>

class QWidget;

namespace orvanta::views {

// CartellaTemp() + "orvanta.plq".
std::string PercorsoPoema();

// True when the file can be read; otherwise tells the user which file is missing.
bool TestoDisponibile(QWidget* genitore, const std::string& percorso);

// Asks for the word or phrase to search, offering `iniziale`; empty when the user typed
// nothing or cancelled.
QString ChiediTestoDaCercare(QWidget* genitore, const QString& iniziale = {});

// The user's locale with thousands always grouped, as the views' number patterns want.
QLocale LocaleConMigliaia();

} // namespace orvanta::views
