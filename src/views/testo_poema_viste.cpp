// The poem text as the reading views reach it.
#include "views/testo_poema_viste.h"

#include <QLocale>

#include "core/sistema/cartella_temp.h"
#include "views/dialoghi.h"

namespace orvanta::views {

std::string PercorsoPoema()
{
    return core::CartellaTemp() + "orvanta.plq";
}

bool TestoDisponibile(QWidget* genitore, const std::string& percorso)
{
    if (core::EsisteFile(percorso))
        return true;
    // The path as it is: in capitals it would name another file here.
    DialoghiCorrenti().Messaggio(
        genitore,
        QStringLiteral("Impossibile trovare il file\n") + QString::fromStdString(percorso),
        Pulsanti::Ok, Icona::Esclamazione, QStringLiteral("Ostrana Orvanta"));
    return false;
}

QString ChiediTestoDaCercare(QWidget* genitore, const QString& iniziale)
{
    return DialoghiCorrenti().Input(genitore,
                                    QStringLiteral("Inserisci la parola o frase da ricercare:"),
                                    QStringLiteral("Ostrana Orvanta"), iniziale);
}

QLocale LocaleConMigliaia()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace orvanta::views
