// The three structure diagrams: captions, background, the colour of bands, boxes and
// circles at their twip positions, the black borders and lines, and no scaling.
#include <QImage>
#include <QTest>

#include "views/Inferno.h"
#include "views/Paradiso.h"
#include "views/Purgatorio.h"
#include "widgets/schermo.h"

#include <functional>
#include <memory>

using orvanta::widgets::Px;

namespace {

using Fabbrica = std::function<std::unique_ptr<QWidget>()>;

template <class Vista>
Fabbrica Di()
{
    return [] { return std::make_unique<Vista>(); };
}

// A point inside a filled rectangle (left, top, width, height in twips), one pixel in
// from its left border and half way down, and the colour expected there.
struct Campione {
    int sinistra, alto, larghezza, altezza;
    QColor colore;
};

QImage Immagine(QWidget& vista, QSize dimensione)
{
    vista.resize(dimensione);
    return vista.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

Q_DECLARE_METATYPE(Fabbrica)
Q_DECLARE_METATYPE(QList<Campione>)

class TestStrutture : public QObject {
    Q_OBJECT

private slots:
    void campiture_data()
    {
        QTest::addColumn<Fabbrica>("fabbrica");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QColor>("sfondo");
        QTest::addColumn<QList<Campione>>("campioni");
        const QColor rosso(255, 0, 0), giallo(255, 255, 0), verde(0, 255, 0), ciano(0, 255, 255);
        QTest::newRow("Inferno")
            << Di<orvanta::views::Inferno>() << QStringLiteral("Struttura Inferno")
            << QColor(255, 192, 128)
            << QList<Campione>{{1395, 495, 7995, 270, rosso},   {1620, 1080, 7515, 240, rosso},
                               {2280, 2070, 6210, 270, rosso},  {2520, 2325, 5760, 630, rosso},
                               {2790, 2940, 5130, 1980, rosso}, {3240, 4905, 4335, 810, rosso},
                               {5550, 2340, 2730, 210, giallo}, {5550, 2730, 2730, 210, giallo},
                               {6180, 2955, 1740, 210, giallo}, {6180, 4710, 1740, 210, giallo},
                               {5700, 4920, 1875, 210, giallo}, {5700, 5505, 1875, 210, giallo}};
        QTest::newRow("Purgatorio")
            << Di<orvanta::views::Purgatorio>() << QStringLiteral("Struttura Purgatorio")
            << QColor(255, 224, 192)
            << QList<Campione>{{2265, 4815, 6435, 345, verde},
                               {2925, 3825, 5235, 345, verde},
                               {3090, 2910, 4950, 345, verde},
                               {4650, 930, 1890, 345, verde}};
        QTest::newRow("Paradiso") << Di<orvanta::views::Paradiso>()
                                  << QStringLiteral("Struttura Paradiso") << QColor(192, 255, 192)
                                  << QList<Campione>{{4335, 4995, 1965, 300, ciano},
                                                     {3705, 3855, 3195, 300, ciano},
                                                     {2955, 2430, 4695, 300, ciano}};
    }

    void campiture()
    {
        QFETCH(Fabbrica, fabbrica);
        QFETCH(QString, titolo);
        QFETCH(QColor, sfondo);
        QFETCH(QList<Campione>, campioni);
        const auto vista = fabbrica();
        QCOMPARE(vista->windowTitle(), titolo);
        const QImage immagine = Immagine(*vista, vista->sizeHint());
        QCOMPARE(immagine.pixelColor(2, 2), sfondo);
        for (const Campione& c : campioni) {
            const int y = Px(c.alto) + Px(c.altezza) / 2;
            QCOMPARE(immagine.pixelColor(Px(c.sinistra) + 1, y), c.colore);
            QCOMPARE(immagine.pixelColor(Px(c.sinistra), y), QColor(Qt::black));
            QCOMPARE(immagine.pixelColor(Px(c.sinistra) + 1, Px(c.alto)), QColor(Qt::black));
        }
    }

    // The drawing keeps its place and size when the window grows.
    void nonScala_data()
    {
        QTest::addColumn<Fabbrica>("fabbrica");
        QTest::newRow("Inferno") << Di<orvanta::views::Inferno>();
        QTest::newRow("Purgatorio") << Di<orvanta::views::Purgatorio>();
        QTest::newRow("Paradiso") << Di<orvanta::views::Paradiso>();
    }

    void nonScala()
    {
        QFETCH(Fabbrica, fabbrica);
        const auto vista = fabbrica();
        const QSize normale = vista->sizeHint();
        const QImage piccola = Immagine(*vista, normale);
        const QImage grande = Immagine(*vista, normale * 3 / 2);
        QCOMPARE(grande.copy(QRect(QPoint(), normale)), piccola);
    }

    void cerchiELinee()
    {
        orvanta::views::Paradiso paradiso;
        const QImage cielo = Immagine(paradiso, paradiso.sizeHint());
        // Along the vertical through the circles' centre: the outer ring, the middle ring,
        // the inner circle, each where only it lies.
        const int x = Px(4440 + 1695 / 2);
        const int centro = Px(525 + 1170 / 2);
        QCOMPARE(cielo.pixelColor(x, centro - Px(1170) / 2 + 3), QColor(255, 255, 192));
        QCOMPARE(cielo.pixelColor(x, centro - Px(900) / 2 + 3), QColor(255, 255, 128));
        QCOMPARE(cielo.pixelColor(x, centro - Px(555) / 2 + 3), QColor(255, 255, 0));
        QCOMPARE(cielo.pixelColor(Px(4965 + 690 / 2), Px(1785 + 255 / 2)), QColor(255, 192, 255));
        // Outside the largest circle, in its box's corner: the background.
        QCOMPARE(cielo.pixelColor(Px(4440) + 2, Px(525) + 2), QColor(192, 255, 192));

        orvanta::views::Purgatorio purgatorio;
        const QImage monte = Immagine(purgatorio, purgatorio.sizeHint());
        const QColor nero(Qt::black), sfondo(255, 224, 192);
        QCOMPARE(monte.pixelColor(Px(9210), Px(1200)), nero);        // the upper bracket
        QCOMPARE(monte.pixelColor(Px(9210), Px(4800)), nero);        // the lower bracket
        QCOMPARE(monte.pixelColor(Px(9000), Px(945)), nero);         // a tick
        QCOMPARE(monte.pixelColor(Px(9210), Px(1960) - 10), sfondo); // the gap for its label
        QCOMPARE(monte.pixelColor(Px(9600), Px(1200)), sfondo);
    }
};

QTEST_MAIN(TestStrutture)
#include "test_strutture.moc"
