// Opening the notes store from the windows.
#include "note_viste.h"

#include "cantiche.h"
#include "citazioni.h"
#include "dialoghi.h"

namespace orvanta::views {
using namespace core;

namespace {

const QString titolo = QStringLiteral("Note e segnalibri");

} // namespace

std::unique_ptr<ArchivioNote> ApriNoteLettore(QWidget* genitore)
{
    Apertura a = ApriNote();
    if (a.esito == EsitoApertura::Danneggiato || a.esito == EsitoApertura::VersioneFutura) {
        const QString domanda =
            QString::fromStdString(a.messaggio) +
            QStringLiteral("\n\nSpostarlo da parte (il file resta com'\u00E8, con un altro nome) e cominciare un nuovo "
                           "file di note?");
        if (DialoghiCorrenti().Messaggio(genitore, domanda, Pulsanti::SiNo, Icona::Esclamazione, titolo) !=
            Risposta::Si)
            return nullptr;
        try {
            const std::string daParte = MettiDaParte(PercorsoNote());
            a = ApriNote();
            if (a.archivio)
                a.messaggio = "Il vecchio file delle note ora si chiama " + daParte + ".";
        } catch (const ErroreNote& e) {
            a = {EsitoApertura::NonDisponibile, nullptr, e.what()};
        }
    }
    if (!a.messaggio.empty())
        DialoghiCorrenti().Messaggio(genitore, QString::fromStdString(a.messaggio), Pulsanti::Ok,
                                     a.archivio ? Icona::Informazione : Icona::Esclamazione, titolo);
    return std::move(a.archivio);
}

QString RiferimentoVerso(const PostoVerso& posto)
{
    return QString::fromStdString(RiferimentoBreve(IndiceGlobale(posto.libro, posto.canto), posto.verso));
}

} // namespace orvanta::views
