// Splash: a borderless, thin-framed window centred on the screen.
#include "app/Splash.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>

#include "core/sistema/impostazioni.h"
#include "core/sistema/risorse.h"
#include "core/sistema/versione.h"
#include "views/etichette.h"
#include "views/nomi_controlli.h"
#include "widgets/contrasto.h"
#include "widgets/schermo.h"

namespace orvanta::app {

Splash::Splash(const core::Impostazioni& impostazioni, QWidget* genitore)
    : QWidget(genitore, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    // The size is fixed, and the border frame further down takes its geometry from rect(), so this
    // must be set first.
    setFixedSize(widgets::Px(5430), widgets::Px(2685));
    // An ivory face of its own, so its texts and border are black in any theme.
    setAutoFillBackground(true);
    const QColor avorio(255, 255, 240);
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Window, avorio);
    tavolozza.setColor(QPalette::WindowText, Qt::black);
    setPalette(tavolozza);

    // Created before the labels, so they stack above it; with the Box shape it draws the thin
    // black border around the whole window.
    auto* bordo = new QFrame(this);
    bordo->setFrameShape(QFrame::Box);
    bordo->setGeometry(rect());

    auto* ritratto = new QLabel(this);
    // The picture is made for the label's pixel ratio and at the label's exact size, so it is not
    // rescaled on high-density screens.
    ritratto->setPixmap(widgets::ImmagineNitida(widgets::ImmagineRisorsa(core::RisorsaRitratto),
                                                ritratto->devicePixelRatioF(),
                                                QSize(widgets::Px(1260), widgets::Px(1372))));
    ritratto->setGeometry(widgets::Px(180), widgets::Px(240), widgets::Px(1260), widgets::Px(1372));

    // The shadow takes the application palette's button colour, not the splash's own ivory.
    const QColor faccia = QGuiApplication::palette().color(QPalette::Button);
    // The grey is passed through LeggibileSu against the ivory face so the subtitle stays
    // readable.
    Label1[0] =
        views::Etichetta(this, QStringLiteral("Vorlano Belmurri"), widgets::FontSans(12, true),
                         1620, 180, 3600, 330, widgets::LeggibileSu(QColor(127, 127, 127), avorio));
    // The shadow first, 15 twips left and 30 below, so that the red title stands over it.
    Label1[2] = views::Etichetta(this, QStringLiteral("Ostrana Orvanta"),
                                 widgets::FontSans(18, true), 1605, 510, 3700, 480, faccia);
    // Made after the shadow at 1620,480, so it is painted over the shadow copy at 1605,510.
    Label1[1] =
        views::Etichetta(this, QStringLiteral("Ostrana Orvanta"), widgets::FontSans(18, true), 1620,
                         480, 3700, 480, QColor(204, 51, 51));
    views::NominaFila(Label1, "Label1");
    Label2_2 = views::Etichetta(
        this,
        QStringLiteral(
            "Lettura, ricerca e stampa dell'opera più importante della letteratura italiana."),
        widgets::FontSans(8.25), 1620, 1080, 3600, 480);
    // Label2_2 is named here, since Etichetta does not name it; the version and credit labels
    // below get their names the same way.
    Label2_2->setObjectName(QStringLiteral("Label2_2"));
    Label2_2->setWordWrap(true);
    Label4 = views::Etichetta(this, QString::fromStdString(core::TestoVersione()),
                              widgets::FontSans(8.25), 1620, 1740, 3600, 255);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5 = views::Etichetta(
        this,
        QString::fromStdString(impostazioni.prefissoCreditiSplash + impostazioni.anniNotaLegale),
        widgets::FontSans(8.25), 1620, 2040, 3600, 255);
    Label5->setObjectName(QStringLiteral("Label5"));

    // Centre minus centre gives the top-left corner; with no primary screen the window keeps its
    // default position.
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        move(schermo->availableGeometry().center() - rect().center());
}

void Splash::paintEvent(QPaintEvent* evento)
{
    QWidget::paintEvent(evento);
    // Paint events repeat, but the flag lets Dipinto be emitted only once, on the first paint.
    if (!dipinto_) {
        dipinto_ = true;
        emit Dipinto();
    }
}

} // namespace orvanta::app
