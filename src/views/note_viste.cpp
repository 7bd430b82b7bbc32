// Opening the notes store from the windows.
#include "views/note_viste.h"

#include "core/testo/cantiche.h"
#include "core/testo/citazioni.h"
#include "views/dialoghi.h"

#include <filesystem>

namespace orvanta::views {

namespace {

namespace fs = std::filesystem;

// The title of every message these functions show.
const QString titolo = QStringLiteral("Note e segnalibri");

} // namespace

std::unique_ptr<core::ArchivioNote> ApriNoteLettore(QWidget* genitore)
{
    core::Apertura a = core::ApriNote();
    // The user is asked only for a damaged file or one from a newer version. A No returns no store
    // and shows nothing more, since the question already carried the reason.
    if (a.esito == core::EsitoApertura::Danneggiato ||
        a.esito == core::EsitoApertura::VersioneFutura) {
        const QString domanda =
            QString::fromStdString(a.messaggio) +
            QStringLiteral(
                "\n\nSpostarlo da parte, intatto, come %1 e cominciare un nuovo file di note?")
                .arg(QString::fromStdString(
                    fs::path(core::NomeDaParte(core::PercorsoNote())).filename().string()));
        if (DialoghiCorrenti().Messaggio(genitore, domanda, Pulsanti::SiNo, Icona::Esclamazione,
                                         titolo) != Risposta::Si)
            return nullptr;
        // If moving the file aside throws, the outcome becomes NonDisponibile with no store and
        // the error's text, which the message below shows.
        try {
            core::MettiDaParte(core::PercorsoNote());
            a = core::ApriNote();
        } catch (const core::ErroreNote& e) {
            a = {core::EsitoApertura::NonDisponibile, nullptr, e.what()};
        }
    }
    // Whatever message is left is shown once: as information when a store opened anyway, as a
    // warning when none did.
    if (!a.messaggio.empty())
        DialoghiCorrenti().Messaggio(genitore, QString::fromStdString(a.messaggio), Pulsanti::Ok,
                                     a.archivio ? Icona::Informazione : Icona::Esclamazione,
                                     titolo);
    return std::move(a.archivio);
}

QString VersoCambiatoQt()
{
    return QString::fromUtf8(core::VersoCambiato.data(),
                             static_cast<qsizetype>(core::VersoCambiato.size()));
}

// The book and canto within the book are turned into the global canto index that the short
// reference takes.
QString RiferimentoVerso(const core::PostoVerso& posto)
{
    return QString::fromStdString(
        core::RiferimentoBreve(core::IndiceGlobale(posto.libro, posto.canto), posto.verso));
}

} // namespace orvanta::views
