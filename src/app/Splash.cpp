// Splash: a borderless, thin-framed window centred on the screen.
#include "Splash.h"

#include "impostazioni.h"
#include "risorse.h"
#include "schermo.h"
#include "versione.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>

namespace Ostrana {

Splash::Splash(const Impostazioni& impostazioni, QWidget* genitore)
    : QWidget(genitore, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setFixedSize(Px(5430), Px(2685));
    setAutoFillBackground(true);
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Window, QColor(255, 255, 240));
    setPalette(tavolozza);

    auto* bordo = new QFrame(this);
    bordo->setFrameShape(QFrame::Box);
    bordo->setGeometry(rect());

    auto* ritratto = new QLabel(this);
    ritratto->setPixmap(ImmagineRisorsa(RisorsaRitratto).scaled(Px(1260), Px(1372), Qt::KeepAspectRatio,
                                                                Qt::SmoothTransformation));
    ritratto->setGeometry(Px(180), Px(240), Px(1260), Px(1372));

    const auto etichetta = [this](const QString& testo, QFont font, QColor colore, QRect dove) {
        auto* l = new QLabel(testo, this);
        l->setFont(font);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colore);
        l->setPalette(p);
        l->setGeometry(dove);
        return l;
    };
    const QColor faccia = QGuiApplication::palette().color(QPalette::Button);
    Label1[0] = etichetta(QStringLiteral("Vorlano Belmurri"), FontSans(12, true), QColor(127, 127, 127),
                          RettangoloTwips(1620, 180, 3600, 330));
    // The shadow first, 15 twips left and 30 below, so that the red title stands over it.
    Label1[2] = etichetta(QStringLiteral("Ostrana Orvanta"), FontSans(18, true), faccia,
                          RettangoloTwips(1605, 510, 3700, 480));
    Label1[1] = etichetta(QStringLiteral("Ostrana Orvanta"), FontSans(18, true), QColor(204, 51, 51),
                          RettangoloTwips(1620, 480, 3700, 480));
    Label2_2 = etichetta(
        QStringLiteral("Lettura, ricerca e stampa dell'opera più importante della letteratura italiana."),
        FontSans(8.25), QColor(Qt::black), RettangoloTwips(1620, 1080, 3600, 480));
    Label2_2->setWordWrap(true);
    Label4 = etichetta(QString::fromStdString(TestoVersione()), FontSans(8.25), QColor(Qt::black),
                       RettangoloTwips(1620, 1740, 3600, 255));
    Label5 = etichetta(QString::fromStdString(impostazioni.prefissoCreditiSplash + impostazioni.anniNotaLegale),
                       FontSans(8.25), QColor(Qt::black), RettangoloTwips(1620, 2040, 3600, 255));

    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        move(schermo->availableGeometry().center() - rect().center());
}

} // namespace Ostrana
