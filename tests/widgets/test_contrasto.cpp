// The toolbar's strips recoloured for a dark face, both the one for ordinary screens and
// the one drawn at twice the size: the lines keep 3 : 1 against the face, and no colour
// becomes one of the three greys the bar swaps for the desktop's colours.
#include <QtTest>

#include "widgets/contrasto.h"

using orvanta::widgets::ContrastoDisegni;
using orvanta::widgets::RapportoContrasto;
using orvanta::widgets::RicoloraPerFaccia;

namespace {

const QColor Disegnato(192, 192, 192);
const QList<QRgb> Chiavi{qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(255, 255, 255)};

} // namespace

class TestContrasto : public QObject {
    Q_OBJECT

private slots:
    void striscePerFacciaScura_data()
    {
        QTest::addColumn<QString>("striscia");
        QTest::addColumn<QColor>("faccia");
        for (const char* nome : {"toolbar.png", "toolbar@2x.png"}) {
            QTest::addRow("%s su 53", nome) << QString(nome) << QColor(53, 53, 53);
            QTest::addRow("%s su 30", nome) << QString(nome) << QColor(30, 30, 30);
            QTest::addRow("%s su blu scuro", nome) << QString(nome) << QColor(25, 35, 70);
        }
    }
    void striscePerFacciaScura()
    {
        QFETCH(QString, striscia);
        QFETCH(QColor, faccia);
        const QImage originale = QImage(QStringLiteral(ORVANTA_SOURCE_DIR "/resources/") + striscia)
                                     .convertToFormat(QImage::Format_RGB32);
        QVERIFY(!originale.isNull());
        const QImage ricolorata = RicoloraPerFaccia(originale, Disegnato, faccia, Chiavi);
        QCOMPARE(ricolorata.size(), originale.size());
        int linee = 0;
        for (int y = 0; y < originale.height(); ++y)
            for (int x = 0; x < originale.width(); ++x) {
                const QRgb prima = originale.pixel(x, y);
                const QRgb dopo = ricolorata.pixel(x, y);
                const QString dove = QStringLiteral("(%1, %2) %3 \u2192 %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(QColor(prima).name(), QColor(dopo).name());
                if (Chiavi.contains(prima)) {
                    QVERIFY2(dopo == prima, qPrintable(dove));
                    continue;
                }
                QVERIFY2(!Chiavi.contains(dopo), qPrintable(dove));
                if (RapportoContrasto(QColor(prima), Disegnato) < ContrastoDisegni)
                    continue;
                ++linee;
                QVERIFY2(RapportoContrasto(QColor(dopo), faccia) >= ContrastoDisegni,
                         qPrintable(dove));
            }
        QVERIFY(linee > 1000);
    }

    // On a light face the picture stays as it was drawn.
    void facciaChiaraIntatta()
    {
        const QImage originale = QImage(QStringLiteral(ORVANTA_SOURCE_DIR "/resources/toolbar.png"))
                                     .convertToFormat(QImage::Format_RGB32);
        QVERIFY(!originale.isNull());
        QCOMPARE(RicoloraPerFaccia(originale, Disegnato, QColor(239, 239, 239), Chiavi), originale);
    }
};

QTEST_MAIN(TestContrasto)
#include "test_contrasto.moc"
