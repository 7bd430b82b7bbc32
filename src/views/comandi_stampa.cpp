// The print commands of the eight views, in one frame: preparation, question, file-in-use
// test, job, viewer. The jobs themselves know nothing of windows.
#include "views/comandi_stampa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QModelIndexList>
#include <QPointer>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include "core/sistema/cartella_temp.h"
#include "core/sistema/impostazioni.h"
#include "core/sistema/motivi_errore.h"
#include "core/sistema/risorse.h"
#include "core/testo/cantiche.h"
#include "core/testo/numero_romano.h"
#include "core/testo/testo_poema.h"
#include "print/catalogo_stampe.h"
#include "print/file_in_uso.h"
#include "views/Orvanta.h"
#include "views/Ricerca.h"
#include "views/Vorlano.h"
#include "views/dialoghi.h"
#include "views/fronte_viste.h"
#include "views/modello_opera.h"
#include "views/testo_poema_viste.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <utility>

namespace orvanta::views {

namespace {

namespace Stampe = orvanta::print::Stampe;

const QString titolo = QStringLiteral("Ostrana Orvanta");

Visualizzatore& VisualizzatoreCorrente()
{
    static Visualizzatore corrente;
    return corrente;
}

// The desktop's opener, xdg-open, on the file; nobody waits for it. It fails to start when
// it is not installed, and ends in failure when it finds no viewer for PDF files.
void ApriConXdgOpen(const QString& percorso, std::function<void()> nonAperto)
{
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({percorso});
    opener->setStandardInputFile(QProcess::nullDevice());
    // The viewer may stay attached to the opener: what it says goes where ours goes, and
    // no pipe it could fill is left unread.
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, nonAperto](QProcess::ProcessError errore) {
                         if (errore != QProcess::FailedToStart)
                             return;
                         nonAperto();
                         opener->deleteLater();
                     });
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, nonAperto](int codice, QProcess::ExitStatus stato) {
                         if (stato != QProcess::NormalExit || codice != 0)
                             nonAperto();
                         opener->deleteLater();
                     });
    opener->start();
}

void Visualizza(const QString& percorso, std::function<void()> nonAperto)
{
    if (const Visualizzatore& v = VisualizzatoreCorrente())
        v(percorso, std::move(nonAperto));
    else
        ApriConXdgOpen(percorso, std::move(nonAperto));
}

QString Q(std::string_view testo)
{
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

// A copy of the print where the user chooses: the print itself goes at "Esci".
void SalvaCopia(QWidget* genitore, const QString& file)
{
    const QString proposto =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QFileInfo(file).fileName());
    const QString destinazione = DialoghiCorrenti().FileDaSalvare(
        genitore, QStringLiteral("Salva una copia della stampa"), proposto);
    if (destinazione.isEmpty())
        return;
    QFile origine(file);
    QSaveFile copia(destinazione);
    if (origine.open(QIODevice::ReadOnly) && copia.open(QIODevice::WriteOnly) &&
        copia.write(origine.readAll()) == origine.size() && copia.commit())
        return;
    const QString motivo =
        origine.error() != QFileDevice::NoError ? origine.errorString() : copia.errorString();
    DialoghiCorrenti().Messaggio(
        genitore,
        QStringLiteral("Impossibile salvare la copia\n%1\n\n%2").arg(destinazione, motivo),
        Pulsanti::Ok, Icona::Esclamazione, titolo);
}

// Said when no program could open the print, with the way to keep it.
void NessunProgramma(QWidget* genitore, const QString& file)
{
    if (DialoghiCorrenti().Messaggio(
            genitore,
            QStringLiteral("Nessun programma per aprire i PDF: la stampa è nel file\n%1\n\n"
                           "Il file sarà cancellato all'uscita dal programma; per tenerlo, "
                           "salvane una copia.")
                .arg(file),
            Pulsanti::OkSalvaCopia, Icona::Esclamazione, titolo) == Risposta::SalvaCopia)
        SalvaCopia(genitore, file);
}

std::string S(const QString& testo)
{
    return testo.toUtf8().toStdString();
}

bool Domanda(QWidget* genitore, const QString& testo)
{
    return DialoghiCorrenti().Messaggio(genitore, testo, Pulsanti::SiNo, Icona::Domanda, titolo) ==
           Risposta::Si;
}

void Avviso(QWidget* genitore, const QString& testo, const QString& titoloAvviso = titolo)
{
    DialoghiCorrenti().Messaggio(genitore, testo, Pulsanti::Ok, Icona::Informazione, titoloAvviso);
}

void TroppiVersi(QWidget* genitore)
{
    Avviso(genitore, QStringLiteral("Non puoi selezionare più di 60 versi!"),
           QStringLiteral("Ostrana orvanta"));
}

// Every line of the installed text, which the whole-work print and the numbers page read.
orvanta::core::TabellaRighe RigheDelTesto(const Stampe::Lavoro& l)
{
    auto righe = Stampe::CaricaOpera(l.cartella);
    if (!righe)
        throw std::runtime_error("Impossibile trovare il file " + l.cartella + "orvanta.plq");
    return std::move(*righe);
}

std::vector<std::string> RigheDellaBiografia(const Stampe::Lavoro& l)
{
    auto righe = Stampe::CaricaBiografia(l.cartella);
    if (!righe)
        throw std::runtime_error("Impossibile trovare il file " + l.cartella + "vorlano.plq");
    return std::move(*righe);
}

// The text a job reads, from the temporary folder where the program wrote it at start.
void LeggiTesto(Stampe::Testo testo, const Stampe::Lavoro& l, Stampe::Richiesta& richiesta)
{
    if (testo == Stampe::Testo::Poema)
        richiesta.opera = RigheDelTesto(l);
    else if (testo == Stampe::Testo::Biografia)
        richiesta.biografia = RigheDellaBiografia(l);
}

// The end of every command: the file-in-use test, the text the job reads, the job, the
// viewer. A job that fails leaves the program running and says which file and why.
QString Esegui(QWidget* genitore, const Stampe::VoceCatalogo& voce, Stampe::Richiesta richiesta,
               const core::Impostazioni& impostazioni)
{
    const std::string nome = voce.file(richiesta);
    std::string percorso;
    try {
        const std::string cartella = core::CartellaTemp();
        percorso = cartella + nome;
        if (orvanta::print::FileInUso::VerificaFileInUso(
                percorso, [genitore](std::string_view t) { Avviso(genitore, Q(t)); }))
            return {};
        const Stampe::Lavoro lavoro{percorso, cartella, impostazioni, {}};
        LeggiTesto(voce.testo, lavoro, richiesta);
        voce.stampa(lavoro, richiesta);
        // Quitting deletes this print, and only while it is still this one.
        core::RicordaFileScritto(percorso);
    } catch (const std::exception& errore) {
        DialoghiCorrenti().Messaggio(genitore,
                                     QStringLiteral("Impossibile stampare il file\n") +
                                         Q(percorso.empty() ? nome : percorso) +
                                         QStringLiteral("\n\n") + Q(core::SpiegaErrore(errore)),
                                     Pulsanti::Ok, Icona::Esclamazione, titolo);
        return {};
    }
    const QString scritto = Q(percorso);
    // The message may come once the opener has ended, when the view may be gone.
    Visualizza(scritto, [genitore = QPointer<QWidget>(genitore), scritto] {
        NessunProgramma(genitore, scritto);
    });
    return scritto;
}

// The whole canto `riferimento`, once the user agrees.
QString ChiediCanto(QWidget* vista, const QString& riferimento, Stampe::Richiesta richiesta,
                    const core::Impostazioni& impostazioni)
{
    if (!Domanda(vista,
                 QStringLiteral("Vuoi stampare il canto selezionato?\r\n(") + riferimento + ")"))
        return {};
    return Esegui(vista, Stampe::Voce("canto"), std::move(richiesta), impostazioni);
}

// First and last selected row of a list, both 0 when nothing is selected.
std::pair<int, int> PrimoEUltimo(const QModelIndexList& selezionate)
{
    if (selezionate.isEmpty())
        return {0, 0};
    const auto [min, max] = std::minmax_element(
        selezionate.begin(), selezionate.end(),
        [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    return {min->row(), max->row()};
}

QString StampaLettore(Orvanta& lettore, const core::Impostazioni& impostazioni)
{
    if (!TestoDisponibile(&lettore, PercorsoPoema()))
        return {};
    const std::string libro = S(lettore.CanticaMostrata());
    const int canto = lettore.CantoMostrato();
    const QString riferimento = Q(libro) + QStringLiteral(" canto ") + Q(core::NumeroRomano(canto));
    Stampe::Richiesta richiesta;
    richiesta.libro = libro;
    richiesta.canto = canto;
    for (const QString& verso : lettore.VersiMostrati())
        richiesta.versi.push_back(S(verso));
    // The second text in its column beside the verses, as the reader shows it.
    if (const TestoFronteViste* fronte = lettore.TestoAFronte())
        richiesta.fronte = fronte->DelCanto(core::IndiceGlobale(core::LibroDaNome(libro), canto));
    if (lettore.CantoIntero())
        return ChiediCanto(&lettore, riferimento, std::move(richiesta), impostazioni);
    const auto [primo, ultimo] = PrimoEUltimo(lettore.RigheSelezionate());
    if (ultimo - primo > 59) {
        TroppiVersi(&lettore);
        return {};
    }
    if (!Domanda(&lettore,
                 QStringLiteral("Vuoi stampare i versi selezionati?\r\n(%1 - Versi %2 - %3)")
                     .arg(riferimento)
                     .arg(primo + 1)
                     .arg(ultimo + 1)))
        return {};
    richiesta.primo = primo;
    richiesta.ultimo = ultimo;
    return Esegui(&lettore, Stampe::Voce("versi"), std::move(richiesta), impostazioni);
}

QString StampaRicerca(Ricerca& ricerca, const core::Impostazioni& impostazioni)
{
    if (!TestoDisponibile(&ricerca, PercorsoPoema()))
        return {};
    const std::string libro = S(ricerca.CanticaColpo());
    const int canto = ricerca.CantoColpo();
    const int l = core::LibroDaNome(libro);
    const std::vector<core::VoceOpera>& voci = ricerca.Modello().Voci();
    if (l < 0 || canto < 1 || canto > core::Cantiche[static_cast<std::size_t>(l)].canti ||
        voci.empty())
        return {};
    const int g = core::IndiceGlobale(l, canto);
    Stampe::Richiesta richiesta;
    richiesta.libro = libro;
    richiesta.canto = canto;
    richiesta.versi = core::LeggiCanto(PercorsoPoema(), g).value_or(std::vector<std::string>{});
    // Only the selected verses of the hit's canto are offered: a selection that runs on
    // into other cantos (every hit of "Tutti", for one) would name verses this canto has not.
    QModelIndexList delCanto;
    for (const QModelIndex& indice : ricerca.RigheSelezionate()) {
        const core::VoceOpera& v = voci[static_cast<std::size_t>(indice.row())];
        if (v.canto == g && !v.testo.empty())
            delCanto.append(indice);
    }
    const QString riferimento = Q(libro) + QStringLiteral(" canto ") + Q(core::NumeroRomano(canto));
    if (delCanto.isEmpty())
        return ChiediCanto(&ricerca, riferimento, std::move(richiesta), impostazioni);
    const auto [primo, ultimo] = PrimoEUltimo(delCanto);
    const int vPrimo = core::NumeroVersoOpera(voci, static_cast<std::size_t>(primo));
    const int vUltimo = NumeroVersoOpera(voci, static_cast<std::size_t>(ultimo));
    const Risposta risposta = DialoghiCorrenti().Messaggio(
        &ricerca,
        QStringLiteral("Vuoi stampare il canto selezionato?\r\n(%1)\r\n\r\noppure i versi %2 - %3 "
                       "del canto?\r\n\r\n"
                       "(Scegli SI per il Canto, NO per i Versi, oppure Annulla)")
            .arg(riferimento)
            .arg(vPrimo)
            .arg(vUltimo),
        Pulsanti::SiNoAnnulla, Icona::Informazione, titolo);
    if (risposta == Risposta::Si) {
        return Esegui(&ricerca, Stampe::Voce("canto"), std::move(richiesta), impostazioni);
    }
    if (risposta != Risposta::No)
        return {};
    if (ultimo - primo > 59) {
        TroppiVersi(&ricerca);
        return {};
    }
    // The list and the canto are read apart: a text changed in between has other verses.
    if (static_cast<std::size_t>(vUltimo) > richiesta.versi.size()) {
        Avviso(&ricerca,
               QStringLiteral("I versi selezionati non sono tutti del canto scelto\r\n(%1).")
                   .arg(riferimento));
        return {};
    }
    richiesta.primo = vPrimo - 1;
    richiesta.ultimo = vUltimo - 1;
    return Esegui(&ricerca, Stampe::Voce("versi"), std::move(richiesta), impostazioni);
}

QString StampaVorlano(Vorlano& vorlano, const core::Impostazioni& impostazioni)
{
    if (!TestoDisponibile(&vorlano, core::CartellaTemp() + "vorlano.plq"))
        return {};
    if (!Domanda(
            &vorlano,
            QStringLiteral("Vuoi stampare le informazioni su Vorlano della sezione selezionata?")))
        return {};
    Stampe::Richiesta richiesta;
    richiesta.sezione = std::max(0, vorlano.SezioneScelta());
    return Esegui(&vorlano, Stampe::Voce("biografia"), std::move(richiesta), impostazioni);
}

// The commands that need nothing from their view: the view, the job and the question.
struct ComandoFisso {
    core::Vista vista;
    const Stampe::VoceCatalogo& lavoro;
    const char* domanda;
};

const std::array<ComandoFisso, 5> comandiFissi{{
    {core::Vista::Numeri, Stampe::Voce("numeri"), "Vuoi stampare i numeri della Ostrana Orvanta?"},
    {core::Vista::Inferno, Stampe::Voce("inferno"),
     "Vuoi stampare la struttura dell'Inferno vorlanesco?"},
    {core::Vista::Purgatorio, Stampe::Voce("purgatorio"),
     "Vuoi stampare la struttura del Purgatorio vorlanesco?"},
    {core::Vista::Paradiso, Stampe::Voce("paradiso"),
     "Vuoi stampare la struttura del Paradiso vorlanesco?"},
    {core::Vista::Informazioni, Stampe::Voce("opera"),
     "Vuoi visualizzare l'intera Ostrana Orvanta?"},
}};

QString StampaFissa(const ComandoFisso& comando, QWidget* vista,
                    const core::Impostazioni& impostazioni)
{
    // The pictures are written whatever the answer will be.
    for (const Stampe::Figura& figura : comando.lavoro.figure)
        core::EstraiRisorsa(std::string(figura.file), figura.risorsa);
    if (comando.lavoro.testo == Stampe::Testo::Poema && !TestoDisponibile(vista, PercorsoPoema()))
        return {};
    if (!Domanda(vista, QString::fromUtf8(comando.domanda)))
        return {};
    return Esegui(vista, comando.lavoro, {}, impostazioni);
}

} // namespace

void ImpostaVisualizzatore(Visualizzatore visualizzatore)
{
    VisualizzatoreCorrente() = std::move(visualizzatore);
}

QString ComandoStampa(core::Vista vistaCorrente, QWidget* vista,
                      const core::Impostazioni& impostazioni)
{
    try {
        if (auto* lettore = qobject_cast<Orvanta*>(vista);
            lettore && vistaCorrente == core::Vista::Lettore)
            return StampaLettore(*lettore, impostazioni);
        if (auto* ricerca = qobject_cast<Ricerca*>(vista);
            ricerca && vistaCorrente == core::Vista::Ricerca)
            return StampaRicerca(*ricerca, impostazioni);
        if (auto* vorlano = qobject_cast<Vorlano*>(vista);
            vorlano && vistaCorrente == core::Vista::Biografia)
            return StampaVorlano(*vorlano, impostazioni);
        for (const ComandoFisso& comando : comandiFissi)
            if (comando.vista == vistaCorrente)
                return StampaFissa(comando, vista, impostazioni);
    } catch (const std::runtime_error& errore) {
        // Only the temporary folder can fail this early: it is not safe to use.
        DialoghiCorrenti().Messaggio(vista, Q(core::SpiegaErrore(errore)), Pulsanti::Ok,
                                     Icona::Esclamazione, titolo);
    }
    return {};
}

} // namespace orvanta::views
