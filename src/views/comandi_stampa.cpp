// The print commands of the eight views, in one frame: preparation, question, file-in-use
// test, job, viewer. The jobs themselves know nothing of windows.
#include "views/comandi_stampa.h"

#include <QDesktopServices>
#include <QModelIndexList>
#include <QUrl>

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
#include "views/modello_opera.h"
#include "views/testo_poema_viste.h"

#include <algorithm>
#include <array>
#include <exception>

namespace orvanta::views {

namespace {

namespace Stampe = orvanta::print::Stampe;

const QString titolo = QStringLiteral("Ostrana Orvanta");

Visualizzatore& VisualizzatoreCorrente()
{
    static Visualizzatore corrente;
    return corrente;
}

void Visualizza(const QString& percorso)
{
    if (const Visualizzatore& v = VisualizzatoreCorrente())
        v(percorso);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(percorso));
}

QString Q(std::string_view testo)
{
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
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
void Esegui(QWidget* genitore, const Stampe::VoceCatalogo& voce, Stampe::Richiesta richiesta,
            const core::Impostazioni& impostazioni)
{
    const std::string nome = voce.file(richiesta);
    std::string percorso;
    try {
        const std::string cartella = core::CartellaTemp();
        percorso = cartella + nome;
        if (orvanta::print::FileInUso::VerificaFileInUso(
                percorso, [genitore](std::string_view t) { Avviso(genitore, Q(t)); }))
            return;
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
        return;
    }
    Visualizza(Q(percorso));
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

void StampaLettore(Orvanta& lettore, const core::Impostazioni& impostazioni)
{
    if (!TestoDisponibile(&lettore, PercorsoPoema()))
        return;
    const std::string libro = S(lettore.CanticaMostrata());
    const int canto = lettore.CantoMostrato();
    const QString riferimento = Q(libro) + QStringLiteral(" canto ") + Q(core::NumeroRomano(canto));
    Stampe::Richiesta richiesta;
    richiesta.libro = libro;
    richiesta.canto = canto;
    for (const QString& verso : lettore.VersiMostrati())
        richiesta.versi.push_back(S(verso));
    if (lettore.CantoIntero()) {
        if (Domanda(&lettore,
                    QStringLiteral("Vuoi stampare il canto selezionato?\r\n(") + riferimento + ")"))
            Esegui(&lettore, Stampe::Voce("canto"), std::move(richiesta), impostazioni);
        return;
    }
    const auto [primo, ultimo] = PrimoEUltimo(lettore.RigheSelezionate());
    if (ultimo - primo > 59) {
        TroppiVersi(&lettore);
        return;
    }
    if (Domanda(&lettore,
                QStringLiteral("Vuoi stampare i versi selezionati?\r\n(%1 - Versi %2 - %3)")
                    .arg(riferimento)
                    .arg(primo + 1)
                    .arg(ultimo + 1))) {
        richiesta.primo = primo;
        richiesta.ultimo = ultimo;
        Esegui(&lettore, Stampe::Voce("versi"), std::move(richiesta), impostazioni);
    }
}

void StampaRicerca(Ricerca& ricerca, const core::Impostazioni& impostazioni)
{
    if (!TestoDisponibile(&ricerca, PercorsoPoema()))
        return;
    const std::string libro = S(ricerca.CanticaColpo());
    const int canto = ricerca.CantoColpo();
    const int l = core::LibroDaNome(libro);
    const std::vector<core::VoceOpera>& voci = ricerca.Modello().Voci();
    if (l < 0 || canto < 1 || canto > core::Cantiche[static_cast<std::size_t>(l)].canti ||
        voci.empty())
        return;
    const int g = core::IndiceGlobale(l, canto);
    Stampe::Richiesta richiesta;
    richiesta.libro = libro;
    richiesta.canto = canto;
    richiesta.versi = core::LeggiCanto(PercorsoPoema(), g).value_or(std::vector<std::string>{});
    const auto [primo, ultimo] = PrimoEUltimo(ricerca.RigheSelezionate());
    const int vPrimo = core::NumeroVersoOpera(voci, static_cast<std::size_t>(primo));
    const int vUltimo = NumeroVersoOpera(voci, static_cast<std::size_t>(ultimo));
    const QString riferimento = Q(libro) + QStringLiteral(" canto ") + Q(core::NumeroRomano(canto));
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
        Esegui(&ricerca, Stampe::Voce("canto"), std::move(richiesta), impostazioni);
        return;
    }
    if (risposta != Risposta::No)
        return;
    if (ultimo - primo > 59) {
        TroppiVersi(&ricerca);
        return;
    }
    // Rows of another canto, or the empty row that separates two, are no verses of this
    // canto: their numbers would print other verses than the ones selected.
    const auto delCanto = [&](int riga) {
        const core::VoceOpera& v = voci[static_cast<std::size_t>(riga)];
        return v.canto == g && !v.testo.empty();
    };
    if (!delCanto(primo) || !delCanto(ultimo) ||
        static_cast<std::size_t>(vUltimo) > richiesta.versi.size()) {
        Avviso(&ricerca,
               QStringLiteral("I versi selezionati non sono tutti del canto scelto\r\n(%1).")
                   .arg(riferimento));
        return;
    }
    richiesta.primo = vPrimo - 1;
    richiesta.ultimo = vUltimo - 1;
    Esegui(&ricerca, Stampe::Voce("versi"), std::move(richiesta), impostazioni);
}

void StampaVorlano(Vorlano& vorlano, const core::Impostazioni& impostazioni)
{
    if (!TestoDisponibile(&vorlano, core::CartellaTemp() + "vorlano.plq"))
        return;
    if (!Domanda(
            &vorlano,
            QStringLiteral("Vuoi stampare le informazioni su Vorlano della sezione selezionata?")))
        return;
    Stampe::Richiesta richiesta;
    richiesta.sezione = std::max(0, vorlano.SezioneScelta());
    Esegui(&vorlano, Stampe::Voce("biografia"), std::move(richiesta), impostazioni);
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

void StampaFissa(const ComandoFisso& comando, QWidget* vista,
                 const core::Impostazioni& impostazioni)
{
    // The pictures are written whatever the answer will be.
    for (const Stampe::Figura& figura : comando.lavoro.figure)
        core::EstraiRisorsa(std::string(figura.file), figura.risorsa);
    if (comando.lavoro.testo == Stampe::Testo::Poema && !TestoDisponibile(vista, PercorsoPoema()))
        return;
    if (Domanda(vista, QString::fromUtf8(comando.domanda)))
        Esegui(vista, comando.lavoro, {}, impostazioni);
}

} // namespace

void ImpostaVisualizzatore(Visualizzatore visualizzatore)
{
    VisualizzatoreCorrente() = std::move(visualizzatore);
}

void ComandoStampa(core::Vista vistaCorrente, QWidget* vista,
                   const core::Impostazioni& impostazioni)
{
    try {
        if (auto* lettore = qobject_cast<Orvanta*>(vista);
            lettore && vistaCorrente == core::Vista::Lettore)
            StampaLettore(*lettore, impostazioni);
        else if (auto* ricerca = qobject_cast<Ricerca*>(vista);
                 ricerca && vistaCorrente == core::Vista::Ricerca)
            StampaRicerca(*ricerca, impostazioni);
        else if (auto* vorlano = qobject_cast<Vorlano*>(vista);
                 vorlano && vistaCorrente == core::Vista::Biografia)
            StampaVorlano(*vorlano, impostazioni);
        for (const ComandoFisso& comando : comandiFissi)
            if (comando.vista == vistaCorrente)
                StampaFissa(comando, vista, impostazioni);
    } catch (const std::runtime_error& errore) {
        // Only the temporary folder can fail this early: it is not safe to use.
        DialoghiCorrenti().Messaggio(vista, Q(core::SpiegaErrore(errore)), Pulsanti::Ok,
                                     Icona::Esclamazione, titolo);
    }
}

} // namespace orvanta::views
