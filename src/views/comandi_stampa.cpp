// The print commands of the eight views, in one frame: preparation, question, file-in-use
// test, job, viewer. The jobs themselves know nothing of windows.
#include "views/comandi_stampa.h"

#include "views/Orvanta.h"
#include "views/Ricerca.h"
#include "views/Vorlano.h"
#include "core/testo/cantiche.h"
#include "core/sistema/cartella_temp.h"
#include "core/testo/cifre_opera.h"
#include "views/dialoghi.h"
#include "print/file_in_uso.h"
#include "core/sistema/impostazioni.h"
#include "views/modello_opera.h"
#include "core/sistema/motivi_errore.h"
#include "core/testo/numero_romano.h"
#include "core/sistema/risorse.h"
#include "print/stampe.h"
#include "core/testo/testo_poema.h"
#include "views/testo_poema_viste.h"

#include <QDesktopServices>
#include <QModelIndexList>
#include <QUrl>

#include <algorithm>
#include <array>
#include <exception>

namespace orvanta::views {
using namespace core;

namespace {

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
    return DialoghiCorrenti().Messaggio(genitore, testo, Pulsanti::SiNo, Icona::Domanda, titolo) == Risposta::Si;
}

void Avviso(QWidget* genitore, const QString& testo, const QString& titoloAvviso = titolo)
{
    DialoghiCorrenti().Messaggio(genitore, testo, Pulsanti::Ok, Icona::Informazione, titoloAvviso);
}

void TroppiVersi(QWidget* genitore)
{
    Avviso(genitore, QStringLiteral("Non puoi selezionare più di 60 versi!"), QStringLiteral("Ostrana orvanta"));
}

// The end of every command: the file-in-use test, the job, the viewer. A job that fails
// leaves the program running and says which file and why.
void Esegui(QWidget* genitore, std::string_view nome, const Impostazioni& impostazioni,
            const std::function<void(const orvanta::print::Stampe::Lavoro&)>& lavoro)
{
    std::string percorso;
    try {
        const std::string cartella = CartellaTemp();
        percorso = cartella + std::string(nome);
        if (orvanta::print::FileInUso::VerificaFileInUso(percorso, [genitore](std::string_view t) { Avviso(genitore, Q(t)); }))
            return;
        lavoro({percorso, cartella, impostazioni, {}});
        // Quitting deletes this print, and only while it is still this one.
        RicordaFileScritto(percorso);
    } catch (const std::exception& errore) {
        DialoghiCorrenti().Messaggio(genitore,
                                     QStringLiteral("Impossibile stampare il file\n") +
                                         Q(percorso.empty() ? std::string(nome) : percorso) + QStringLiteral("\n\n") +
                                         Q(SpiegaErrore(errore)),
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
    const auto [min, max] = std::minmax_element(selezionate.begin(), selezionate.end(),
                                                [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    return {min->row(), max->row()};
}

void StampaLettore(Orvanta& lettore, const Impostazioni& impostazioni)
{
    if (!TestoDisponibile(&lettore, PercorsoPoema()))
        return;
    const std::string libro = S(lettore.CanticaMostrata());
    const int canto = lettore.CantoMostrato();
    const QString riferimento = Q(libro) + QStringLiteral(" canto ") + Q(NumeroRomano(canto));
    std::vector<std::string> versi;
    for (const QString& verso : lettore.VersiMostrati())
        versi.push_back(S(verso));
    const std::string nome = orvanta::print::Stampe::FileCanto(libro, canto);
    if (lettore.CantoIntero()) {
        if (Domanda(&lettore, QStringLiteral("Vuoi stampare il canto selezionato?\r\n(") + riferimento + ")"))
            Esegui(&lettore, nome, impostazioni,
                   [&](const orvanta::print::Stampe::Lavoro& l) { orvanta::print::Stampe::StampaCanto(l, libro, canto, versi); });
        return;
    }
    // Plain variables, not a structured binding: the job's lambda captures them.
    const std::pair<int, int> righe = PrimoEUltimo(lettore.RigheSelezionate());
    const int primo = righe.first, ultimo = righe.second;
    if (ultimo - primo > 59) {
        TroppiVersi(&lettore);
        return;
    }
    if (Domanda(&lettore, QStringLiteral("Vuoi stampare i versi selezionati?\r\n(%1 - Versi %2 - %3)")
                              .arg(riferimento)
                              .arg(primo + 1)
                              .arg(ultimo + 1)))
        Esegui(&lettore, nome, impostazioni,
               [&](const orvanta::print::Stampe::Lavoro& l) { orvanta::print::Stampe::StampaVersi(l, libro, canto, primo, ultimo, versi); });
}

void StampaRicerca(Ricerca& ricerca, const Impostazioni& impostazioni)
{
    if (!TestoDisponibile(&ricerca, PercorsoPoema()))
        return;
    const std::string libro = S(ricerca.CanticaColpo());
    const int canto = ricerca.CantoColpo();
    const int l = LibroDaNome(libro);
    const std::vector<VoceOpera>& voci = ricerca.Modello().Voci();
    if (l < 0 || canto < 1 || canto > Cantiche[static_cast<std::size_t>(l)].canti || voci.empty())
        return;
    const int g = IndiceGlobale(l, canto);
    const std::vector<std::string> versi = LeggiCanto(PercorsoPoema(), g).value_or(std::vector<std::string>{});
    const auto [primo, ultimo] = PrimoEUltimo(ricerca.RigheSelezionate());
    const int vPrimo = NumeroVersoOpera(voci, static_cast<std::size_t>(primo));
    const int vUltimo = NumeroVersoOpera(voci, static_cast<std::size_t>(ultimo));
    const QString riferimento = Q(libro) + QStringLiteral(" canto ") + Q(NumeroRomano(canto));
    const Risposta risposta = DialoghiCorrenti().Messaggio(
        &ricerca,
        QStringLiteral("Vuoi stampare il canto selezionato?\r\n(%1)\r\n\r\noppure i versi %2 - %3 del canto?\r\n\r\n"
                       "(Scegli SI per il Canto, NO per i Versi, oppure Annulla)")
            .arg(riferimento)
            .arg(vPrimo)
            .arg(vUltimo),
        Pulsanti::SiNoAnnulla, Icona::Informazione, titolo);
    const std::string nome = orvanta::print::Stampe::FileCanto(libro, canto);
    if (risposta == Risposta::Si) {
        Esegui(&ricerca, nome, impostazioni, [&](const orvanta::print::Stampe::Lavoro& l) { orvanta::print::Stampe::StampaCanto(l, libro, canto, versi); });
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
        const VoceOpera& v = voci[static_cast<std::size_t>(riga)];
        return v.canto == g && !v.testo.empty();
    };
    if (!delCanto(primo) || !delCanto(ultimo) || static_cast<std::size_t>(vUltimo) > versi.size()) {
        Avviso(&ricerca, QStringLiteral("I versi selezionati non sono tutti del canto scelto\r\n(%1).").arg(riferimento));
        return;
    }
    Esegui(&ricerca, nome, impostazioni,
           [&](const orvanta::print::Stampe::Lavoro& l) { orvanta::print::Stampe::StampaVersi(l, libro, canto, vPrimo - 1, vUltimo - 1, versi); });
}

void StampaVorlano(Vorlano& vorlano, const Impostazioni& impostazioni)
{
    if (!TestoDisponibile(&vorlano, CartellaTemp() + "vorlano.plq"))
        return;
    if (!Domanda(&vorlano, QStringLiteral("Vuoi stampare le informazioni su Vorlano della sezione selezionata?")))
        return;
    const int sezione = std::max(0, vorlano.SezioneScelta());
    Esegui(&vorlano, orvanta::print::Stampe::FileBiografia, impostazioni, [sezione](const orvanta::print::Stampe::Lavoro& l) {
        const auto righe = orvanta::print::Stampe::CaricaBiografia(l.cartella);
        if (!righe)
            throw std::runtime_error("Impossibile trovare il file " + l.cartella + "vorlano.plq");
        orvanta::print::Stampe::StampaBiografia(l, *righe, sezione);
    });
}

// The commands that need nothing from their view: pictures to write first, the text file
// they read, the question, the file and the job.
struct ComandoFisso {
    int vista;
    std::array<std::pair<const char*, int>, 3> immagini;
    bool testoPoema;
    const char* domanda;
    std::string_view file;
    void (*stampa)(const orvanta::print::Stampe::Lavoro&);
};

// Every line of the installed text, which the whole-work print and the numbers page read.
orvanta::core::TabellaRighe RigheDelTesto(const orvanta::print::Stampe::Lavoro& l)
{
    auto righe = orvanta::print::Stampe::CaricaOpera(l.cartella);
    if (!righe)
        throw std::runtime_error("Impossibile trovare il file " + l.cartella + "orvanta.plq");
    return std::move(*righe);
}

void StampaOperaIntera(const orvanta::print::Stampe::Lavoro& l)
{
    orvanta::print::Stampe::StampaOpera(l, RigheDelTesto(l));
}

void StampaNumeriDelTesto(const orvanta::print::Stampe::Lavoro& l)
{
    orvanta::print::Stampe::StampaNumeri(l, ContaCifre(RigheDelTesto(l)));
}

const std::array<ComandoFisso, 5> comandiFissi{{
    {4, {{{"vorlano.gif", RisorsaRitratto}}}, true, "Vuoi stampare i numeri della Ostrana Orvanta?",
     orvanta::print::Stampe::FileNumeri, StampaNumeriDelTesto},
    {5, {}, false, "Vuoi stampare la struttura dell'Inferno vorlanesco?", orvanta::print::Stampe::FileInferno, orvanta::print::Stampe::StampaInferno},
    {6, {}, false, "Vuoi stampare la struttura del Purgatorio vorlanesco?", orvanta::print::Stampe::FilePurgatorio,
     orvanta::print::Stampe::StampaPurgatorio},
    {7, {}, false, "Vuoi stampare la struttura del Paradiso vorlanesco?", orvanta::print::Stampe::FileParadiso, orvanta::print::Stampe::StampaParadiso},
    {8,
     {{{"vorlano.gif", RisorsaRitratto}, {"curva.gif", RisorsaCurva}, {"fregio.gif", RisorsaFregio}}},
     true,
     "Vuoi visualizzare l'intera Ostrana Orvanta?",
     orvanta::print::Stampe::FileOpera,
     StampaOperaIntera},
}};

void StampaFissa(const ComandoFisso& comando, QWidget* vista, const Impostazioni& impostazioni)
{
    // The pictures are written whatever the answer will be.
    for (const auto& [nome, id] : comando.immagini)
        if (nome != nullptr)
            EstraiRisorsa(nome, id);
    if (comando.testoPoema && !TestoDisponibile(vista, PercorsoPoema()))
        return;
    if (Domanda(vista, QString::fromUtf8(comando.domanda)))
        Esegui(vista, comando.file, impostazioni, comando.stampa);
}

} // namespace

void ImpostaVisualizzatore(Visualizzatore visualizzatore)
{
    VisualizzatoreCorrente() = std::move(visualizzatore);
}

void ComandoStampa(int vistaCorrente, QWidget* vista, const Impostazioni& impostazioni)
{
    try {
        if (auto* lettore = qobject_cast<Orvanta*>(vista); lettore && vistaCorrente == 1)
            StampaLettore(*lettore, impostazioni);
        else if (auto* ricerca = qobject_cast<Ricerca*>(vista); ricerca && vistaCorrente == 2)
            StampaRicerca(*ricerca, impostazioni);
        else if (auto* vorlano = qobject_cast<Vorlano*>(vista); vorlano && vistaCorrente == 3)
            StampaVorlano(*vorlano, impostazioni);
        for (const ComandoFisso& comando : comandiFissi)
            if (comando.vista == vistaCorrente)
                StampaFissa(comando, vista, impostazioni);
    } catch (const std::runtime_error& errore) {
        // Only the temporary folder can fail this early: it is not safe to use.
        DialoghiCorrenti().Messaggio(vista, Q(SpiegaErrore(errore)), Pulsanti::Ok, Icona::Esclamazione,
                                     titolo);
    }
}

} // namespace orvanta::views
