// The random tercet window. The draw itself lives in the core (terzina_casuale); here are
// the controls, the registration and the jump to the reader.
#include "views/Tip.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include "core/sistema/avvio_automatico.h"
#include "core/sistema/risorse.h"
#include "core/testo/cantiche.h"
#include "views/accessibilita.h"
#include "views/etichette.h"
#include "views/navigazione.h"
#include "views/nomi_controlli.h"
#include "views/testo_poema_viste.h"
#include "views/zoom.h"
#include "widgets/contrasto.h"
#include "widgets/schermo.h"

namespace orvanta::views {

namespace {

// The client area of the 5,205 x 3,945 twip window without its border and caption.
constexpr int larghezzaInterna = 5115;
constexpr int altezzaInterna = 3570;

// What a screen reader says for the controls that show no text of their own; the tercet
// and its reference are read as they are shown.
// clang-format off
constexpr NomeAccessibile nomiAccessibili[] = {
    {"Image1", "Ritratto di Vorlano Belmurri", nullptr},
    {"Shape10", "Cornice della terzina", nullptr},
    {"Shape11", "Cornice della terzina", nullptr},
    {"Label2", "Fondo della terzina", nullptr},
    {"List1", "Versi della terzina", nullptr},
    {"AreaTerzina", "Terzina", "Le frecce la scorrono quando il testo ingrandito non ci sta"},
};
// clang-format on

QFrame* Cornice(QWidget* genitore, const QColor& colore, int spessore, int sinistra, int alto,
                int larghezza, int altezza)
{
    auto* cornice = new QFrame(genitore);
    cornice->setGeometry(widgets::RettangoloTwips(sinistra, alto, larghezza, altezza));
    cornice->setStyleSheet(
        QStringLiteral("QFrame { border: %1px solid %2; background: transparent; }")
            .arg(spessore)
            .arg(colore.name()));
    return cornice;
}

QPushButton* Pulsante(QWidget* genitore, const QString& testo, int sinistra, int alto,
                      int larghezza, int altezza)
{
    auto* pulsante = new QPushButton(testo, genitore);
    pulsante->setFont(widgets::FontSans(8.25));
    pulsante->setGeometry(widgets::RettangoloTwips(sinistra, alto, larghezza, altezza));
    return pulsante;
}

} // namespace

Tip::Tip(Navigazione& navigazione, std::unique_ptr<core::GeneratoreCasuale> generatore,
         QWidget* genitore)
    : QWidget(genitore, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint),
      navigazione_(navigazione), generatore_(std::move(generatore))
{
    setWindowTitle(QStringLiteral("Pillole di..."));
    setFixedSize(widgets::Px(larghezzaInterna), widgets::Px(altezzaInterna));
    widgets::FacciaPulsante(*this);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(widgets::ImmagineNitida(widgets::ImmagineRisorsa(core::RisorsaRitratto),
                                              Image1->devicePixelRatioF()));
    Image1->setGeometry(widgets::RettangoloTwips(120, 90, 840, 915));
    Label3 = Etichetta(this, QStringLiteral("Vorlano Belmurri Ostrana Orvanta"),
                       widgets::FontSans(12, true), 1080, 90, 3000, 600);
    Label3->setObjectName(QStringLiteral("Label3"));
    // Two lines, the poet over the poem, whatever the width of the desktop's font.
    const QFontMetrics misure(Label3->font());
    Label3->setFixedWidth(qMax(misure.horizontalAdvance(QStringLiteral("Vorlano Belmurri")),
                               misure.horizontalAdvance(QStringLiteral("Ostrana Orvanta"))) +
                          4);
    Label3->setWordWrap(true);
    Label4 = Etichetta(this, QString(), widgets::FontSans(9.75), 1080, 720, 3930, 270);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setTextFormat(Qt::PlainText);

    Shape1[0] = Cornice(this, palette().color(QPalette::Dark), 2, 90, 1080, 4935, 1890);
    Shape1[1] = Cornice(this, Qt::white, 1, 120, 1110, 4875, 1830);
    NominaFila(Shape1, "Shape1");
    Label2 = Etichetta(this, QString(), widgets::FontSans(11.25), 150, 1140, 4815, 1770);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label2->setAutoFillBackground(true);
    // The verses stand on a white panel of their own: black on it in any theme.
    QPalette bianca = Label2->palette();
    bianca.setColor(QPalette::Window, Qt::white);
    bianca.setColor(QPalette::WindowText, Qt::black);
    Label2->setPalette(bianca);
    // The verses scroll when the reader's zoom makes them taller (or a word wider) than the
    // panel: the window keeps its size and its controls their places, and no verse is cut.
    AreaTerzina = new QScrollArea(this);
    AreaTerzina->setObjectName(QStringLiteral("AreaTerzina"));
    AreaTerzina->setGeometry(widgets::RettangoloTwips(210, 1170, 4695, 1710));
    AreaTerzina->setFrameShape(QFrame::NoFrame);
    AreaTerzina->setWidgetResizable(true);
    bianca.setColor(QPalette::Base, Qt::white);
    AreaTerzina->setPalette(bianca);
    Label1 = Etichetta(AreaTerzina, QString(), widgets::FontSans(11.25), 0, 0, 4695, 1710);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setAutoFillBackground(true);
    Label1->setPalette(bianca);
    AreaTerzina->setWidget(Label1);
    // The keys act wherever the focus is in the window.
    new Zoom(Label1, this, "zoom.terzina", 11.25);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();

    Check1 = new QCheckBox(QStringLiteral("&Lancia all'avvio"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setFont(widgets::FontSans(8.25));
    Check1->setGeometry(widgets::RettangoloTwips(120, 3135, 1620, 300));
    Va = Pulsante(this, QStringLiteral("&Vai al verso"), 1770, 3090, 1170, 375);
    Va->setObjectName(QStringLiteral("Va"));
    Command1[0] = Pulsante(this, QStringLiteral("&Successivo"), 3000, 3090, 1080, 375);
    Command1[1] = Pulsante(this, QStringLiteral("&Chiudi"), 4140, 3090, 870, 375);
    NominaFila(Command1, "Command1");
    Command1[1]->setDefault(true);
    connect(Va, &QPushButton::clicked, this, [this] { Va_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(Command1[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Command1_Click(i); });

    NominaControlli(this, nomiAccessibili);
    OrdineTabulazione({AreaTerzina, Check1, Va, Command1[0], Command1[1]});

    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        move(schermo->availableGeometry().center() - rect().center());
    if (!core::LeggiValoreRegistro(core::CartellaAvvioAutomatico(), core::VoceAvvio).empty())
        Check1->setChecked(true);
    SelezionaVersi();
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

Tip::~Tip() = default;

void Tip::SelezionaVersi()
{
    Label1->clear();
    Label4->clear();
    List1->clear();
    CanticaScelta.clear();
    TestoTerzina.clear();
    CantoScelto = 0;
    VersoScelto = 0;

    const std::string poema = PercorsoPoema();
    if (!TestoDisponibile(this, poema))
        return;
    const std::optional<core::Terzina> terzina = orvanta::core::SelezionaVersi(poema, *generatore_);
    if (!terzina)
        return;
    CantoCasuale = terzina->cantoCasuale;
    for (const std::string& verso : terzina->versi) {
        auto* voce = new QListWidgetItem(QString::fromStdString(verso), List1);
        voce->setData(Qt::UserRole, CantoCasuale);
    }
    List1->setCurrentRow(0);
    CanticaScelta = QString::fromStdString(terzina->canticaScelta);
    CantoScelto = terzina->cantoScelto;
    VersoScelto = terzina->versoScelto;
    TestoTerzina = QString::fromStdString(terzina->testoTerzina);
    Label1->setText(QString(TestoTerzina).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    Label4->setText(QString::fromStdString(terzina->riferimento));
}

void Tip::Command1_Click(int indice)
{
    if (indice == 0) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        SelezionaVersi();
        QGuiApplication::restoreOverrideCursor();
    } else {
        close();
    }
}

void Tip::Va_Click()
{
    hide();
    // With no tercet on show the reader simply opens at its start.
    const int libro = core::LibroDaNome(CanticaScelta.toStdString());
    if (libro >= 0)
        navigazione_.VaiAlVerso(libro, CantoScelto, VersoScelto + 1);
    else
        navigazione_.VaiAlVerso(0, 1, 1);
    close();
}

void Tip::closeEvent(QCloseEvent* evento)
{
    AggiornaRegistrazione();
    evento->accept();
}

void Tip::keyPressEvent(QKeyEvent* evento)
{
    // Enter presses the button that has the focus, else the default "&Chiudi".
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        auto* pulsante = qobject_cast<QPushButton*>(focusWidget());
        (pulsante ? pulsante : Command1[1])->click();
        return;
    }
    QWidget::keyPressEvent(evento);
}

// Failures are not reported: the registration simply stays as it was.
void Tip::AggiornaRegistrazione()
{
    const std::string cartella = core::CartellaAvvioAutomatico();
    if (Check1->isChecked())
        core::ScriviValoreRegistro(cartella, core::VoceAvvio, core::ProgrammaDaAvviare());
    else
        core::CancellaValoreRegistro(cartella, core::VoceAvvio);
}

} // namespace orvanta::views
