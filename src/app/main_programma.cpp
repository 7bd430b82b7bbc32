// Start-up: one instance, the resources written to the temporary folder, then either the
// tercet window alone ("/t") or the splash and the main window.
#include "app/main_programma.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QIcon>
#include <QTimer>

#include "app/Principale.h"
#include "app/Splash.h"
#include "app/tempi_avvio.h"
#include "app/traduzioni.h"
#include "core/sistema/avvio.h"
#include "core/sistema/cartella_temp.h"
#include "core/sistema/istanza_unica.h"
#include "core/sistema/motivi_errore.h"
#include "core/sistema/risorse.h"
#include "core/sistema/versione.h"
#include "core/testo/testo_in_uso.h"
#include "views/Orvanta.h"
#include "views/Tip.h"
#include "views/dialoghi.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <utility>

namespace orvanta::app {

namespace {

void MostraErroreAvvio(const std::exception& errore)
{
    views::DialoghiCorrenti().Messaggio(
        nullptr, QString::fromStdString(core::SpiegaErroreConNumero(errore)), views::Pulsanti::Ok,
        views::Icona::Esclamazione,
        QStringLiteral("Errore durante il caricamento dell'applicazione"));
}

// What "--help" prints: the program's own arguments; Qt's are told of at the end.
constexpr const char* aiuto =
    "uso: orvanta [/t]\n"
    "Ostrana Orvanta: lettura, ricerca e stampa dell'opera di Vorlano Belmurri.\n"
    "  /t              solo la finestra delle terzine casuali, \"Pillole di...\"\n"
    "  -h, --help      mostra questo aiuto ed esce\n"
    "  -v, --version   mostra la versione ed esce\n"
    "Le opzioni di Qt, come -platform NOME e -style NOME, valgono come in ogni programma Qt.\n";

// The text the user installed that cannot be used leaves the built-in one in its place:
// the reader is told so, and why, before searches answer from a text not theirs.
void AvvisaSeIlTestoInstallatoNonServe()
{
    const auto motivo = core::TestoInstallatoInutilizzabile();
    if (!motivo)
        return;
    views::DialoghiCorrenti().Messaggio(
        nullptr,
        QStringLiteral("Il testo del poema installato in %1 non si può usare (%2): al suo posto "
                       "si usa il testo incorporato.\n\nReinstallalo con: orvanta-cli importa FILE")
            .arg(QString::fromStdString(core::PercorsoTestoUtente()),
                 QString::fromStdString(*motivo)),
        views::Pulsanti::Ok, views::Icona::Esclamazione, QStringLiteral("Testo del poema"));
}

// How long the main window waits for the splash's first paint before it is built anyway.
constexpr int AttesaMassimaDisegno = 500;

// Hides the splash for good once a dialog shows while it is up: a splash the window manager
// keeps on top would stand over the question. It lives as long as the splash.
class SplashCedeAiDialoghi : public QObject {
public:
    explicit SplashCedeAiDialoghi(QWidget& splash) : QObject(&splash), splash_(splash)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show && qobject_cast<QDialog*>(oggetto))
            splash_.hide();
        return false;
    }

private:
    QWidget& splash_;
};

QIcon IconaProgramma()
{
    QIcon icona;
    for (const int lato : {16, 22, 24, 32, 48, 64, 128, 256})
        icona.addFile(QStringLiteral(":/icons/orvanta-%1.png").arg(lato));
    return icona;
}

} // namespace

Applicazione::Applicazione() : impostazioni(core::LeggiImpostazioni()) {}

Applicazione::~Applicazione() = default;

Principale& Applicazione::CaricaPrincipale()
{
    if (!principale_)
        principale_ = std::make_unique<Principale>(stato, impostazioni);
    return *principale_;
}

void Applicazione::AvviaApplicazione()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    auto* splash = new Splash(impostazioni);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    new SplashCedeAiDialoghi(*splash);
    // A question asked while the main window is built (the notes store it cannot use) may
    // leave no window on screen once answered: the program goes on to its main window all
    // the same, and ends with the last window only once that is shown, or after the message
    // of a start that failed.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The main window and the reader are built, hidden, while the splash shows its two
    // seconds; at the end of them the window only has to appear.
    const auto fallito = [splash](const std::exception& errore) {
        splash->close();
        QGuiApplication::restoreOverrideCursor();
        QGuiApplication::setQuitOnLastWindowClosed(true);
        MostraErroreAvvio(errore);
    };
    QElapsedTimer mostrato;
    mostrato.start();
    // The main window is built once the splash is on the screen, so that building it does
    // not hold the splash back; a splash that no screen paints holds nothing back either.
    auto avviata = std::make_shared<bool>(false);
    const auto costruisci = [this, splash, fallito, mostrato, avviata] {
        if (std::exchange(*avviata, true))
            return;
        try {
            CaricaPrincipale().Esegui(1);
        } catch (const std::exception& errore) {
            fallito(errore);
            return;
        }
        const int resto = static_cast<int>(std::max<qint64>(0, 2000 - mostrato.elapsed()));
        QTimer::singleShot(resto, splash, [this, splash, fallito] {
            SegnaMomento("fine-splash");
            try {
                SegnaPrimoDisegno(principale_.get(), "principale-dipinta");
                principale_->show();
            } catch (const std::exception& errore) {
                fallito(errore);
                return;
            }
            QGuiApplication::setQuitOnLastWindowClosed(true);
            splash->close();
            QGuiApplication::restoreOverrideCursor();
        });
    };
    QObject::connect(splash, &Splash::Dipinto, splash, costruisci, Qt::QueuedConnection);
    QTimer::singleShot(AttesaMassimaDisegno, splash, costruisci);
    SegnaPrimoDisegno(splash, "splash-dipinto");
    splash->show();
}

void Applicazione::VaiAlVerso(int libro, int canto, int verso)
{
    CaricaPrincipale().VaiAlVerso(libro, canto, verso);
}

int Main(int argc, char** argv)
{
    // Answered before Qt starts: they need no display, and Qt needs one.
    switch (core::RichiestaDallaRiga(argc, argv)) {
    case core::RichiestaRiga::Aiuto:
        std::cout << aiuto;
        return std::cout.flush() ? 0 : 1;
    case core::RichiestaRiga::Versione:
        std::cout << "orvanta (Ostrana Orvanta) " << core::NumeroVersione() << '\n';
        return std::cout.flush() ? 0 : 1;
    case core::RichiestaRiga::Lavoro:
        break;
    }
    const std::string rigaComando = core::TestoRigaComando(argc, argv);
    QApplication programma(argc, argv);
    CaricaTraduzioniQt(programma);
    QApplication::setApplicationName(QStringLiteral("Ostrana Orvanta"));
    QApplication::setDesktopFileName(QStringLiteral("org.ostrana.Orvanta"));
    QApplication::setWindowIcon(IconaProgramma());

    core::IstanzaUnica istanza;
    try {
        if (!istanza.Acquisisci())
            return 0;
    } catch (const std::runtime_error& errore) {
        MostraErroreAvvio(errore);
        return 1;
    }
    core::RipulisciAllAvvio();
    core::EstraiRisorsa("orvanta.plq", core::RisorsaPoema);
    AvvisaSeIlTestoInstallatoNonServe();

    Applicazione applicazione;
    std::unique_ptr<views::Tip> terzina;
    if (core::SoloTerzina(rigaComando)) {
        // The program lives as long as this window, or as long as the main window that
        // "&Vai al verso" may open from it: both count for the last-window rule.
        terzina = std::make_unique<views::Tip>(applicazione);
        terzina->setAttribute(Qt::WA_QuitOnClose, true);
        terzina->show();
    } else {
        core::EstraiRisorsa("vorlano.plq", core::RisorsaBiografia);
        applicazione.AvviaApplicazione();
    }
    return programma.exec();
}

} // namespace orvanta::app
