// The whole-work search.
#include "views/Ricerca.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "core/sistema/risorse.h"
#include "core/studio/concordanza.h"
#include "core/studio/ricerca_testo.h"
#include "core/studio/stato.h"
#include "core/testo/cantiche.h"
#include "core/testo/citazioni.h"
#include "views/accessibilita.h"
#include "views/dialoghi.h"
#include "views/grafico_barre.h"
#include "views/impaginazione.h"
#include "views/modello_opera.h"
#include "views/navigazione.h"
#include "views/opzioni_ricerca.h"
#include "views/preferenze_viste.h"
#include "views/testo_poema_viste.h"
#include "views/zoom.h"
#include "widgets/schermo.h"

#include <algorithm>

namespace orvanta::views {

namespace {

// A read-only, centred field for one part of the reference; it takes focus only on a click, so the
// Tab order set at the end of CostruisciControlli passes over it.
QLineEdit* Campo(QWidget* genitore, const char* nome)
{
    auto* campo = new QLineEdit(genitore);
    campo->setObjectName(QString::fromLatin1(nome));
    campo->setReadOnly(true);
    campo->setAlignment(Qt::AlignCenter);
    campo->setFocusPolicy(Qt::ClickFocus);
    return campo;
}

// The hourglass for as long as a search runs.
class Clessidra {
public:
    // Sets the wait cursor on construction and restores it on destruction, so any return from the
    // scope that holds it restores the cursor; copies are forbidden so that one restore matches
    // each set.
    Clessidra() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Clessidra() { QGuiApplication::restoreOverrideCursor(); }
    Clessidra(const Clessidra&) = delete;
    Clessidra& operator=(const Clessidra&) = delete;
};

// The item data of a hit in the list of "Tutti": its row in the whole-work list. Headings
// have none.
constexpr int RuoloRiga = Qt::UserRole;
// The blank as wide as a digit, so that the verse numbers of "Tutti" line up.
constexpr QChar FiguraVuota(0x2007);

// What a screen reader says for the controls whose text does not say it; the counts take
// their captions. A control without a description of its own is described by its tooltip.
// clang-format off
constexpr NomeAccessibile nomiAccessibili[] = {
    {"List1", "Testo dell'opera", "Invio o doppio clic apre il verso nel lettore"},
    {"ElencoTutti", "Tutti i risultati", "Per canto; Invio o doppio clic apre il verso nel lettore"},
    {"Label10", "Cantica del risultato", nullptr},
    {"Label11", "Canto del risultato", nullptr},
    {"Label12", "Verso del risultato", nullptr},
    {"Label4", "Tempo di ricerca", nullptr},
    {"btnFind0", "Cerca in tutta l'opera", nullptr},
    {"btnFind1", "Successivo", "Cerca di nuovo lo stesso testo nell'opera"},
};
// clang-format on

} // namespace

// Delegates all building and loading to the other constructor, then stores the navigation; until
// then, and always without it, ApriRiga opens nothing.
Ricerca::Ricerca(Navigazione& navigazione, core::StatoApplicazione& stato, QWidget* genitore)
    : Ricerca(stato, genitore)
{
    navigazione_ = &navigazione;
}

// When the text file or its list cannot be had, the view keeps its controls but caricato_ stays
// false, so both search commands and "Tutti" return at once, and the reference fields stay empty.
Ricerca::Ricerca(core::StatoApplicazione& stato, QWidget* genitore)
    : QWidget(genitore), stato_(stato)
{
    setWindowTitle(QStringLiteral("Ricerca"));
    CostruisciControlli();

    const std::string percorso = PercorsoPoema();
    if (!TestoDisponibile(this, percorso))
        return;
    auto voci = core::ListaOpera(percorso);
    if (!voci)
        return;
    modello_->Imposta(std::move(*voci));
    caricato_ = true;
    if (modello_->rowCount() > 0)
        List1->setCurrentIndex(modello_->index(0));
    RiferimentoIniziale();
}

QSize Ricerca::sizeHint() const
{
    return DimensioneVista();
}

void Ricerca::CostruisciControlli()
{
    auto* corpo = ImpaginaVista(this, QStringLiteral("Ricerca su tutta l'opera"));

    // The model belongs to the view and stays empty until the constructor fills it from the work's
    // list.
    modello_ = new ModelloOpera(this);
    List1 = new QListView(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(widgets::FontSans(9.75));
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List1->setUniformItemSizes(true);
    List1->setModel(modello_);
    new Zoom(List1, List1, "zoom.ricerca", 9.75);
    // Double click and Enter alike.
    connect(List1, &QListView::activated, this,
            [this](const QModelIndex& indice) { ApriRiga(indice.row()); });
    ElencoTutti = new QListWidget(this);
    ElencoTutti->setObjectName(QStringLiteral("ElencoTutti"));
    ElencoTutti->setFont(widgets::FontSans(9.75));
    ElencoTutti->hide();
    // Only the hit rows carry RuoloRiga; a heading has no such data, so activating it opens
    // nothing.
    connect(ElencoTutti, &QListWidget::itemActivated, this, [this](const QListWidgetItem* voce) {
        const QVariant riga = voce->data(RuoloRiga);
        if (riga.isValid())
            ApriRiga(riga.toInt());
    });
    Distribuzione = new GraficoBarre(this);
    Distribuzione->setObjectName(QStringLiteral("Distribuzione"));
    // In the view's own small size the chart gives way to the lists, still readable; a
    // larger window, or the splitter, gives it more.
    Distribuzione->setMinimumSize(240, 150);
    Distribuzione->hide();
    auto* elenchi = new QSplitter(Qt::Vertical, this);
    elenchi->setChildrenCollapsible(false);
    elenchi->addWidget(List1);
    elenchi->addWidget(ElencoTutti);
    elenchi->addWidget(Distribuzione);
    // The poem's list keeps the larger part when the hits and their chart appear.
    elenchi->setStretchFactor(0, 2);
    corpo->addWidget(elenchi, 1);

    auto* destra = new QVBoxLayout;
    corpo->addLayout(destra);

    auto* riferimento = new QGroupBox(QStringLiteral("Riferimento:"), this);
    auto* griglia = Compatta(new QGridLayout(riferimento));
    Label10 = Campo(riferimento, "Label10");
    Label11 = Campo(riferimento, "Label11");
    Label12 = Campo(riferimento, "Label12");
    // Caption and field of each reference part, laid out one per grid row, caption in column 0 and
    // field in column 1.
    const std::array<std::pair<const char*, QLineEdit*>, 3> campi{
        {{"Cantica:", Label10}, {"Canto:", Label11}, {"Verso:", Label12}}};
    for (int r = 0; r < 3; ++r) {
        griglia->addWidget(new QLabel(QString::fromLatin1(campi[r].first), riferimento), r, 0);
        griglia->addWidget(campi[r].second, r, 1);
    }
    destra->addWidget(riferimento);

    auto* tempo = new QHBoxLayout;
    tempo->addWidget(new QLabel(QStringLiteral("Tempo di ricerca:"), this));
    Label4 = new QLabel(QStringLiteral("0 sec."), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tempo->addWidget(Label4, 1);
    destra->addLayout(tempo);

    auto* ricerca = new QGroupBox(QStringLiteral("Ricerca:"), this);
    auto* colonnaRicerca = Compatta(new QVBoxLayout(ricerca));
    auto* rigaRicerca = new QHBoxLayout;
    colonnaRicerca->addLayout(rigaRicerca);
    const std::array<const char*, 2> testi{"&Cerca", "&Successivo"};
    for (std::size_t i = 0; i < btnFind.size(); ++i) {
        btnFind[i] = new QPushButton(QString::fromLatin1(testi[i]), ricerca);
        btnFind[i]->setObjectName(QStringLiteral("btnFind%1").arg(i));
        rigaRicerca->addWidget(btnFind[i]);
        connect(btnFind[i], &QPushButton::clicked, this,
                [this, i] { btnFind_Click(static_cast<int>(i)); });
    }
    // "&Successivo" stays off until a search finds something; btnFind_Click and Tutti_Click turn
    // it on or off after each search.
    btnFind[1]->setEnabled(false);
    Tutti = new QPushButton(QStringLiteral("Tutti"), ricerca);
    Tutti->setObjectName(QStringLiteral("Tutti"));
    Tutti->setToolTip(QStringLiteral(
        "Seleziona tutti i risultati della ricerca in corso e li conta per cantica"));
    rigaRicerca->addWidget(Tutti);
    connect(Tutti, &QPushButton::clicked, this, &Ricerca::Tutti_Click);
    // The two option boxes come from the shared helper; their state is read again at each search,
    // so a change applies only to the next search.
    const CaselleOpzioni opzioni = AggiungiCaselleOpzioni(ricerca, colonnaRicerca);
    IgnoraAccenti = opzioni.ignoraAccenti;
    ParolaIntera = opzioni.parolaIntera;
    // The counts of the last "Tutti", a line under the options.
    auto* grigliaConteggi = new QGridLayout;
    const std::array<const char*, 4> voci{"Inferno:", "Purgatorio:", "Paradiso:", "In tutto:"};
    for (std::size_t i = 0; i < Conteggi.size(); ++i) {
        Conteggi[i] = new QLabel(ricerca);
        Conteggi[i]->setObjectName(QStringLiteral("Conteggi%1").arg(i));
        Conteggi[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The spoken name is the caption without its last character: "Inferno:" gives "Inferno".
        Conteggi[i]->setAccessibleName(QString::fromLatin1(voci[i]).chopped(1));
        // Two counts per grid row, each caption followed by its value: i = 3 ("In tutto:") gives
        // row 1, caption in column 2 and value in column 3.
        const int riga = static_cast<int>(i / 2), colonna = static_cast<int>(i % 2) * 2;
        grigliaConteggi->addWidget(new QLabel(QString::fromLatin1(voci[i]), ricerca), riga,
                                   colonna);
        grigliaConteggi->addWidget(Conteggi[i], riga, colonna + 1);
    }
    colonnaRicerca->addLayout(grigliaConteggi);
    destra->addWidget(ricerca);

    // Decoration only: it gives way to the controls when the window is short.
    auto* decorazione = new QLabel(this);
    decorazione->setPixmap(widgets::ImmagineNitida(widgets::ImmagineRisorsa(core::RisorsaCurva),
                                                   decorazione->devicePixelRatioF(),
                                                   QSize(QWIDGETSIZE_MAX, widgets::Px(1440))));
    decorazione->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    decorazione->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    destra->addWidget(decorazione, 1);

    // Names are given after every control exists, since they are looked up by the object names set
    // above.
    NominaControlli(this, nomiAccessibili);
    OrdineTabulazione(
        {List1, ElencoTutti, btnFind[0], btnFind[1], Tutti, IgnoraAccenti, ParolaIntera});
}

// Offers the last text kept in the preferences; the text is stored back only when one was entered,
// so a cancelled or empty entry leaves the kept one and returns empty.
QString Ricerca::ChiediTesto()
{
    core::Preferenze& preferenze = PreferenzeCorrenti();
    const QString testo =
        ChiediTestoDaCercare(this, QString::fromStdString(preferenze.Testo("ricerca.testo")));
    if (!testo.isEmpty())
        preferenze.Imposta("ricerca.testo", testo.toStdString());
    return testo;
}

// The reference shown before any hit, and again after a search that finds nothing.
void Ricerca::RiferimentoIniziale()
{
    Label10->setText(QStringLiteral("Inferno"));
    Label11->setText(QStringLiteral("1"));
    Label12->setText(QStringLiteral("1"));
}

// Marks row riga as current, fills the reference from the canto of its row, and shows the time
// elapsed since cronometro was started, in seconds with two decimals.
void Ricerca::MostraColpo(int riga, const QElapsedTimer& cronometro)
{
    const QModelIndex colpo = modello_->index(riga);
    // Select adds the row to any selection already present, so after "Tutti" the runs of hits stay
    // selected.
    List1->selectionModel()->setCurrentIndex(colpo, QItemSelectionModel::Select);
    const core::Riferimento r =
        core::RiferimentoCanto(modello_->Voci()[static_cast<std::size_t>(riga)].canto);
    const std::string_view libro = core::Cantiche[static_cast<std::size_t>(r.libro)].nome;
    Label10->setText(QString::fromUtf8(libro.data(), static_cast<qsizetype>(libro.size())));
    Label11->setText(QString::number(r.canto));
    // The verse number is the row's distance from the start of its canto as kept in the state by
    // the last search, so it is right only for the row that search reached.
    Label12->setText(QString::number(riga - stato_.RigaInizioCanto));
    // nsecsElapsed divided by 1e9 gives seconds: 1,234,000,000 ns shows as 1.23 with the locale's
    // separators, followed by " sec.".
    MostraValore(Label4, LocaleConMigliaia().toString(
                             static_cast<double>(cronometro.nsecsElapsed()) / 1e9, 'f', 2) +
                             QStringLiteral(" sec."));
}

// Opens the verse of row riga in the reader; nothing happens without a navigation, for a row
// outside the list, or for a row with no text.
void Ricerca::ApriRiga(int riga)
{
    const auto& voci = modello_->Voci();
    if (navigazione_ == nullptr || riga < 0 || riga >= static_cast<int>(voci.size()))
        return;
    const core::VoceOpera& voce = voci[static_cast<std::size_t>(riga)];
    // A canto's separator, or the NUL line at the end, is no verse: an empty row.
    if (voce.testo.c_str()[0] == '\0')
        return;
    const core::Riferimento r = core::RiferimentoCanto(voce.canto);
    // The verse number is counted within the canto from the work's list, not read from the
    // reference fields.
    navigazione_->VaiAlVerso(r.libro, r.canto,
                             core::NumeroVersoOpera(voci, static_cast<std::size_t>(riga)));
}

// Fills the hits' list with one bold heading per canto followed by its hits, and the chart with
// the hits counted per canto; an empty colpi hides both, as btnFind_Click uses it to clear them.
void Ricerca::ElencaTutti(const QString& testo, const std::vector<int>& colpi)
{
    ElencoTutti->clear();
    ElencoTutti->setVisible(!colpi.empty());
    Distribuzione->setVisible(!colpi.empty());
    const auto& voci = modello_->Voci();
    std::array<int, core::NumeroCanti> perCanto{};
    for (const int riga : colpi)
        ++perCanto[static_cast<std::size_t>(voci[static_cast<std::size_t>(riga)].canto - 1)];
    Distribuzione->Imposta(core::GraficoDistribuzione(testo.toStdString(), perCanto));
    const QLocale locale = LocaleConMigliaia();
    QFont grassetto = ElencoTutti->font();
    grassetto.setBold(true);
    // Each pass takes the run of consecutive hits in the same canto, so the hits must come grouped
    // by canto, as rows in ascending order do.
    for (auto inizio = colpi.begin(); inizio != colpi.end();) {
        const int canto = voci[static_cast<std::size_t>(*inizio)].canto;
        const auto fine = std::find_if(inizio, colpi.end(), [&](int riga) {
            return voci[static_cast<std::size_t>(riga)].canto != canto;
        });
        const core::Riferimento r = core::RiferimentoCanto(canto);
        // A heading: shown, never selected nor opened; its canto as every list writes it.
        auto* intestazione =
            new QListWidgetItem(QStringLiteral("%1 \u2014 %2")
                                    .arg(QString::fromStdString(core::RiferimentoBreve(canto)),
                                         locale.toString(static_cast<int>(fine - inizio))),
                                ElencoTutti);
        // Enabled but not selectable: the heading can be seen and passed over, but never becomes
        // part of the selection.
        intestazione->setFlags(Qt::ItemIsEnabled);
        intestazione->setFont(grassetto);
        for (; inizio != fine; ++inizio) {
            const std::size_t riga = static_cast<std::size_t>(*inizio);
            auto* colpo =
                new QListWidgetItem(QStringLiteral("%1  %2")
                                        .arg(core::NumeroVersoOpera(voci, riga), 3, 10, FiguraVuota)
                                        .arg(QString::fromUtf8(voci[riga].testo.c_str())),
                                    ElencoTutti);
            // The row in the work's list, which the itemActivated handler passes to ApriRiga.
            colpo->setData(RuoloRiga, *inizio);
            colpo->setData(Qt::AccessibleTextRole,
                           VersoParlato(r.libro, r.canto, core::NumeroVersoOpera(voci, riga),
                                        QString::fromUtf8(voci[riga].testo.c_str())));
        }
    }
    // The first hit, under the first heading, is the current row for the keyboard.
    if (!colpi.empty())
        ElencoTutti->setCurrentRow(1, QItemSelectionModel::NoUpdate);
}

// Button 0 asks for a text and starts a new search from the top; button 1 goes on from where the
// state of the last search stands, without asking.
void Ricerca::btnFind_Click(int indice)
{
    if (!caricato_)
        return;
    QString testo;
    if (indice == 0) {
        testo = ChiediTesto();
        if (testo.isEmpty())
            return;
    }
    // A monotonic clock: a change of the wall clock cannot make a search last less than nothing.
    QElapsedTimer cronometro;
    cronometro.start();
    std::optional<int> colpo;
    {
        // The cursor is held only around the search and the scroll, and is restored before the
        // reference is updated or a message shown.
        const Clessidra clessidra;
        if (indice == 0) {
            // A new search clears the selection left by "Tutti" or by earlier hits and goes back
            // to row 0.
            List1->clearSelection();
            List1->selectionModel()->setCurrentIndex(modello_->index(0),
                                                     QItemSelectionModel::NoUpdate);
            // The counts and the list of hits belong to the last "Tutti" only.
            for (QLabel* conteggio : Conteggi)
                conteggio->clear();
            // An empty call hides the hits' list and the chart and clears them.
            ElencaTutti({}, {});
            colpo = CercaPrimoOpera(stato_, modello_->Voci(), testo.toStdString(),
                                    CaselleOpzioni{IgnoraAccenti, ParolaIntera}.Opzioni());
        } else {
            colpo = CercaSuccessivoOpera(stato_, modello_->Voci());
        }
        if (colpo)
            List1->scrollTo(modello_->index(*colpo), QAbstractItemView::PositionAtTop);
    }
    // The text is kept for "Tutti" only when a new search found something; "&Successivo" leaves it
    // as it was.
    if (indice == 0)
        cercato_ = colpo ? testo : QString();
    if (colpo) {
        btnFind[1]->setEnabled(true);
        MostraColpo(*colpo, cronometro);
        return;
    }
    // Only a new search that finds nothing shows the message; a "&Successivo" that finds nothing
    // just disables itself.
    btnFind[1]->setEnabled(false);
    if (indice == 0)
        NonTrovato();
}

// The message names stato_.TestoCercato, the text kept in the state by the search, then moves the
// current row back to the top without selecting it and restores the initial reference.
void Ricerca::NonTrovato()
{
    DialoghiCorrenti().Messaggio(
        this, QString::fromStdString(stato_.TestoCercato) + QStringLiteral(" non trovato!"),
        Pulsanti::Ok, Icona::Esclamazione, QStringLiteral("Ostrana Orvanta"));
    List1->selectionModel()->setCurrentIndex(modello_->index(0), QItemSelectionModel::NoUpdate);
    RiferimentoIniziale();
}

// Uses the text of the last successful search, or asks for one when there is none; a cancelled
// request does nothing.
void Ricerca::Tutti_Click()
{
    if (!caricato_)
        return;
    const QString testo = cercato_.isEmpty() ? ChiediTesto() : cercato_;
    if (testo.isEmpty())
        return;
    QElapsedTimer cronometro;
    cronometro.start();
    const core::OpzioniRicerca opzioni = CaselleOpzioni{IgnoraAccenti, ParolaIntera}.Opzioni();
    std::vector<int> colpi;
    std::array<int, 3> perLibro{};
    {
        const Clessidra clessidra;
        // All hits as rows of the work's list, read against the same options as the first search
        // that follows.
        colpi = CercaTuttiOpera(modello_->Voci(), testo.toStdString(), opzioni);
        // The search state as after "&Cerca", so that "&Successivo" goes on from the first hit.
        CercaPrimoOpera(stato_, modello_->Voci(), testo.toStdString(), opzioni);
        // One selection of runs of rows: a row at a time would update the view each time.
        QItemSelection selezione;
        // Rows are merged into ranges as they come: hits on rows 10, 11, 12 and 20 give the ranges
        // 10 to 12 and 20 to 20, two selections instead of four.
        int inizio = -1, fine = -1;
        const auto chiudi = [&] {
            if (inizio >= 0)
                selezione.select(modello_->index(inizio), modello_->index(fine));
        };
        for (const int riga : colpi) {
            // Each hit is counted under the book of its canto, index 0 to 2, for the three counts
            // shown below.
            ++perLibro[static_cast<std::size_t>(
                core::RiferimentoCanto(modello_->Voci()[static_cast<std::size_t>(riga)].canto)
                    .libro)];
            // A row already inside the open range, or just after it, extends the range; taking the
            // larger of the two keeps the end from moving back.
            if (inizio >= 0 && riga <= fine + 1) {
                fine = std::max(fine, riga);
                continue;
            }
            chiudi();
            inizio = fine = riga;
        }
        chiudi();
        List1->clearSelection();
        List1->selectionModel()->select(selezione, QItemSelectionModel::Select);
        if (!colpi.empty())
            List1->scrollTo(modello_->index(colpi.front()), QAbstractItemView::PositionAtTop);
    }
    // "&Successivo" and the kept text follow the outcome of "Tutti" as they do after "&Cerca".
    btnFind[1]->setEnabled(!colpi.empty());
    cercato_ = colpi.empty() ? QString() : testo;
    ElencaTutti(testo, colpi);
    if (colpi.empty()) {
        // The counts are emptied before the message so that no number from an earlier "Tutti" is
        // left on show.
        for (QLabel* conteggio : Conteggi)
            MostraValore(conteggio, {});
        NonTrovato();
        return;
    }
    // The reference and the time are those of the first hit, the same row the list was scrolled
    // to.
    MostraColpo(colpi.front(), cronometro);
    const QLocale locale = LocaleConMigliaia();
    // The three book counts go in order to Conteggi 0 to 2, and the total to Conteggi 3.
    for (std::size_t l = 0; l < perLibro.size(); ++l)
        MostraValore(Conteggi[l], locale.toString(perLibro[l]));
    MostraValore(Conteggi[3], locale.toString(static_cast<int>(colpi.size())));
}

// Escape without modifiers acts as "&Successivo" while it is enabled; any other key, or Escape
// with the button off, goes to QWidget as usual.
void Ricerca::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier &&
        btnFind[1]->isEnabled()) {
        btnFind[1]->click();
        return;
    }
    QWidget::keyPressEvent(evento);
}

// The book of the hit on show, read back from its field, so it is "Inferno" before any hit and
// after a search that finds nothing.
QString Ricerca::CanticaColpo() const
{
    return Label10->text();
}

// The canto read back from its field as a number: 1 before any hit.
int Ricerca::CantoColpo() const
{
    return Label11->text().toInt();
}

// The rows selected in the work's list, whether one hit or the runs selected by "Tutti".
QModelIndexList Ricerca::RigheSelezionate() const
{
    return List1->selectionModel()->selectedRows();
}

} // namespace orvanta::views
