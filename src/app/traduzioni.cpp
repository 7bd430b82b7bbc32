// Qt's Italian translations, from the folder where Qt keeps its own.
#include "app/traduzioni.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace orvanta::app {

bool CaricaTraduzioniQt(QCoreApplication& applicazione)
{
    auto* traduttore = new QTranslator(&applicazione);
    if (!traduttore->load(QStringLiteral("qtbase_it"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduttore;
        return false;
    }
    return QCoreApplication::installTranslator(traduttore);
}

} // namespace orvanta::app
