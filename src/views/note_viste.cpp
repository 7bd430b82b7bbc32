// Opening the notes store from the windows.
#include "views/note_viste.h"

#include "core/testo/cantiche.h"
#include "core/testo/citazioni.h"
#include "views/dialoghi.h"

#include <filesystem>

namespace orvanta::views {
using namespace core;

namespace {

namespace fs = std::filesystem;

const QString titolo = QStringLiteral("Note e segnalibri");

} // namespace

std::unique_ptr<ArchivioNote> ApriNoteLettore(QWidget* genitore)
{
    Apertura a = ApriNote();
    if (a.esito == EsitoApertura::Danneggiato || a.esito == EsitoApertura::VersioneFutura) {
        const QString domanda =
            QString::fromStdString(a.messaggio) +
            QStringLiteral("\n\nSpostarlo da parte, intatto, come %1 e cominciare un nuovo file di note?")
                .arg(QString::fromStdString(fs::path(NomeDaParte(PercorsoNote())).filename().string()));
        if (DialoghiCorrenti().Messaggio(genitore, domanda, Pulsanti::SiNo, Icona::Esclamazione, titolo) !=
            Risposta::Si)
            return nullptr;
        try {
            MettiDaParte(PercorsoNote());
            a = ApriNote();
        } catch (const ErroreNote& e) {
            a = {EsitoApertura::NonDisponibile, nullptr, e.what()};
        }
    }
    if (!a.messaggio.empty())
        DialoghiCorrenti().Messaggio(genitore, QString::fromStdString(a.messaggio), Pulsanti::Ok,
                                     a.archivio ? Icona::Informazione : Icona::Esclamazione, titolo);
    return std::move(a.archivio);
}

QString VersoCambiatoQt()
{
    return QString::fromUtf8(VersoCambiato.data(), static_cast<qsizetype>(VersoCambiato.size()));
}

QString RiferimentoVerso(const PostoVerso& posto)
{
    return QString::fromStdString(RiferimentoBreve(IndiceGlobale(posto.libro, posto.canto), posto.verso));
}

} // namespace orvanta::views
