// About: a child view of the main window, laid out in twips like every view.
#include "app/About.h"

#include <QCursor>
#include <QDesktopServices>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>

#include "core/sistema/impostazioni.h"
#include "core/sistema/risorse.h"
#include "core/sistema/versione.h"
#include "views/etichette.h"
#include "views/nomi_controlli.h"
#include "widgets/contrasto.h"
#include "widgets/schermo.h"

namespace orvanta::app {

namespace {

// The pointing hand over the links, with its hot spot on the fingertip.
QCursor Mano()
{
    // Each call builds a new cursor from the resource picture; the constructor gives one to each
    // of the two link labels.
    return QCursor(QPixmap(QStringLiteral(":/cursor/hand.png")), 13, 9);
}

} // namespace

// apriUrl starts as a wrapper around QDesktopServices::openUrl and is the only way Label2_Click
// opens a link, so whoever holds the view can replace it before a click. email_ and sito_ keep the
// settings' texts, which are used for the link labels, their accessible names and the URLs.
About::About(const core::Impostazioni& impostazioni, QWidget* genitore)
    : QWidget(genitore), apriUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      email_(QString::fromStdString(impostazioni.email)),
      sito_(QString::fromStdString(impostazioni.sito))
{
    setWindowTitle(QStringLiteral("Informazioni sul programma"));
    // The poet's name and the links are blue on any face: lighter blue on a dark one.
    const QColor blu = widgets::LeggibileSu(QColor(0, 0, 255), palette().color(QPalette::Window));

    // Children are placed relative to their parent, so every twip position given for the labels
    // below counts from this box's top left, not from the window's.
    auto* cornice = new QGroupBox(QStringLiteral("Informazioni sul programma"), this);
    cornice->setGeometry(widgets::RettangoloTwips(120, 90, 10440, 5640));
    cornice->setFont(widgets::FontSans(8.25));

    auto* ritratto = new QLabel(cornice);
    // The picture is rendered at the label's device pixel ratio for the same 1260 x 1372 twip box
    // that the next line gives the label.
    ritratto->setPixmap(widgets::ImmagineNitida(widgets::ImmagineRisorsa(core::RisorsaRitratto),
                                                ritratto->devicePixelRatioF(),
                                                QSize(widgets::Px(1260), widgets::Px(1372))));
    ritratto->setGeometry(widgets::RettangoloTwips(240, 360, 1260, 1372));

    Label1[0] = views::Etichetta(cornice, QStringLiteral("Vorlano Belmurri"),
                                 widgets::FontSans(14.25, true), 1740, 300, 4200, 375, blu);
    // Dark grey behind, white in front, 15 twips apart both ways: a shadowed title.
    Label1[1] =
        views::Etichetta(cornice, QStringLiteral("Ostrana Orvanta"), widgets::FontSans(18, true),
                         1755, 735, 4500, 480, QColor(64, 64, 64));
    // This white title is created after the grey one, so it is stacked above it as its sibling.
    // Creating them in the other order would hide the white text under the grey.
    Label1[2] =
        views::Etichetta(cornice, QStringLiteral("Ostrana Orvanta"), widgets::FontSans(18, true),
                         1740, 720, 4500, 480, QColor(Qt::white));
    views::NominaFila(Label1, "Label1");

    const QFont normale = widgets::FontSans(8.25);
    // The Label2 slots are filled out of index order. Slots 5 and 6 are the two links, and
    // Label2_Click and eventFilter find them only by those indices, so the numbers must not
    // change.
    Label2[1] = views::Etichetta(cornice, QStringLiteral("Programma freeware"), normale, 1740, 1380,
                                 4800, 255);
    Label2[2] = views::Etichetta(cornice, QString::fromStdString(impostazioni.autore), normale,
                                 1740, 1680, 4800, 255);
    Label2[3] =
        views::Etichetta(cornice, QStringLiteral("Sito Internet:"), normale, 1740, 2100, 1500, 255);
    Label2[6] = views::Etichetta(cornice, sito_, normale, 3300, 2100, 3000, 255, blu);
    Label2[6]->setToolTip(QString::fromStdString(impostazioni.sitoSuggerimento));
    Label2[7] = views::Etichetta(cornice, QStringLiteral("E-mail dell'autore::"), normale, 1740,
                                 2400, 1500, 255);
    Label2[5] = views::Etichetta(cornice, email_, normale, 3300, 2400, 3000, 255, blu);
    Label2[5]->setToolTip(QStringLiteral("Email all'autore"));
    for (const int i : {5, 6}) {
        QFont sottolineato = normale;
        sottolineato.setUnderline(true);
        Label2[i]->setFont(sottolineato);
        Label2[i]->setCursor(Mano());
        // Reached with Tab and followed with Enter or Space, as with the mouse.
        Label2[i]->setFocusPolicy(Qt::StrongFocus);
    }
    Label2[5]->setAccessibleName(QStringLiteral("E-mail dell'autore: ") + email_);
    Label2[6]->setAccessibleName(QStringLiteral("Sito Internet: ") + sito_);
    // Tab goes from the site link to the e-mail link, the order they appear on screen (2100 then
    // 2400 twips down).
    setTabOrder(Label2[6], Label2[5]);
    Label2[4] = views::Etichetta(cornice, QString::fromStdString(core::TestoVersione()), normale,
                                 1740, 2880, 4800, 255);
    Label2[0] = views::Etichetta(
        cornice,
        QString::fromStdString(impostazioni.prefissoCreditiInfo + impostazioni.anniNotaLegale),
        normale, 1740, 3180, 4800, 255);
    views::NominaFila(Label2, "Label2");
    // Every label of the row gets the filter, but a press on any label other than slots 5 and 6
    // does nothing in Label2_Click.
    for (QLabel* l : Label2)
        l->installEventFilter(this);

    auto* funzionalita = new QGroupBox(QStringLiteral("Funzionalità"), cornice);
    funzionalita->setGeometry(widgets::RettangoloTwips(6600, 240, 3690, 5250));
    // The text is left empty here and filled in by MostraFunzionalita. The box ends at 3900 twips,
    // above the ornament at 4200.
    Label3 = views::Etichetta(funzionalita, QString(), normale, 150, 300, 3390, 3600);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* ornamento = new QLabel(funzionalita);
    // The width is limited to 3390 twips and the height is left free, so the picture keeps its
    // proportions. The next lines centre it in a 900-twip-high box.
    ornamento->setPixmap(widgets::ImmagineNitida(widgets::ImmagineRisorsa(core::RisorsaFregio),
                                                 ornamento->devicePixelRatioF(),
                                                 QSize(widgets::Px(3390), QWIDGETSIZE_MAX)));
    ornamento->setGeometry(widgets::RettangoloTwips(150, 4200, 3390, 900));
    ornamento->setAlignment(Qt::AlignCenter);

    // This must come last, after Label3 exists; calling it earlier would write to a label that has
    // not been made yet.
    MostraFunzionalita();
}

void About::MostraFunzionalita()
{
    Label3->setText(QStringLiteral(
        "Lettura e ricerche sulla Ostrana Orvanta.\n"
        "Possibilità di stampare qualunque sezione o ricerca.\n"
        "Tutte le stampe sono in formato PDF e visualizzate in anteprima, con possibilità di "
        "essere salvate.\n"
        "\n"
        "Le PILLOLE o TIPS è una schermata che estrae in modo casuale una terzina sempre diversa "
        "dell'opera.\n"
        "E' possibile lanciare questa schemata all'accesso spuntando l'apposita opzione.\n"
        "\n"
        "Da questa schermata, premendo Stampa, è possibile stampare l'intera opera."));
}

// Only slots 5 and 6 act. For example, the e-mail text becomes a mailto: URL made of that prefix
// plus the address, while the site text is used as the URL as it stands. The result of apriUrl is
// ignored.
void About::Label2_Click(int indice)
{
    // A link the desktop cannot open: nothing happens and nothing is said.
    if (indice == 5)
        apriUrl(QUrl(QStringLiteral("mailto:") + email_));
    else if (indice == 6)
        apriUrl(QUrl(sito_));
}

bool About::eventFilter(QObject* oggetto, QEvent* evento)
{
    // A click counts only on release of the left button. From the keyboard, Return, keypad Enter
    // or Space count, so a focused link works without the mouse.
    const bool premuto = (evento->type() == QEvent::MouseButtonRelease &&
                          static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) ||
                         (evento->type() == QEvent::KeyPress &&
                          QList<int>{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}.contains(
                              static_cast<QKeyEvent*>(evento)->key()));
    if (premuto) {
        // The sender is matched by pointer against the row; a label that is not in Label2 matches
        // nothing.
        for (std::size_t i = 0; i < Label2.size(); ++i)
            if (Label2[i] == oggetto)
                Label2_Click(static_cast<int>(i));
    }
    // The base result is returned whether or not a link was followed, so the label still receives
    // the click or key press.
    return QWidget::eventFilter(oggetto, evento);
}

} // namespace orvanta::app
