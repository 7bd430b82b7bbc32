// The whole-work search.
#include "Ricerca.h"

#include "cantiche.h"
#include "dialoghi.h"
#include "impaginazione.h"
#include "modello_opera.h"
#include "ricerca_testo.h"
#include "risorse.h"
#include "schermo.h"
#include "stato.h"
#include "testo_poema_viste.h"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace orvanta::views {
using namespace core;
using namespace widgets;

namespace {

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
    Clessidra() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Clessidra() { QGuiApplication::restoreOverrideCursor(); }
    Clessidra(const Clessidra&) = delete;
    Clessidra& operator=(const Clessidra&) = delete;
};

} // namespace

Ricerca::Ricerca(StatoApplicazione& stato, QWidget* genitore) : QWidget(genitore), stato_(stato)
{
    setWindowTitle(QStringLiteral("Ricerca"));
    CostruisciControlli();

    const std::string percorso = PercorsoPoema();
    if (!TestoDisponibile(this, percorso))
        return;
    auto voci = ListaOpera(percorso);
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

    modello_ = new ModelloOpera(this);
    List1 = new QListView(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(FontSans(9.75));
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List1->setUniformItemSizes(true);
    List1->setModel(modello_);
    corpo->addWidget(List1, 1);

    auto* destra = new QVBoxLayout;
    corpo->addLayout(destra);

    auto* riferimento = new QGroupBox(QStringLiteral("Riferimento:"), this);
    auto* griglia = Compatta(new QGridLayout(riferimento));
    Label10 = Campo(riferimento, "Label10");
    Label11 = Campo(riferimento, "Label11");
    Label12 = Campo(riferimento, "Label12");
    const std::array<std::pair<const char*, QLineEdit*>, 3> campi{{
        {"Cantica:", Label10}, {"Canto:", Label11}, {"Verso:", Label12}}};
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
    auto* rigaRicerca = Compatta(new QHBoxLayout(ricerca));
    const std::array<const char*, 2> testi{"&Cerca", "&Successivo"};
    for (std::size_t i = 0; i < btnFind.size(); ++i) {
        btnFind[i] = new QPushButton(QString::fromLatin1(testi[i]), ricerca);
        btnFind[i]->setObjectName(QStringLiteral("btnFind%1").arg(i));
        rigaRicerca->addWidget(btnFind[i]);
        connect(btnFind[i], &QPushButton::clicked, this, [this, i] { btnFind_Click(static_cast<int>(i)); });
    }
    btnFind[1]->setEnabled(false);
    destra->addWidget(ricerca);

    // Decoration only: it gives way to the controls when the window is short.
    auto* decorazione = new QLabel(this);
    decorazione->setPixmap(ImmagineRisorsa(RisorsaCurva).scaledToHeight(Px(1440), Qt::SmoothTransformation));
    decorazione->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    decorazione->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    destra->addWidget(decorazione, 1);
}

void Ricerca::RiferimentoIniziale()
{
    Label10->setText(QStringLiteral("Inferno"));
    Label11->setText(QStringLiteral("1"));
    Label12->setText(QStringLiteral("1"));
}

void Ricerca::MostraColpo(int riga, const QElapsedTimer& cronometro)
{
    const QModelIndex colpo = modello_->index(riga);
    List1->selectionModel()->setCurrentIndex(colpo, QItemSelectionModel::Select);
    const Riferimento r = RiferimentoCanto(modello_->Voci()[static_cast<std::size_t>(riga)].canto);
    const std::string_view libro = Cantiche[static_cast<std::size_t>(r.libro)].nome;
    Label10->setText(QString::fromUtf8(libro.data(), static_cast<qsizetype>(libro.size())));
    Label11->setText(QString::number(r.canto));
    Label12->setText(QString::number(riga - stato_.RigaInizioCanto));
    Label4->setText(LocaleConMigliaia().toString(static_cast<double>(cronometro.nsecsElapsed()) / 1e9, 'f', 2) +
                    QStringLiteral(" sec."));
}

void Ricerca::btnFind_Click(int indice)
{
    if (!caricato_)
        return;
    QString testo;
    if (indice == 0) {
        testo = ChiediTestoDaCercare(this);
        if (testo.isEmpty())
            return;
    }
    // A monotonic clock: a change of the wall clock cannot make a search last less than nothing.
    QElapsedTimer cronometro;
    cronometro.start();
    std::optional<int> colpo;
    {
        const Clessidra clessidra;
        if (indice == 0) {
            List1->clearSelection();
            List1->selectionModel()->setCurrentIndex(modello_->index(0), QItemSelectionModel::NoUpdate);
            colpo = CercaPrimoOpera(stato_, modello_->Voci(), testo.toStdString());
        } else {
            colpo = CercaSuccessivoOpera(stato_, modello_->Voci());
        }
        if (colpo)
            List1->scrollTo(modello_->index(*colpo), QAbstractItemView::PositionAtTop);
    }
    if (colpo) {
        btnFind[1]->setEnabled(true);
        MostraColpo(*colpo, cronometro);
        return;
    }
    btnFind[1]->setEnabled(false);
    if (indice != 0)
        return;
    DialoghiCorrenti().Messaggio(this, QString::fromStdString(stato_.TestoCercato) + QStringLiteral(" non trovato!"),
                                 Pulsanti::Ok, Icona::Esclamazione, QStringLiteral("Ostrana Orvanta"));
    List1->selectionModel()->setCurrentIndex(modello_->index(0), QItemSelectionModel::NoUpdate);
    RiferimentoIniziale();
}

void Ricerca::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier && btnFind[1]->isEnabled()) {
        btnFind[1]->click();
        return;
    }
    QWidget::keyPressEvent(evento);
}

} // namespace orvanta::views
