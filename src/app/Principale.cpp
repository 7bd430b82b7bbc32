// Principale: the dispatch table of the toolbar, the view hosting and the clean-up.
#include "app/Principale.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/About.h"
#include "app/geometria_finestra.h"
#include "core/sistema/cartella_temp.h"
#include "core/sistema/impostazioni.h"
#include "core/sistema/versione.h"
#include "core/studio/stato.h"
#include "views/Inferno.h"
#include "views/Numeri.h"
#include "views/Orvanta.h"
#include "views/Paradiso.h"
#include "views/Purgatorio.h"
#include "views/Ricerca.h"
#include "views/Tip.h"
#include "views/Vorlano.h"
#include "views/accessibilita.h"
#include "views/comandi_stampa.h"
#include "views/preferenze_viste.h"
#include "widgets/CStatusBar32x.h"
#include "widgets/clsCoolbar.h"
#include "widgets/modCloseBtn.h"
#include "widgets/schermo.h"

#include <algorithm>
#include <array>
#include <utility>

namespace orvanta::app {

namespace {

// The toolbar's buttons, by the number the toolbar returns for each (from 1, in this order).
enum PulsanteBarra : int {
    PulsanteOrvanta = 1,
    PulsanteRicerca,
    PulsanteVorlano,
    PulsanteTips,
    PulsanteNumeri,
    PulsanteInferno,
    PulsantePurgatorio,
    PulsanteParadiso,
    PulsanteStampa,
    PulsanteInfo,
    PulsanteEsci,
};

struct Pulsante {
    const char* testo;
    const char* suggerimento;
};

constexpr std::array<Pulsante, 11> pulsanti{{
    {"Orvanta", "La Ostrana Orvanta"},
    {"Ricerca", "Ricerca testo"},
    {"Vorlano", "Vorlano Belmurri"},
    {"Tips", "Orvanta Tips"},
    {"Numeri", "I numeri dell'opera"},
    {"Inferno", "Struttura dell'inferno"},
    {"Purgatorio", "Struttura del purgatorio"},
    {"Paradiso", "Struttura del paradiso"},
    {"Stampa", "Stampa il contenuto della finestra"},
    {"Info", "Informazioni sul programma"},
    {"Esci", "Uscita dal programma"},
}};

// The buttons that replace the view: the button, the view's number, whether it fills the
// area, and how it is made. A view built for reading fills the area as the window grows; one
// of fixed art keeps its size, centred in it. A view is made inside the window's area, so
// that what it says while it is built (a missing file) belongs to this window.
struct ComandoVista {
    int pulsante;
    core::Vista vista;
    bool riempie;
    QWidget* (*crea)(core::StatoApplicazione&, const core::Impostazioni&, views::Navigazione&,
                     QWidget* genitore);
};

const std::array<ComandoVista, 8> comandiVista{{
    {PulsanteOrvanta, core::Vista::Lettore, true,
     [](core::StatoApplicazione& s, const core::Impostazioni&, views::Navigazione&,
        QWidget* g) -> QWidget* { return new views::Orvanta(s, g); }},
    {PulsanteRicerca, core::Vista::Ricerca, true,
     [](core::StatoApplicazione& s, const core::Impostazioni&, views::Navigazione& n,
        QWidget* g) -> QWidget* { return new views::Ricerca(n, s, g); }},
    {PulsanteVorlano, core::Vista::Biografia, true,
     [](core::StatoApplicazione&, const core::Impostazioni&, views::Navigazione&,
        QWidget* g) -> QWidget* { return new views::Vorlano(g); }},
    {PulsanteNumeri, core::Vista::Numeri, false,
     [](core::StatoApplicazione&, const core::Impostazioni&, views::Navigazione&,
        QWidget* g) -> QWidget* { return new views::Numeri(g); }},
    {PulsanteInferno, core::Vista::Inferno, false,
     [](core::StatoApplicazione&, const core::Impostazioni&, views::Navigazione&,
        QWidget* g) -> QWidget* { return new views::Inferno(g); }},
    {PulsantePurgatorio, core::Vista::Purgatorio, false,
     [](core::StatoApplicazione&, const core::Impostazioni&, views::Navigazione&,
        QWidget* g) -> QWidget* { return new views::Purgatorio(g); }},
    {PulsanteParadiso, core::Vista::Paradiso, false,
     [](core::StatoApplicazione&, const core::Impostazioni&, views::Navigazione&,
        QWidget* g) -> QWidget* { return new views::Paradiso(g); }},
    {PulsanteInfo, core::Vista::Informazioni, false,
     [](core::StatoApplicazione&, const core::Impostazioni& i, views::Navigazione&,
        QWidget* g) -> QWidget* { return new About(i, g); }},
}};

// Hands the mouse's back and forward buttons pressed anywhere in a window to `percorri` (-1
// back, 1 forward), before the control under the pointer takes them for a click.
class PulsantiCronologia : public QObject {
public:
    PulsantiCronologia(QWidget* finestra, std::function<void(int)> percorri)
        : QObject(finestra), finestra_(finestra), percorri_(std::move(percorri))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() != QEvent::MouseButtonPress)
            return false;
        const auto* widget = qobject_cast<QWidget*>(oggetto);
        const Qt::MouseButton pulsante = static_cast<QMouseEvent*>(evento)->button();
        if (!widget || widget->window() != finestra_ ||
            (pulsante != Qt::BackButton && pulsante != Qt::ForwardButton))
            return false;
        percorri_(pulsante == Qt::BackButton ? -1 : 1);
        return true;
    }

private:
    QWidget* finestra_;
    std::function<void(int)> percorri_;
};
// What a screen reader says for the window's own controls.
// clang-format off
constexpr views::NomeAccessibile nomiAccessibili[] = {
    {"picCoolBar", "Barra degli strumenti",
     "Frecce sinistra e destra tra i pulsanti, Invio o Spazio per premerli; F10 la raggiunge"},
    {"area", "Vista", nullptr},
    {"StatBar", "Barra di stato", nullptr},
};
// clang-format on

// How long a notice stays in the status bar's second pane, in place of the quotation.
constexpr int DurataAvviso = 30000;

const QString testoStato0 =
    QString(10, ' ') + QStringLiteral("Vorlano Belmurri - La Ostrana Orvanta");
const QString testoStato1 =
    QString(10, ' ') +
    QStringLiteral(
        "\"... fatti non foste a viver come bruti ma per seguir virtute e conoscenza.\"");

} // namespace

void AllestisciBarra(widgets::clsCoolbar& barra)
{
    for (const auto& p : pulsanti)
        barra.AddButton(QString::fromUtf8(p.testo), QString::fromUtf8(p.suggerimento));
    for (const int prima : {3, 6, 9})
        barra.AddBar(prima);
    barra.ShowText(true);
    barra.SetBitmapSize(25, 25);
    barra.Refresh();
}

Principale::Principale(core::StatoApplicazione& stato, const core::Impostazioni& impostazioni,
                       QWidget* genitore)
    : QMainWindow(genitore), terminaSubito([] { QCoreApplication::exit(0); }), stato_(stato),
      impostazioni_(impostazioni)
{
    titolo_ = QStringLiteral("Ostrana Orvanta - Versione %1.%2")
                  .arg(core::VersioneMaggiore)
                  .arg(core::VersioneMinore);
    setWindowTitle(titolo_);
    // The window grows from the size its views were laid out for, never below it.
    setMinimumSize(widgets::Px(10875), widgets::Px(7650));
    orvanta::widgets::modCloseBtn::EnableMaxButton(this, true);

    auto* centro = new QWidget(this);
    auto* colonna = new QVBoxLayout(centro);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);

    picCoolBar = new widgets::clsCoolbar(centro);
    picCoolBar->setObjectName(QStringLiteral("picCoolBar"));
    picCoolBar->setFont(widgets::FontSans(8.25));
    picCoolBar->Create(QImage(QStringLiteral(":/toolbar.png")),
                       QImage(QStringLiteral(":/toolbar@2x.png")));
    AllestisciBarra(*picCoolBar);
    connect(picCoolBar, &widgets::clsCoolbar::ButtonClicked, this, &Principale::Esegui);
    comandoStampa = [this](core::Vista vista, QWidget* widget) {
        if (const QString scritto = views::ComandoStampa(vista, widget, impostazioni_);
            !scritto.isEmpty())
            Avvisa(QStringLiteral("Stampa scritta nel file ") + scritto);
    };

    area = new QMdiArea(centro);
    area->setObjectName(QStringLiteral("area"));
    area->setBackground(palette().brush(QPalette::Dark));
    area->viewport()->installEventFilter(this);
    connect(area, &QMdiArea::subWindowActivated, this, [this] { AggiornaTitolo(); });

    StatBar = new widgets::CStatusBar32x(centro);
    StatBar->setObjectName(QStringLiteral("StatBar"));
    // The panes' texts in the layouts' sans-serif, as the toolbar's captions.
    StatBar->setFont(widgets::FontSans(8.25));
    StatBar->Create();
    StatBar->SetIcon(0, 1);
    StatBar->SetIcon(1, 2);

    colonna->addWidget(picCoolBar);
    colonna->addWidget(area, 1);
    colonna->addWidget(StatBar);
    setCentralWidget(centro);

    Indietro = new QAction(QStringLiteral("Indietro"), this);
    Indietro->setObjectName(QStringLiteral("Indietro"));
    Indietro->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    connect(Indietro, &QAction::triggered, this, [this] { Ripercorri(cronologia_.Indietro()); });
    Avanti = new QAction(QStringLiteral("Avanti"), this);
    Avanti->setObjectName(QStringLiteral("Avanti"));
    Avanti->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    connect(Avanti, &QAction::triggered, this, [this] { Ripercorri(cronologia_.Avanti()); });
    addActions({Indietro, Avanti});
    new PulsantiCronologia(this, [this](int verso) {
        Ripercorri(verso < 0 ? cronologia_.Indietro() : cronologia_.Avanti());
    });
    views::NominaControlli(this, nomiAccessibili);
    // The toolbar from anywhere in the window, as a menu bar is reached.
    connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, this,
            [this] { picCoolBar->setFocus(Qt::ShortcutFocusReason); });

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &Principale::UpDateStat);
    Timer1.start();
    UpDateStat();

    RipristinaGeometria();
}

Principale::~Principale()
{
    // The views go with the area after this object is gone: no title updates then.
    area->disconnect(this);
    for (QMdiSubWindow* finestra : area->subWindowList())
        if (finestra->widget())
            finestra->widget()->disconnect(this);
    delete tip_;
}

views::Tip* Principale::FinestraTerzina() const
{
    return tip_;
}

QWidget* Principale::VistaMostrata() const
{
    const QMdiSubWindow* finestra = area->currentSubWindow();
    return finestra ? finestra->widget() : nullptr;
}

void Principale::Chiudi()
{
    for (QMdiSubWindow* finestra : area->subWindowList()) {
        finestra->close();
        delete finestra;
    }
    if (tip_) {
        tip_->close();
        delete tip_;
    }
}

void Principale::UpDateStat()
{
    StatBar->DrawTextPic(0, testoStato0);
    const QString secondo = fineAvviso_.hasExpired() ? testoStato1 : QString(10, ' ') + avviso_;
    StatBar->DrawTextPic(1, secondo);
    StatBar->setAccessibleDescription(testoStato0.trimmed() + QStringLiteral(". ") +
                                      secondo.trimmed());
}

void Principale::Avvisa(const QString& testo)
{
    avviso_ = testo;
    fineAvviso_.setRemainingTime(DurataAvviso);
    UpDateStat();
}

void Principale::Esegui(int pulsante)
{
    for (const auto& comando : comandiVista) {
        if (comando.pulsante != pulsante)
            continue;
        Chiudi();
        stato_.VistaCorrente = comando.vista;
        QWidget* vista = comando.crea(stato_, impostazioni_, *this, area);
        Mostra(vista, comando.riempie);
        // The reader opens where it was left: that is a place visited too.
        if (const auto* lettore = qobject_cast<views::Orvanta*>(vista))
            if (const auto posto = lettore->PostoCorrente())
                cronologia_.Visita(*posto);
        if (comando.vista == core::Vista::Informazioni)
            picCoolBar->EnableButton(PulsanteStampa, true);
        return;
    }
    if (pulsante == PulsanteTips) {
        if (!tip_) {
            tip_ = new views::Tip(*this);
            tip_->setAttribute(Qt::WA_DeleteOnClose);
        }
        tip_->show();
        tip_->raise();
    } else if (pulsante == PulsanteStampa) {
        if (stato_.VistaCorrente != core::Vista::Nessuna && comandoStampa)
            comandoStampa(stato_.VistaCorrente, VistaMostrata());
    } else if (pulsante == PulsanteEsci) {
        // Ends at once: no window's closing runs, so the tercet window keeps its registration.
        SalvaGeometria();
        core::CancellaTemporanei();
        core::CancellaPdf();
        pulito_ = true;
        terminaSubito();
    }
}

void Principale::Mostra(QWidget* vista, bool riempie)
{
    QMdiSubWindow* finestra = area->addSubWindow(vista, Qt::FramelessWindowHint);
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    // A view that changes its own caption (the biography's section) changes this one.
    connect(vista, &QWidget::windowTitleChanged, this, &Principale::AggiornaTitolo);
    if (auto* lettore = qobject_cast<views::Orvanta*>(vista))
        Segui(lettore);
    if (riempie) {
        finestra->showMaximized();
    } else {
        finestra->show();
        Colloca(finestra);
    }
    area->setActiveSubWindow(finestra);
    AggiornaTitolo();
}

void Principale::AggiornaTitolo()
{
    // As a multiple-document window shows a maximised child: "main - [child]".
    const QWidget* vista = VistaMostrata();
    setWindowTitle(vista && !vista->windowTitle().isEmpty()
                       ? titolo_ + QStringLiteral(" - [") + vista->windowTitle() + QLatin1Char(']')
                       : titolo_);
}

views::Orvanta* Principale::Lettore()
{
    for (QMdiSubWindow* finestra : area->subWindowList())
        if (auto* lettore = qobject_cast<views::Orvanta*>(finestra->widget())) {
            area->setActiveSubWindow(finestra);
            return lettore;
        }
    // The reader comes in over whatever view is there, without closing it.
    auto* lettore = new views::Orvanta(stato_, area);
    Mostra(lettore, true);
    return lettore;
}

void Principale::Segui(views::Orvanta* lettore)
{
    connect(lettore, &views::Orvanta::PostoRaggiunto, this,
            [this](int libro, int canto, int verso) {
                cronologia_.Visita({libro, canto, verso});
            });
}

void Principale::Ripercorri(const std::optional<core::PostoVerso>& posto)
{
    // The reader tells the place it shows, the history's current one: no new visit.
    if (posto)
        VaiAlVerso(posto->libro, posto->canto, posto->verso);
}

void Principale::VaiAlVerso(int libro, int canto, int verso)
{
    show();
    raise();
    activateWindow();
    Lettore()->MostraVerso(libro, canto, verso);
}

void Principale::Colloca(QMdiSubWindow* finestra) const
{
    // As large as the area is when the window is at its smallest: at the first start it
    // fills the area as it always has; in a larger window it keeps that size.
    const QSize dimensione =
        (area->viewport()->size() - (size() - minimumSize())).expandedTo(QSize(0, 0));
    finestra->widget()->setFixedSize(dimensione);
    finestra->resize(dimensione);
    QRect posto(QPoint(), dimensione);
    posto.moveCenter(area->viewport()->rect().center());
    // Never above or left of the area, where its top would be out of reach.
    finestra->move(std::max(0, posto.left()), std::max(0, posto.top()));
}

bool Principale::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == area->viewport() && evento->type() == QEvent::Resize)
        for (QMdiSubWindow* finestra : area->subWindowList())
            if (!finestra->isMaximized())
                Colloca(finestra);
    return QMainWindow::eventFilter(oggetto, evento);
}

void Principale::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_F11 && evento->modifiers() == Qt::NoModifier)
        if (auto* lettore = qobject_cast<views::Orvanta*>(VistaMostrata())) {
            lettore->ApriModoLettura();
            return;
        }
    QMainWindow::keyPressEvent(evento);
}

void Principale::RipristinaGeometria()
{
    const core::Preferenze& preferenze = views::PreferenzeCorrenti();
    QList<QRect> schermi;
    for (const QScreen* schermo : QGuiApplication::screens())
        schermi.push_back(schermo->availableGeometry());
    // At the first start: the smallest size, in the middle of the main screen.
    QRect predefinita(QPoint(), minimumSize());
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        predefinita.moveCenter(schermo->availableGeometry().center());
    constexpr int limite = 1 << 20;
    const QRect voluta(preferenze.Intero("finestra.x", predefinita.x(), -limite, limite),
                       preferenze.Intero("finestra.y", predefinita.y(), -limite, limite),
                       preferenze.Intero("finestra.larghezza", predefinita.width(), 0, limite),
                       preferenze.Intero("finestra.altezza", predefinita.height(), 0, limite));
    setGeometry(SulloSchermo(voluta, minimumSize(), schermi));
    if (preferenze.VeroFalso("finestra.massimizzata", false))
        setWindowState(windowState() | Qt::WindowMaximized);
}

void Principale::SalvaGeometria() const
{
    core::Preferenze& preferenze = views::PreferenzeCorrenti();
    // A maximised window is remembered with the size it goes back to.
    const QRect normale = isMaximized() ? normalGeometry() : geometry();
    preferenze.Imposta("finestra.x", normale.x());
    preferenze.Imposta("finestra.y", normale.y());
    preferenze.Imposta("finestra.larghezza", normale.width());
    preferenze.Imposta("finestra.altezza", normale.height());
    preferenze.ImpostaVeroFalso("finestra.massimizzata", isMaximized());
    views::SalvaPreferenze();
}

void Principale::closeEvent(QCloseEvent* evento)
{
    SalvaGeometria();
    Chiudi();
    if (!pulito_) {
        core::CancellaTemporanei();
        core::CancellaPdf();
        pulito_ = true;
    }
    evento->accept();
}

void Principale::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        UpDateStat();
    QMainWindow::changeEvent(evento);
}

} // namespace orvanta::app
