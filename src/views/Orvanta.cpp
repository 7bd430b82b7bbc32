// The canto reader.
#include "views/Orvanta.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include "core/fronte/archivio_fronte.h"
#include "core/sistema/impostazioni.h"
#include "core/studio/ricerca_testo.h"
#include "core/studio/rime.h"
#include "core/studio/statistiche_metriche.h"
#include "core/studio/stato.h"
#include "core/testo/appunti.h"
#include "core/testo/cantiche.h"
#include "core/testo/citazioni.h"
#include "core/testo/latin1.h"
#include "core/testo/testo_poema.h"
#include "views/NoteSegnalibri.h"
#include "views/accessibilita.h"
#include "views/colonna_fronte.h"
#include "views/delegato_versi.h"
#include "views/dialoghi.h"
#include "views/fronte_viste.h"
#include "views/grafici_metrica.h"
#include "views/impaginazione.h"
#include "views/modo_lettura.h"
#include "views/note_viste.h"
#include "views/opzioni_ricerca.h"
#include "views/preferenze_viste.h"
#include "views/testo_poema_viste.h"
#include "views/testo_semplice.h"
#include "views/zoom.h"
#include "widgets/schermo.h"

#include <algorithm>
#include <limits>

namespace orvanta::views {

namespace {

struct Navigatore {
    const char* testo;
    const char* suggerimento;
};

// The order matters: entry i labels the button Navigator[i], and Navigator_Click reads the same
// index, so 0 and 3 move by cantica and 1 and 2 by canto.
constexpr std::array<Navigatore, 4> navigatori{{
    {"<<", "Cantica precedente"},
    {"<", "Canto precedente"},
    {">", "Canto successivo"},
    {">>", "Cantica successiva"},
}};

// The caption of every message box this view opens.
const QString titolo = QStringLiteral("Ostrana Orvanta");

// The heading over the second text's column while none is shown; shown, it is read as it
// reads, with the text's name.
constexpr const char* nomeIntestazioneFronte = "Testo a fronte";

// What a screen reader says for the controls whose text does not say it (the navigators
// take their tooltips). A control without a description of its own is described by its
// tooltip, which for "Vai a" also says why a citation cannot be followed.
// clang-format off
constexpr NomeAccessibile nomiAccessibili[] = {
    {"List1", "Versi del canto",
     "Ogni verso con il suo riferimento; il tasto menu apre note, segnalibri e carattere"},
    {"HScroll1", "Cursore dei versi", "Porta il verso scelto in cima all'elenco"},
    {"Libro", "Cantica", nullptr},
    {"Canti", "Canto", nullptr},
    {"VaiA", "Vai a", nullptr},
    {"Label1", "Versi totali", nullptr},
    {"Label2", "Verso", nullptr},
    {"Label3", "Caratteri", nullptr},
    {"btnFind0", "Cerca nel canto", nullptr},
    {"btnFind1", "Successivo", "Cerca di nuovo lo stesso testo nel canto"},
    {"Option1", "Esporta il canto", nullptr},
    {"Option2", "Esporta la selezione", nullptr},
    {"btnPrint", "Copia negli appunti", "Copia il canto o i versi scelti negli appunti"},
    {"MenuCarattere", "Carattere", nullptr},
    {"MenuNumeri", "Numeri dei versi", nullptr},
    {"MenuFronte", "Scegli il testo a fronte", nullptr},
    {"IntestazioneFronte", nomeIntestazioneFronte, nullptr},
};
// clang-format on

const QString suggerimentoVaiA = QStringLiteral(
    "Un riferimento, come \u00ABInf. 5 100\u00BB, \u00ABInf. V 100\u00BB o \u00ABPd 33.145\u00BB, "
    "poi Invio");

// A read-only value beside its caption, in a sunken frame so that it reads as a value
// and not as a caption.
QLabel* Valore(QWidget* genitore, const char* nome)
{
    auto* valore = new QLabel(genitore);
    // The object name is the key that nomiAccessibili is matched by, so "Label2", for example, is
    // spoken as "Verso".
    valore->setObjectName(QString::fromLatin1(nome));
    valore->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    valore->setAlignment(Qt::AlignCenter);
    valore->setMinimumWidth(widgets::Px(900));
    return valore;
}

// The verse list's own size, which Ctrl+0 brings back, and where its zoom is kept (the
// reading mode's too).
constexpr double puntiVersi = 9.75;
// The same key goes to ModoLettura, so a size set in the reading window is the one zoom_->Rileggi
// picks up when the reader comes back.
const std::string chiaveZoom = "zoom.lettore";

// A choice of a menu of exclusive choices: the action's name, its text, and the value kept
// under the menu's key.
struct Scelta {
    const char* nome;
    const char* testo;
    // This is compared with the stored text at each start. A stored value that matches no entry
    // falls back to the first choice, so renaming a valore drops what earlier runs saved.
    const char* valore;
};

// The first of each table is the choice of the first start.
constexpr std::array<Scelta, 2> scelteCarattere{{
    {"CarattereSans", "&Senza grazie", "sans"},
    {"CarattereSerif", "&Con grazie", "serif"},
}};

// In the order of NumeriVersi.
constexpr std::array<Scelta, 3> scelteNumeri{{
    {"NumeriTerzo", "Ogni &terzo verso", "terzo"},
    {"NumeriOgni", "&Ogni verso", "ogni"},
    {"NumeriNessuno", "&Nessuno", "nessuno"},
}};

// A submenu of `scelte` remembered under `chiave`: `applica` takes the index of the one
// tenuta (the first when none, or an unknown value, is) now and of each one chosen after.
template <std::size_t N>
QMenu* MenuScelte(QWidget* genitore, const QString& titolo, const std::array<Scelta, N>& scelte,
                  const std::string& chiave, const std::function<void(int)>& applica)
{
    // The group is a child of the menu, which makes its checkable actions exclusive: checking one
    // unchecks the others.
    auto* menu = new QMenu(titolo, genitore);
    auto* gruppo = new QActionGroup(menu);
    // This is read once, when the menu is built. A missing key yields scelte[0].valore and so
    // index 0.
    const std::string tenuta = PreferenzeCorrenti().Testo(chiave, scelte[0].valore);
    int scelta = 0;
    for (std::size_t i = 0; i < N; ++i) {
        auto* a = menu->addAction(QString::fromUtf8(scelte[i].testo));
        a->setObjectName(QString::fromLatin1(scelte[i].nome));
        a->setCheckable(true);
        gruppo->addAction(a);
        if (tenuta == scelte[i].valore)
            scelta = static_cast<int>(i);
        // Each choice saves its value before applying it, so the next start finds it under chiave.
        // The index i is captured by value, so each action keeps its own.
        QObject::connect(a, &QAction::triggered, menu, [&scelte, chiave, applica, i] {
            PreferenzeCorrenti().Imposta(chiave, std::string(scelte[i].valore));
            SalvaPreferenze();
            applica(static_cast<int>(i));
        });
    }
    // setChecked does not emit triggered, so restoring the kept choice neither saves it again nor
    // applies it. The next line applies it once explicitly.
    gruppo->actions()[scelta]->setChecked(true);
    // For example, a stored "serif" under "lettura.carattere" gives scelta 1, and the list is set
    // in the serif face before the view is shown.
    applica(scelta);
    return menu;
}

} // namespace

Orvanta::Orvanta(core::StatoApplicazione& stato, QWidget* genitore)
    : QWidget(genitore), stato_(stato)
{
    setWindowTitle(QStringLiteral("Le cantiche"));
    // The controls exist before anything below touches them, even when the text turns out to be
    // missing.
    CostruisciControlli();

    stato_.VistaCorrente = core::Vista::Lettore;
    percorso_ = PercorsoPoema();
    // Without the poem, caricato_ stays false and the combo boxes stay empty. Every handler that
    // checks caricato_ then does nothing.
    if (!TestoDisponibile(this, percorso_))
        return;
    caricato_ = true;
    // note_ may be null; every use of it below checks for that first.
    note_ = ApriNoteLettore(this);
    // Read before the first canto loads: loading it moves the remembered place.
    const core::Preferenze& preferenze = PreferenzeCorrenti();
    const int ultimo = static_cast<int>(core::Cantiche.size()) - 1;
    const int libro = preferenze.Intero("posto.libro", 0, 0, ultimo);
    // The canto's upper bound is the count of the cantica just read, so a remembered canto is
    // checked against its own cantica.
    const int canto = preferenze.Intero("posto.canto", 1, 1,
                                        core::Cantiche[static_cast<std::size_t>(libro)].canti);
    const int verso = preferenze.Intero("posto.verso", 1, 1, std::numeric_limits<int>::max());
    // A text removed since leaves the column away, without a word at start.
    if (preferenze.VeroFalso("lettura.fronte", false))
        CaricaFronte(preferenze.Testo("lettura.fronte.nome", ""), false);
    {
        const QSignalBlocker blocco(Libro);
        for (const core::Cantica& c : core::Cantiche)
            Libro->addItem(QString::fromUtf8(c.nome.data(), static_cast<qsizetype>(c.nome.size())));
        Libro->setCurrentIndex(libro);
    }
    Libro_Click();
    // This loads the remembered canto through Canti_Click. For canto 1 the index is already 0 and
    // no signal fires, but Libro_Click has already loaded that canto.
    Canti->setCurrentIndex(canto - 1);
    // A text imported since may have a shorter canto: its last verse then.
    if (List1->count() > 0) {
        // Loading the canto selected its top row; clearing leaves only the remembered verse
        // selected.
        List1->clearSelection();
        // For example, a remembered verse 150 in a canto of 136 verses shows row 135, the last.
        MostraColpo(std::min(verso, List1->count()) - 1);
    }
}

Orvanta::~Orvanta() = default;

NoteSegnalibri* Orvanta::FinestraNote() const
{
    return finestraNote_;
}

QSize Orvanta::sizeHint() const
{
    return DimensioneVista();
}

void Orvanta::CostruisciControlli()
{
    // ImpaginaVista yields the body layout that holds both columns: the list on the left and the
    // controls on the right.
    auto* corpo = ImpaginaVista(this, QStringLiteral("La Ostrana Orvanta - Cantiche"));

    auto* sinistra = new QVBoxLayout;
    // The stretch factor 1 gives the list column all spare width; the controls' column keeps its
    // own width.
    corpo->addLayout(sinistra, 1);
    // Over the right half of the list, where the column starts. Hidden, it and its row take
    // no room, and the list stands where it stands without the column.
    auto* testata = new QHBoxLayout;
    testata->addStretch(1);
    IntestazioneFronte = new QLabel(this);
    IntestazioneFronte->setObjectName(QStringLiteral("IntestazioneFronte"));
    IntestazioneFronte->setWordWrap(true);
    QFont grassetto = IntestazioneFronte->font();
    grassetto.setBold(true);
    IntestazioneFronte->setFont(grassetto);
    IntestazioneFronte->hide();
    testata->addWidget(IntestazioneFronte, 1);
    sinistra->addLayout(testata);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    // The face set here is replaced at once by the Carattere menu, which keeps this point size.
    List1->setFont(widgets::FontSans(puntiVersi));
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A verse too long for the list wraps into a taller row: the rows are laid out again
    // at every width, and nothing scrolls sideways.
    List1->setResizeMode(QListView::Adjust);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The delegate draws each row. Its numbering, metre and column modes are set by ImpostaNumeri,
    // ImpostaMetrica and ImpostaFronte.
    delegato_ = new DelegatoVersi(List1);
    List1->setItemDelegate(delegato_);
    // The zoom acts on the list's font, keeps its size under chiaveZoom, and goes back to
    // puntiVersi on Ctrl+0.
    zoom_ = new Zoom(List1, List1, chiaveZoom, puntiVersi);
    sinistra->addWidget(List1, 1);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    // The range stays 0..0 until Canti_Click sets it to 0..n-1, so the scrollbar's value is always
    // a row index.
    HScroll1->setRange(0, 0);
    sinistra->addWidget(HScroll1);

    auto* destra = new QVBoxLayout;
    corpo->addLayout(destra);

    auto* riferimenti = new QGroupBox(QStringLiteral("Riferimenti:"), this);
    auto* grigliaRif = Compatta(new QGridLayout(riferimenti));
    Libro = new QComboBox(riferimenti);
    Libro->setObjectName(QStringLiteral("Libro"));
    Canti = new QComboBox(riferimenti);
    Canti->setObjectName(QStringLiteral("Canti"));
    grigliaRif->addWidget(new QLabel(QStringLiteral("Cantica:"), riferimenti), 0, 0);
    grigliaRif->addWidget(Libro, 0, 1);
    grigliaRif->addWidget(new QLabel(QStringLiteral("Canto:"), riferimenti), 1, 0);
    grigliaRif->addWidget(Canti, 1, 1);
    VaiA = new QLineEdit(riferimenti);
    VaiA->setObjectName(QStringLiteral("VaiA"));
    // A place as every list writes it.
    VaiA->setPlaceholderText(QString::fromStdString(core::RiferimentoBreve(5, 100)));
    VaiA->setToolTip(suggerimentoVaiA);
    VaiA->setClearButtonEnabled(true);
    // A warning icon inside the field stays hidden until SegnaVaiA has a reason to show.
    ErroreVaiA = VaiA->addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning),
                                 QLineEdit::TrailingPosition);
    ErroreVaiA->setObjectName(QStringLiteral("ErroreVaiA"));
    ErroreVaiA->setVisible(false);
    grigliaRif->addWidget(new QLabel(QStringLiteral("Vai a:"), riferimenti), 2, 0);
    grigliaRif->addWidget(VaiA, 2, 1);
    destra->addWidget(riferimenti);
    connect(VaiA, &QLineEdit::returnPressed, this, &Orvanta::VaiA_Invio);
    // textEdited fires only for the user's typing, not for VaiA->clear() below, so a typed
    // correction drops the stale mark.
    connect(VaiA, &QLineEdit::textEdited, this, [this] { SegnaVaiA({}); });
    // A citation stands in the field only while the reader is on the verse it led to:
    // once anything else moves the reader it would name a place no longer on show.
    connect(this, &Orvanta::PostoRaggiunto, this, [this](int libro, int canto, int verso) {
        // VaiA_Invio stores postoVaiA_ before it moves, so the move the citation itself causes
        // leaves the field's text in place.
        if (postoVaiA_ == core::PostoVerso{libro, canto, verso})
            return;
        postoVaiA_.reset();
        VaiA->clear();
        SegnaVaiA({});
    });

    auto* valori = new QGridLayout;
    Label1 = Valore(this, "Label1");
    Label2 = Valore(this, "Label2");
    Label3 = Valore(this, "Label3");
    const std::array<std::pair<const char*, QLabel*>, 3> righeValori{
        {{"Versi totali:", Label1}, {"Verso:", Label2}, {"Caratteri:", Label3}}};
    for (int r = 0; r < 3; ++r) {
        valori->addWidget(new QLabel(QString::fromLatin1(righeValori[r].first), this), r, 0);
        valori->addWidget(righeValori[r].second, r, 1);
    }
    destra->addLayout(valori);

    auto* rigaNavigatori = new QHBoxLayout;
    for (std::size_t i = 0; i < navigatori.size(); ++i) {
        Navigator[i] = new QPushButton(QString::fromLatin1(navigatori[i].testo), this);
        // The names are Navigator0 to Navigator3, one per index of navigatori.
        Navigator[i]->setObjectName(QStringLiteral("Navigator%1").arg(i));
        Navigator[i]->setToolTip(QString::fromLatin1(navigatori[i].suggerimento));
        // The tooltip doubles as the accessible name, since "<" or ">>" says nothing when read
        // aloud.
        Navigator[i]->setAccessibleName(Navigator[i]->toolTip());
        Navigator[i]->setMinimumWidth(widgets::Px(450));
        rigaNavigatori->addWidget(Navigator[i]);
        connect(Navigator[i], &QPushButton::clicked, this,
                [this, i] { Navigator_Click(static_cast<int>(i)); });
    }
    destra->addLayout(rigaNavigatori);

    auto* ricerca = new QGroupBox(QStringLiteral("Ricerca nel canto:"), this);
    auto* colonnaRicerca = Compatta(new QVBoxLayout(ricerca));
    auto* rigaRicerca = new QHBoxLayout;
    colonnaRicerca->addLayout(rigaRicerca);
    const std::array<const char*, 2> testiRicerca{"&Cerca", "&Successivo"};
    for (std::size_t i = 0; i < btnFind.size(); ++i) {
        btnFind[i] = new QPushButton(QString::fromLatin1(testiRicerca[i]), ricerca);
        btnFind[i]->setObjectName(QStringLiteral("btnFind%1").arg(i));
        rigaRicerca->addWidget(btnFind[i]);
        connect(btnFind[i], &QPushButton::clicked, this,
                [this, i] { btnFind_Click(static_cast<int>(i)); });
    }
    // "Successivo" stays disabled until a search in the canto has found a hit; btnFind_Click turns
    // it on and off.
    btnFind[1]->setEnabled(false);
    // The same two boxes are wrapped again as CaselleOpzioni in btnFind_Click to build the search
    // options.
    const CaselleOpzioni opzioni = AggiungiCaselleOpzioni(ricerca, colonnaRicerca);
    IgnoraAccenti = opzioni.ignoraAccenti;
    ParolaIntera = opzioni.parolaIntera;
    destra->addWidget(ricerca);

    auto* esportazione = new QGroupBox(QStringLiteral("Esportazione:"), this);
    auto* grigliaEsp = Compatta(new QGridLayout(esportazione));
    Option1 = new QRadioButton(QStringLiteral("C&anto"), esportazione);
    Option1->setObjectName(QStringLiteral("Option1"));
    // Both radio buttons share one parent, so Qt keeps them exclusive. The whole canto is the
    // default export.
    Option1->setChecked(true);
    Option2 = new QRadioButton(QStringLiteral("S&elezione"), esportazione);
    Option2->setObjectName(QStringLiteral("Option2"));
    btnPrint = new QPushButton(QStringLiteral("C&opia negli appunti"), esportazione);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    grigliaEsp->addWidget(Option1, 0, 0);
    grigliaEsp->addWidget(Option2, 0, 1);
    grigliaEsp->addWidget(btnPrint, 1, 0, 1, 2);
    connect(btnPrint, &QPushButton::clicked, this, &Orvanta::btnPrint_Click);
    destra->addWidget(esportazione);
    destra->addStretch(1);

    connect(Libro, &QComboBox::currentIndexChanged, this, &Orvanta::Libro_Click);
    connect(Canti, &QComboBox::currentIndexChanged, this, &Orvanta::Canti_Click);
    connect(HScroll1, &QScrollBar::valueChanged, this, &Orvanta::HScroll1_Change);
    // This runs on every change of the current row. Row -1, as after clear, blanks the verse
    // label, and RicordaPosto ignores it.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int riga) {
        MostraValore(Label2, riga < 0 ? QString() : QString::number(riga + 1));
        AggiornaAzioniNote();
        RicordaPosto(riga);
    });
    // The menus are built after List1 and delegato_ because CostruisciMenuLettura applies the kept
    // choices to them at once.
    CostruisciMenuNote();
    CostruisciMenuLettura();
    CostruisciMenuFronte();

    NominaControlli(this, nomiAccessibili);
    // The tab order runs down the list first, then the right-hand controls from top to bottom.
    OrdineTabulazione({List1, HScroll1, Libro, Canti, VaiA, Navigator[0], Navigator[1],
                       Navigator[2], Navigator[3], btnFind[0], btnFind[1], IgnoraAccenti,
                       ParolaIntera, Option1, Option2, btnPrint});
}

void Orvanta::CostruisciMenuNote()
{
    // The actions are parented to the view, not to a menu, because the context menu below is a
    // local QMenu destroyed after each exec.
    const auto azione = [this](const char* nome, const QString& testo, void (Orvanta::*esegui)()) {
        auto* a = new QAction(testo, this);
        a->setObjectName(QString::fromLatin1(nome));
        connect(a, &QAction::triggered, this, esegui);
        return a;
    };
    // Both entries call ScriviNota, which decides between adding and changing by whether the verse
    // already has a note.
    AggiungiNota = azione("AggiungiNota", QStringLiteral("&Aggiungi nota…"), &Orvanta::ScriviNota);
    ModificaNota = azione("ModificaNota", QStringLiteral("&Modifica nota…"), &Orvanta::ScriviNota);
    EliminaNota = azione("EliminaNota", QStringLiteral("&Elimina nota"), &Orvanta::TogliNota);
    Segnalibro = azione("Segnalibro", QStringLiteral("&Segnalibro"), &Orvanta::CambiaSegnalibro);
    Segnalibro->setCheckable(true);
    MostraNote =
        azione("MostraNote", QStringLiteral("&Note e segnalibri…"), &Orvanta::ApriNoteSegnalibri);
    MostraNote->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    // With this context, the shortcut works while focus is anywhere in the view, and addAction
    // registers it on the view.
    MostraNote->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(MostraNote);
    LetturaSchermoIntero =
        azione("LetturaSchermoIntero", QStringLiteral("&Lettura a schermo intero"),
               &Orvanta::ApriModoLettura);
    LetturaSchermoIntero->setShortcut(QKeySequence(Qt::Key_F11));
    LetturaSchermoIntero->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(LetturaSchermoIntero);
    List1->setIconSize(QSize(widgets::Px(300), widgets::Px(180)));
    List1->setContextMenuPolicy(Qt::CustomContextMenu);
    // From the mouse and from the keyboard's menu key alike.
    connect(List1, &QWidget::customContextMenuRequested, this, [this](const QPoint& punto) {
        QMenu menu(this);
        // AggiornaAzioniNote hides whichever does not apply, so only one of "Aggiungi" and
        // "Modifica" appears.
        for (QAction* a : {AggiungiNota, ModificaNota, EliminaNota, Segnalibro})
            if (a->isVisible())
                menu.addAction(a);
        menu.addSeparator();
        menu.addAction(MostraNote);
        menu.addSeparator();
        menu.addAction(LetturaSchermoIntero);
        menu.addMenu(MenuCarattere);
        menu.addMenu(MenuNumeri);
        menu.addAction(Metrica);
        menu.addAction(GraficiDellaMetrica);
        menu.addSeparator();
        menu.addAction(AFronte);
        // The choice of text is offered only when there are at least two; with one, the AFronte
        // toggle already picks it.
        if (core::ElencoTestiAFronte().size() > 1)
            menu.addMenu(MenuFronte);
        // The position arrives in viewport coordinates, so it is mapped through the viewport, not
        // the list.
        menu.exec(List1->viewport()->mapToGlobal(punto));
    });
    // This sets the note entries once before any canto loads; the row-change handler keeps them
    // current afterwards.
    AggiornaAzioniNote();
}

void Orvanta::CostruisciMenuLettura()
{
    MenuCarattere = MenuScelte(this, QStringLiteral("&Carattere"), scelteCarattere,
                               "lettura.carattere", [this](int scelta) {
                                   // The current point size is kept, including any zoom, so
                                   // switching the face does not undo Ctrl+plus or Ctrl+minus.
                                   const double punti = List1->font().pointSizeF();
                                   List1->setFont(scelta == 1 ? widgets::FontSerif(punti)
                                                              : widgets::FontSans(punti));
                               });
    MenuCarattere->setObjectName(QStringLiteral("MenuCarattere"));
    MenuNumeri = MenuScelte(
        this, QStringLiteral("N&umeri dei versi"), scelteNumeri, "lettura.numeri",
        [this](int scelta) { delegato_->ImpostaNumeri(static_cast<NumeriVersi>(scelta)); });
    MenuNumeri->setObjectName(QStringLiteral("MenuNumeri"));
    Metrica = new QAction(QStringLiteral("&Metrica"), this);
    Metrica->setObjectName(QStringLiteral("Metrica"));
    Metrica->setCheckable(true);
    Metrica->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    Metrica->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(Metrica);
    // The check is restored before toggled is connected, so the restore does not save again; the
    // delegate is set by hand on the next line.
    Metrica->setChecked(PreferenzeCorrenti().VeroFalso("lettura.metrica", false));
    delegato_->ImpostaMetrica(Metrica->isChecked());
    connect(Metrica, &QAction::toggled, this, [this](bool acceso) {
        PreferenzeCorrenti().ImpostaVeroFalso("lettura.metrica", acceso);
        SalvaPreferenze();
        delegato_->ImpostaMetrica(acceso);
    });
    GraficiDellaMetrica = new QAction(QStringLiteral("&Grafici della metrica…"), this);
    GraficiDellaMetrica->setObjectName(QStringLiteral("GraficiDellaMetrica"));
    connect(GraficiDellaMetrica, &QAction::triggered, this, &Orvanta::ApriGraficiMetrica);
}

void Orvanta::CostruisciMenuFronte()
{
    AFronte = new QAction(QStringLiteral("&Testo a fronte"), this);
    AFronte->setObjectName(QStringLiteral("AFronte"));
    AFronte->setCheckable(true);
    AFronte->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    AFronte->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(AFronte);
    // triggered passes the state the click has just given the action.
    connect(AFronte, &QAction::triggered, this, [this](bool acceso) {
        if (!acceso) {
            MostraTestoAFronte({});
            return;
        }
        const std::vector<core::VoceAFronte> testi = core::ElencoTestiAFronte();
        if (testi.empty()) {
            // The click has already checked the action, so it is unchecked again when there is
            // nothing to show.
            AFronte->setChecked(false);
            DialoghiCorrenti().Messaggio(
                this,
                QStringLiteral("Nessun testo a fronte: se ne aggiunge uno con\n"
                               "orvanta-cli affianca FILE"),
                Pulsanti::Ok, Icona::Informazione, titolo);
            return;
        }
        // The text last shown, while it is kept; else the first.
        const std::string tenuto = PreferenzeCorrenti().Testo("lettura.fronte.nome", "");
        const bool cePiu = std::ranges::any_of(
            testi, [&](const core::VoceAFronte& v) { return v.nome == tenuto; });
        MostraTestoAFronte(cePiu ? tenuto : testi.front().nome);
    });
    MenuFronte = new QMenu(QStringLiteral("&Scegli il testo a fronte"), this);
    MenuFronte->setObjectName(QStringLiteral("MenuFronte"));
    // The store may have changed since the menu was last open.
    connect(MenuFronte, &QMenu::aboutToShow, this, [this] {
        // The menu is rebuilt each time it opens, from the store as it is now.
        MenuFronte->clear();
        auto* gruppo = new QActionGroup(MenuFronte);
        for (const core::VoceAFronte& v : core::ElencoTestiAFronte()) {
            auto* a = MenuFronte->addAction(
                QString::fromStdString(v.nome + " (" + v.lingua + ")").replace('&', "&&"));
            a->setObjectName(QStringLiteral("Fronte_") + QString::fromStdString(v.nome));
            a->setCheckable(true);
            // Only the text on show is checked; with no column, none is.
            a->setChecked(fronte_ && fronte_->Nome() == v.nome);
            gruppo->addAction(a);
            connect(a, &QAction::triggered, this,
                    [this, nome = v.nome] { MostraTestoAFronte(nome); });
        }
    });
}

bool Orvanta::CaricaFronte(const std::string& nome, bool avvisa)
{
    // The column is dropped first, so a load that throws leaves no column rather than the previous
    // text. An empty name just turns the column off.
    fronte_.reset();
    if (!nome.empty()) {
        try {
            fronte_ = std::make_shared<const TestoFronteViste>(nome);
        } catch (const std::exception& e) {
            if (avvisa)
                DialoghiCorrenti().Messaggio(
                    this,
                    QStringLiteral("Impossibile mostrare il testo a fronte %1\n\n%2")
                        .arg(QString::fromStdString(nome), QString::fromUtf8(e.what())),
                    Pulsanti::Ok, Icona::Esclamazione, titolo);
        }
    }
    // Everything below follows from whether fronte_ is set, so the toggle, the delegate and the
    // heading always agree with the load's outcome.
    AFronte->setChecked(fronte_ != nullptr);
    delegato_->ImpostaFronte(fronte_ != nullptr);
    const QString intestazione =
        fronte_ ? QString::fromStdString(fronte_->Intestazione()) : QString();
    IntestazioneFronte->setText(intestazione);
    // Without a column, the heading keeps a fixed spoken name instead of an empty one.
    IntestazioneFronte->setAccessibleName(fronte_ ? intestazione
                                                  : QString::fromUtf8(nomeIntestazioneFronte));
    IntestazioneFronte->setVisible(fronte_ != nullptr);
    return fronte_ != nullptr;
}

void Orvanta::MostraTestoAFronte(const std::string& nome)
{
    const bool mostrato = CaricaFronte(nome, true);
    // The preference follows the result. The name is written only on success, so after a failure
    // the last good name is still the one offered.
    PreferenzeCorrenti().ImpostaVeroFalso("lettura.fronte", mostrato);
    if (mostrato)
        PreferenzeCorrenti().Imposta("lettura.fronte.nome", nome);
    SalvaPreferenze();
    // Without the poem, only the preference changes; there is no canto to redraw.
    if (!caricato_)
        return;
    AggiornaFronte();
    // The tooltips are built again from the items as they now stand.
    AggiornaSegni();
}

void Orvanta::AggiornaFronte()
{
    // These are the same lines Canti_Click builds for the canto on show. Without a column, the
    // empty vector clears what MostraFronte drew before.
    const std::vector<RigaFronte> fronte =
        fronte_ ? fronte_->Righe(cantoGlobale_, versi_) : std::vector<RigaFronte>{};
    MostraFronte(List1, fronte);
    // Each spoken text includes the column's line for its row, so every row is recomputed when the
    // column changes.
    for (int i = 0; i < List1->count(); ++i) {
        QListWidgetItem* voce = List1->item(i);
        voce->setData(Qt::AccessibleTextRole, Parlato(i, voce->text(), fronte));
    }
}

QString Orvanta::Parlato(int riga, const QString& testo,
                         const std::vector<RigaFronte>& fronte) const
{
    // Cantica index from 0, canto and verse from 1, the same numbering PostoCorrente uses.
    return VersoParlato(Libro->currentIndex(), Canti->currentIndex() + 1, riga + 1, testo,
                        DaLeggere(fronte, riga));
}

std::optional<core::PostoVerso> Orvanta::PostoCorrente() const
{
    const int riga = List1->currentRow();
    // nullopt means there is no verse to attach a note to: the poem is missing, the list is empty
    // or no row is current.
    if (!caricato_ || riga < 0 || riga >= List1->count())
        return std::nullopt;
    // The canto is the combo index plus 1, because Libro_Click adds the items as 1..canti in
    // order.
    return core::PostoVerso{Libro->currentIndex(), Canti->currentIndex() + 1, riga + 1};
}

// What the menu offers for the current verse: adding or changing its note, and its bookmark.
void Orvanta::AggiornaAzioniNote()
{
    const auto posto = PostoCorrente();
    bool conNota = false, conSegnalibro = false;
    // letto is true when there is nothing to read, that is, no store or no verse; otherwise it is
    // the outcome of the guarded read.
    const bool letto = !note_ || !posto || LeggiNote([&] {
        conNota = note_->Cerca(core::Genere::Nota, *posto).has_value();
        conSegnalibro = note_->Cerca(core::Genere::Segnalibro, *posto).has_value();
    });
    // For example, after a read fails noteIlleggibili_ is set: all four entries are disabled, and
    // "Aggiungi" is the one shown, because conNota stayed false.
    const bool scrivibile = note_ && !note_->SolaLettura() && posto && letto && !noteIlleggibili_;
    AggiungiNota->setVisible(!conNota);
    ModificaNota->setVisible(conNota);
    EliminaNota->setVisible(conNota);
    for (QAction* a : {AggiungiNota, ModificaNota, EliminaNota, Segnalibro})
        a->setEnabled(scrivibile);
    Segnalibro->setChecked(conSegnalibro);
    MostraNote->setEnabled(note_ != nullptr);
}

namespace {

// The mark before a verse: a ribbon for its bookmark, a small sheet with lines for its
// note; blank room for either when it has none, so that every verse starts alike. Drawn at
// the screen's density, so that its lines stay thin and sharp on a dense screen.
QIcon Segno(bool nota, bool segnalibro, QSize dimensione, qreal rapporto)
{
    // The pixmap is sized in device pixels and then tagged with the ratio, so painting uses
    // logical units. At ratio 2, a 30×18 mark is 60×36 pixels.
    QPixmap segno((QSizeF(dimensione) * rapporto).toSize());
    segno.setDevicePixelRatio(rapporto);
    // Transparent, so a verse without note or bookmark keeps the mark's room but shows nothing.
    segno.fill(Qt::transparent);
    QPainter p(&segno);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = dimensione.width(), h = dimensione.height();
    if (segnalibro) {
        // Five points make a ribbon whose bottom edge is notched up to 72% of the height at 0.2 of
        // the width.
        const QPointF nastro[] = {
            {w * 0.05, 0}, {w * 0.35, 0}, {w * 0.35, h}, {w * 0.2, h * 0.72}, {w * 0.05, h}};
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xC0, 0x39, 0x2B));
        p.drawPolygon(nastro, 5);
    }
    if (nota) {
        const QRectF foglio(w * 0.45, h * 0.05, w * 0.5, h * 0.9);
        p.setPen(QPen(QColor(0x7A, 0x5C, 0x00), 1));
        p.setBrush(QColor(0xF4, 0xD0, 0x3F));
        p.drawRect(foglio);
        // Three lines at a quarter, a half and three quarters of the sheet's height, inset 2 units
        // from its sides.
        for (int r = 1; r <= 3; ++r) {
            const qreal y = foglio.top() + foglio.height() * r / 4;
            p.drawLine(QPointF(foglio.left() + 2, y), QPointF(foglio.right() - 2, y));
        }
    }
    return QIcon(segno);
}

} // namespace

// The marks and tooltips of the canto's notes and bookmarks, over its rhyme tooltips. A
// long note is cut down: its tooltip would otherwise grow taller than the window.
void Orvanta::AggiornaSegni()
{
    // The rhymes are worked out first, since their tooltips are kept even when the notes cannot be
    // read.
    const std::vector<QString> rime = SuggerimentiRime(cantoGlobale_);
    std::vector<core::Annotazione> note, segnalibri;
    const int libro = Libro->currentIndex(), canto = Canti->currentIndex() + 1;
    // The marks stay as they were when the store cannot be read.
    const bool lette = note_ && LeggiNote([&] {
                           note = note_->Elenco(core::Genere::Nota, libro, canto);
                           segnalibri = note_->Elenco(core::Genere::Segnalibro, libro, canto);
                       });
    // For each row, bit 1 marks a note and bit 2 a bookmark, so the value picks from segni: both
    // give 3, Segno(true, true).
    std::vector<int> stato(static_cast<std::size_t>(List1->count()), 0);
    std::vector<QString> suggerimenti(stato.size());
    for (const core::Annotazione& n : note) {
        // A note past the end of the canto on show is skipped rather than indexed.
        if (n.posto.verso > List1->count())
            continue;
        const auto i = static_cast<std::size_t>(n.posto.verso - 1);
        stato[i] |= 1;
        suggerimenti[i] = TestoRidotto(QStringLiteral("Nota: ") + QString::fromStdString(n.testo));
        // The note keeps the verse's text from when it was written, so a verse changed since then
        // also shows its old wording.
        if (versi_[i] != n.testoVerso)
            suggerimenti[i] += QStringLiteral("\n(%1; era: %2)")
                                   .arg(VersoCambiatoQt(), QString::fromStdString(n.testoVerso));
    }
    for (const core::Annotazione& s : segnalibri)
        if (s.posto.verso <= List1->count()) {
            const auto i = static_cast<std::size_t>(s.posto.verso - 1);
            stato[i] |= 2;
            // A newline is added only when a note's text is already there, so a bookmark alone
            // reads just "Segnalibro".
            suggerimenti[i] += (suggerimenti[i].isEmpty() ? QString() : QStringLiteral("\n")) +
                               QStringLiteral("Segnalibro");
        }
    const QSize lato = List1->iconSize();
    const qreal rapporto = List1->devicePixelRatioF();
    const std::array<QIcon, 4> segni{
        Segno(false, false, lato, rapporto), Segno(true, false, lato, rapporto),
        Segno(false, true, lato, rapporto), Segno(true, true, lato, rapporto)};
    for (std::size_t i = 0; i < stato.size(); ++i) {
        QListWidgetItem* voce = List1->item(static_cast<int>(i));
        if (lette)
            voce->setIcon(segni[static_cast<std::size_t>(stato[i])]);
        // Empty parts are removed before joining with blank lines, so a verse with nothing to say
        // gets no tooltip.
        QStringList parti{suggerimenti[i], voce->data(RuoloVariante).toString(), rime[i]};
        parti.removeAll(QString());
        voce->setToolTip(
            parti.isEmpty() ? QString() : SuggerimentoSemplice(parti.join(QStringLiteral("\n\n"))));
    }
}

void Orvanta::Modifica(const std::function<void()>& cambia)
{
    try {
        // A failed change shows the store's message, but the refresh below still runs, so the view
        // shows whatever the store now holds.
        cambia();
    } catch (const core::ErroreNote& e) {
        DialoghiCorrenti().Messaggio(this, QString::fromUtf8(e.what()), Pulsanti::Ok,
                                     Icona::Esclamazione, titolo);
    }
    AggiornaSegni();
    AggiornaAzioniNote();
    // The notes window is refreshed through LeggiNote, so a read failure there also suspends
    // changes.
    if (finestraNote_ && !noteIlleggibili_)
        LeggiNote([this] { finestraNote_->Aggiorna(); });
}

bool Orvanta::LeggiNote(const std::function<void()>& leggi)
{
    try {
        leggi();
    } catch (const core::ErroreNote& e) {
        // Only the first failure in a row is reported; later ones stay silent until a successful
        // read clears the flag.
        if (!noteIlleggibili_)
            DialoghiCorrenti().Messaggio(
                this,
                QString::fromUtf8(e.what()) +
                    QStringLiteral("\nLe note restano come erano mostrate; le modifiche sono "
                                   "sospese finché il file non si legge di nuovo."),
                Pulsanti::Ok, Icona::Esclamazione, titolo);
        noteIlleggibili_ = true;
        return false;
    }
    noteIlleggibili_ = false;
    return true;
}

// "Aggiungi nota…" and "Modifica nota…": the note's text in a box of several lines.
void Orvanta::ScriviNota()
{
    const auto posto = PostoCorrente();
    std::optional<core::Annotazione> nota;
    // The existing note is read first. A read failure ends here, before the dialog opens, because
    // its starting text would be unknown.
    if (!posto || !note_ || !LeggiNote([&] { nota = note_->Cerca(core::Genere::Nota, *posto); }))
        return;
    const QString riferimento = RiferimentoVerso(*posto);
    const auto testo = DialoghiCorrenti().TestoLungo(
        this,
        QStringLiteral("Nota al verso %1:\n%2").arg(riferimento, List1->currentItem()->text()),
        nota ? QStringLiteral("Modifica nota") : QStringLiteral("Aggiungi nota"),
        nota ? QString::fromStdString(nota->testo) : QString());
    // A blank note is refused by the store, whose reason the message gives.
    if (!testo)
        return;
    Modifica([&] {
        // The verse's current text is stored with the note; AggiornaSegni compares it later to
        // show that the verse has changed.
        note_->ScriviNota(*posto, versi_[static_cast<std::size_t>(posto->verso - 1)],
                          testo->toStdString());
    });
}

void Orvanta::TogliNota()
{
    const auto posto = PostoCorrente();
    if (!posto || !note_)
        return;
    // Deleting a note asks first; anything but "Sì" leaves it.
    if (DialoghiCorrenti().Messaggio(
            this, QStringLiteral("Eliminare la nota al verso %1?").arg(RiferimentoVerso(*posto)),
            Pulsanti::SiNo, Icona::Domanda, titolo) != Risposta::Si)
        return;
    Modifica([&] { note_->Elimina(core::Genere::Nota, *posto); });
}

void Orvanta::CambiaSegnalibro()
{
    const auto posto = PostoCorrente();
    if (!posto || !note_)
        return;
    Modifica([&] {
        // The bookmark toggles: Elimina reports whether one was there, and only when none was is
        // one added.
        if (!note_->Elimina(core::Genere::Segnalibro, *posto))
            note_->AggiungiSegnalibro(*posto, versi_[static_cast<std::size_t>(posto->verso - 1)]);
    });
}

void Orvanta::ApriGraficiMetrica()
{
    if (!caricato_)
        return;
    if (!graficiMetrica_) {
        core::LettoreRighe file(percorso_);
        // The counts are read from the poem's file only when the window is first built; later
        // calls only bring that window forward.
        graficiMetrica_ = new GraficiMetrica(core::ContaMetrica(file), this);
        // The window flag makes the child a window of its own while the reader stays its parent.
        graficiMetrica_->setWindowFlag(Qt::Window);
        graficiMetrica_->setAttribute(Qt::WA_DeleteOnClose);
    }
    graficiMetrica_->show();
    graficiMetrica_->raise();
    graficiMetrica_->activateWindow();
}

void Orvanta::ApriNoteSegnalibri()
{
    if (!note_)
        return;
    if (!finestraNote_) {
        const auto apri = [this](const core::PostoVerso& p) {
            // Going to the verse runs through MostraVerso, so the canto loads and PostoRaggiunto
            // fires as for any move.
            MostraVerso(p.libro, p.canto, p.verso);
            // The notes' window stays above the reader: out of the way of the verse.
            if (QListWidgetItem* verso = List1->currentItem()) {
                const QRect riga = List1->visualItemRect(verso);
                // The row's rectangle is turned into screen coordinates so that the notes window
                // can move out of its way.
                finestraNote_->Scansa(QRect(List1->viewport()->mapToGlobal(QPoint(0, riga.top())),
                                            QSize(List1->viewport()->width(), riga.height())));
            }
            // Back from the notes' own window to the reader's, on the verse.
            activateWindow();
            List1->setFocus();
        };
        const auto elimina = [this](const core::PostoVerso& p, core::Genere genere) {
            Modifica([&] { note_->Elimina(genere, p); });
        };
        if (!LeggiNote([&] {
                // The window is built inside LeggiNote because building it reads the store; when
                // that read fails, no window opens.
                finestraNote_ = new NoteSegnalibri(*note_, percorso_, apri, elimina, this);
            }))
            return;
        finestraNote_->setWindowFlag(Qt::Window);
        finestraNote_->setAttribute(Qt::WA_DeleteOnClose);
    }
    finestraNote_->show();
    finestraNote_->raise();
    finestraNote_->activateWindow();
}

void Orvanta::Libro_Click()
{
    const int libro = Libro->currentIndex();
    // The index is -1 while the combo is empty, as it is before the poem loads.
    if (libro < 0)
        return;
    const core::Cantica& cantica = core::Cantiche[static_cast<std::size_t>(libro)];
    {
        // The list is filled whole before its first canto is loaded.
        const QSignalBlocker blocco(Canti);
        Canti->clear();
        for (int canto = 1; canto <= cantica.canti; ++canto)
            Canti->addItem(QString::number(canto), cantica.primoIndice + canto - 1);
        // The blocker stops clear, addItem and this call from each firing Canti_Click; it runs
        // once below, on a full list.
        Canti->setCurrentIndex(0);
    }
    Navigator[0]->setEnabled(libro > 0);
    // The cantica buttons are disabled at either end, so Navigator_Click's clamping never has to
    // move past an end.
    Navigator[3]->setEnabled(libro < static_cast<int>(core::Cantiche.size()) - 1);
    Canti_Click();
}

void Orvanta::Canti_Click()
{
    const int posizione = Canti->currentIndex();
    if (posizione < 0)
        return;
    // Clearing sets the current row to -1, which blanks the "Verso" value and the note entries
    // until a row is chosen.
    List1->clear();
    const int g = Canti->itemData(posizione).toInt();
    cantoGlobale_ = g;
    // An unreadable canto loads as an empty one.
    versi_ = core::LeggiCanto(percorso_, g).value_or(std::vector<std::string>{});
    const std::vector<RigaFronte> fronte =
        fronte_ ? fronte_->Righe(g, versi_) : std::vector<RigaFronte>{};
    int caratteri = 0;
    for (std::size_t i = 0; i < versi_.size(); ++i) {
        const QString testo = QString::fromStdString(versi_[i]);
        // The count is in UTF-16 code units, as QString::size gives them, not in bytes of the
        // UTF-8 text.
        caratteri += static_cast<int>(testo.size());
        // Each item's data given before it joins the list, which then signals no change.
        auto* voce = new QListWidgetItem(testo);
        voce->setData(Qt::AccessibleTextRole, Parlato(static_cast<int>(i), testo, fronte));
        if (fronte_)
            DaiFronte(*voce, i < fronte.size() ? &fronte[i] : nullptr);
        List1->addItem(voce);
    }
    const int n = static_cast<int>(versi_.size());
    MostraValore(Label1, QString::number(n));
    {
        // A new range must not move the cursor of the canto just loaded.
        const QSignalBlocker blocco(HScroll1);
        // A new range can clamp the value, which would otherwise run HScroll1_Change on the canto
        // just loaded.
        HScroll1->setRange(0, std::max(0, n - 1));
    }
    // The count is shown with the locale's thousands separator; an empty canto shows nothing.
    MostraValore(Label3, caratteri > 0 ? LocaleConMigliaia().toString(caratteri) : QString());
    AggiornaSegni();
    if (n > 0)
        List1->setCurrentRow(RigaInAlto(), QItemSelectionModel::Select);
    Navigator[1]->setEnabled(posizione > 0);
    // The canto buttons are disabled at the first and last canto of the cantica.
    Navigator[2]->setEnabled(posizione < Canti->count() - 1);
}

void Orvanta::Navigator_Click(int indice)
{
    if (!caricato_)
        return;
    switch (indice) {
    case 0:
        // Changing the cantica runs Libro_Click, which loads its first canto.
        Libro->setCurrentIndex(std::max(0, Libro->currentIndex() - 1));
        break;
    case 1:
        Canti->setCurrentIndex(std::max(0, Canti->currentIndex() - 1));
        break;
    case 2:
        Canti->setCurrentIndex(std::min(Canti->count() - 1, Canti->currentIndex() + 1));
        break;
    case 3:
        Libro->setCurrentIndex(std::min(Libro->count() - 1, Libro->currentIndex() + 1));
        break;
    default:
        return;
    }
    // The cursor goes back to the top. If it was elsewhere, HScroll1_Change selects row 0 of the
    // new canto.
    HScroll1->setValue(0);
}

void Orvanta::HScroll1_Change()
{
    const int valore = HScroll1->value();
    // This guard covers an empty canto, whose range is 0..0 while the list has no row 0.
    if (valore >= List1->count())
        return;
    // Only the current row is deselected, so the selection moves with the cursor and does not pile
    // up.
    if (QListWidgetItem* corrente = List1->currentItem())
        corrente->setSelected(false);
    List1->setCurrentRow(valore, QItemSelectionModel::Select);
}

// The first row the list shows; 0 while it has not been laid out.
int Orvanta::RigaInAlto() const
{
    // The point (1, 1) is just inside the viewport's top-left corner, so it hits the first row on
    // show.
    const QModelIndex alto = List1->indexAt(QPoint(1, 1));
    return alto.isValid() ? alto.row() : 0;
}

void Orvanta::MostraColpo(int riga)
{
    QListWidgetItem* verso = List1->item(riga);
    // The verse is scrolled to the top of the list before it becomes current, so a found or cited
    // verse is at the top.
    List1->scrollToItem(verso, QAbstractItemView::PositionAtTop);
    List1->setCurrentRow(riga, QItemSelectionModel::Select);
}

void Orvanta::RicordaPosto(int riga)
{
    // Row -1 or an empty canto list means there is no place to record.
    if (riga < 0 || Canti->currentIndex() < 0)
        return;
    core::Preferenze& preferenze = PreferenzeCorrenti();
    preferenze.Imposta("posto.libro", Libro->currentIndex());
    preferenze.Imposta("posto.canto", Canti->currentIndex() + 1);
    preferenze.Imposta("posto.verso", riga + 1);
    // While Sposta runs, intermediate rows are not announced; Sposta emits once, for the place the
    // move ends on.
    if (!spostando_)
        emit PostoRaggiunto(Libro->currentIndex(), Canti->currentIndex() + 1, riga + 1);
}

void Orvanta::Sposta(const std::function<void()>& sposta)
{
    spostando_ = true;
    sposta();
    spostando_ = false;
    // After the move, the final place is announced, or nothing if no row is current.
    if (const auto posto = PostoCorrente())
        emit PostoRaggiunto(posto->libro, posto->canto, posto->verso);
}

void Orvanta::MostraVerso(int libro, int canto, int verso)
{
    if (!caricato_ || libro < 0 || libro >= Libro->count())
        return;
    Sposta([&] {
        Libro->setCurrentIndex(libro);
        // The canto is picked by its number's text; a number with no item leaves the canto as it
        // is.
        Canti->setCurrentText(QString::number(canto));
        // A verse outside the canto leaves the top verse that loading the canto selected.
        if (verso < 1 || verso > List1->count())
            return;
        // The verse alone: loading the canto has selected its top verse, and other verses
        // may have been selected in the canto on show.
        List1->clearSelection();
        MostraColpo(verso - 1);
    });
}

void Orvanta::ApriModoLettura()
{
    if (!caricato_ || List1->count() == 0)
        return;
    // Only one reading window is kept; asking again brings it forward.
    if (modoLettura_) {
        modoLettura_->activateWindow();
        return;
    }
    const auto posto = PostoCorrente();
    modoLettura_ =
        new ModoLettura({percorso_, cantoGlobale_, posto ? posto->verso : 1, List1->font(),
                         delegato_->Numeri(), chiaveZoom, puntiVersi, fronte_},
                        this);
    connect(modoLettura_, &ModoLettura::Lasciato, this, [this](int libro, int canto, int verso) {
        // The size may have changed there.
        zoom_->Rileggi();
        MostraVerso(libro, canto, verso);
        activateWindow();
        List1->setFocus();
    });
}

ModoLettura* Orvanta::FinestraLettura() const
{
    return modoLettura_;
}

// Index 0 is "Cerca", which asks for new text; any other index is "Successivo", which continues
// the last search.
void Orvanta::btnFind_Click(int indice)
{
    if (!caricato_)
        return;
    if (indice == 0) {
        const QString testo = ChiediTestoDaCercare(this);
        if (testo.isEmpty())
            return;
        List1->clearSelection();
        // The current row is moved to 0 without selecting it, after the old selection is cleared.
        List1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        if (const auto colpo =
                CercaPrimoCanto(stato_, versi_, testo.toStdString(),
                                CaselleOpzioni{IgnoraAccenti, ParolaIntera}.Opzioni())) {
            btnFind[1]->setEnabled(true);
            MostraColpo(*colpo);
            return;
        }
        // The text named is the one kept in stato_.TestoCercato, the same one "Successivo" will go
        // on with.
        DialoghiCorrenti().Messaggio(this,
                                     QString::fromStdString(stato_.TestoCercato) +
                                         QStringLiteral(" non trovato nel canto!"),
                                     Pulsanti::Ok, Icona::Esclamazione, titolo);
        btnFind[1]->setEnabled(false);
        // On a miss, the row at the top of the view is selected again.
        List1->setCurrentRow(RigaInAlto(), QItemSelectionModel::Select);
        return;
    }
    if (const auto colpo = CercaSuccessivoCanto(stato_, versi_)) {
        MostraColpo(*colpo);
        return;
    }
    // When no further hit is found, "Successivo" is disabled until "Cerca" finds something again.
    btnFind[1]->setEnabled(false);
    List1->setCurrentRow(RigaInAlto(), QItemSelectionModel::Select);
}

QString Orvanta::TestoDaCopiare() const
{
    const std::string libro = Libro->currentText().toStdString();
    // The canto number is read back from the combo's text, which Libro_Click sets to 1..canti.
    const int canto = Canti->currentText().toInt();
    std::vector<std::string> versi;
    std::string riferimento = core::RigaRiferimento(libro, canto);
    // The verses copied, from 1; both 0 for a selection of none.
    int primo = 1, ultimo = List1->count();
    if (Option1->isChecked()) {
        for (int i = 0; i < List1->count(); ++i)
            versi.push_back(List1->item(i)->text().toStdString());
    } else {
        primo = ultimo = 0;
        for (int i = 0; i < List1->count(); ++i) {
            if (!List1->item(i)->isSelected())
                continue;
            versi.push_back(List1->item(i)->text().toStdString());
            // For example, with rows 4, 5 and 9 selected, this copies verses 5, 6 and 10 and gives
            // primo 5 and ultimo 10.
            primo = primo == 0 ? i + 1 : primo;
            ultimo = i + 1;
        }
        riferimento = core::RigaRiferimento(libro, canto, primo, ultimo);
    }
    const std::string crediti =
        core::LeggiImpostazioni().rigaCrediti + std::to_string(QDate::currentDate().year());
    if (!fronte_)
        return QString::fromStdString(core::TestoAppunti(versi, riferimento, crediti, "\r\n"));
    // The second text's lines beside the verses copied: whole blocks, none cut from its
    // verses.
    const std::vector<std::string> righe =
        primo == 0 ? std::vector<std::string>{}
                   : fronte_->RigheDeiVersi(cantoGlobale_, List1->count(), primo - 1, ultimo - 1);
    return QString::fromStdString(
        core::TestoAppunti(versi, righe, riferimento, fronte_->Intestazione(), crediti, "\r\n"));
}

// Each verse's tooltip names the verses it rhymes with, by the groups of terza rima.
std::vector<QString> Orvanta::SuggerimentiRime(int g) const
{
    std::vector<std::string> latin1;
    latin1.reserve(versi_.size());
    for (const std::string& verso : versi_)
        latin1.push_back(core::ALatin1(verso).value_or(std::string()));
    // The result is sized to the list, so a verse in no group gets an empty tooltip part.
    std::vector<QString> rime(static_cast<std::size_t>(List1->count()));
    for (const core::GruppoRima& gruppo : core::RimeCanto(g, latin1))
        for (const int verso : gruppo.versi) {
            // A group with no rhyme ending is introduced without one.
            QString testo = gruppo.rima.empty()
                                ? QStringLiteral("Rima con:")
                                : QStringLiteral("Rima in -%1 con:")
                                      .arg(QString::fromStdString(gruppo.rimaScritta));
            for (const int compagno : gruppo.versi)
                if (compagno != verso)
                    testo += QStringLiteral("\nverso %1: %2")
                                 .arg(compagno)
                                 .arg(List1->item(compagno - 1)->text());
            // The verse numbers in a group run from 1, hence the -1.
            rime[static_cast<std::size_t>(verso - 1)] = testo;
        }
    return rime;
}

void Orvanta::VaiA_Invio()
{
    if (!caricato_)
        return;
    core::LetturaCitazione lettura = core::LeggiCitazione(VaiA->text().toStdString());
    const core::Citazione c = lettura.citazione;
    if (lettura.esito == core::EsitoCitazione::Valida) {
        const auto versi = core::LeggiCanto(percorso_, core::IndiceGlobale(c.libro, c.canto));
        // A syntactically valid citation is also checked against the canto's length; an unreadable
        // canto counts as 0 verses.
        core::VerificaVerso(lettura, versi ? static_cast<int>(versi->size()) : 0);
    }
    if (lettura.esito != core::EsitoCitazione::Valida) {
        SegnaVaiA(QString::fromStdString(lettura.motivo));
        return;
    }
    SegnaVaiA({});
    // This is stored before the move, so the PostoRaggiunto handler recognises the place and keeps
    // the citation in the field.
    postoVaiA_ = core::PostoVerso{c.libro, c.canto, c.verso.value_or(1)};
    Sposta([&] {
        Libro->setCurrentIndex(c.libro);
        Canti->setCurrentIndex(c.canto - 1);
        // An empty canto has no row to show, so the move stops at loading it.
        if (List1->count() == 0)
            return;
        // The cited verse alone, at the top; a citation of the canto alone stops at verse 1.
        List1->clearSelection();
        MostraColpo(c.verso.value_or(1) - 1);
    });
}

// Marks the field with the reason a citation cannot be followed, or clears the mark.
void Orvanta::SegnaVaiA(const QString& motivo)
{
    ErroreVaiA->setVisible(!motivo.isEmpty());
    // The reason may quote what was typed.
    ErroreVaiA->setToolTip(SuggerimentoSemplice(motivo));
    // With no reason, the field's tooltip goes back to its usage example.
    VaiA->setToolTip(motivo.isEmpty() ? suggerimentoVaiA : SuggerimentoSemplice(motivo));
    if (!motivo.isEmpty())
        VaiA->selectAll();
}

void Orvanta::btnPrint_Click()
{
    if (!caricato_)
        return;
    QApplication::clipboard()->setText(TestoDaCopiare());
    List1->setFocus();
    const bool canto = Option1->isChecked();
    if (canto)
        List1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    DialoghiCorrenti().Messaggio(this,
                                 canto ? QStringLiteral("Canto copiato negli appunti")
                                       : QStringLiteral("Versi selezionati copiati negli appunti"),
                                 Pulsanti::Ok, Icona::Informazione, titolo);
}

QString Orvanta::CanticaMostrata() const
{
    return Libro->currentText();
}

int Orvanta::CantoMostrato() const
{
    // The combo's text is read as a number, so an empty combo gives 0.
    return Canti->currentText().toInt();
}

QStringList Orvanta::VersiMostrati() const
{
    QStringList versi;
    for (int i = 0; i < List1->count(); ++i)
        versi.append(List1->item(i)->text());
    return versi;
}

bool Orvanta::CantoIntero() const
{
    return Option1->isChecked();
}

QModelIndexList Orvanta::RigheSelezionate() const
{
    // These are the selected rows in the order the selection model reports them.
    return List1->selectionModel()->selectedRows();
}

} // namespace orvanta::views
