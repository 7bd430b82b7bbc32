// The splash window and the information view: texts, version, links.
#include "app/About.h"
#include "app/Splash.h"
#include "core/sistema/impostazioni.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>

class TestSplashAbout : public QObject {
    Q_OBJECT

private slots:
    void splashMostraVersioneECrediti()
    {
        orvanta::core::Impostazioni impostazioni;
        impostazioni.prefissoCreditiSplash = "Prefisso ";
        impostazioni.anniNotaLegale = "2001-2026";
        orvanta::app::Splash splash(impostazioni);
        QCOMPARE(splash.Label4->text(), QStringLiteral("Versione 4.0.0"));
        QCOMPARE(splash.Label5->text(), QStringLiteral("Prefisso 2001-2026"));
        QCOMPARE(splash.Label1[1]->text(), QStringLiteral("Ostrana Orvanta"));
        QCOMPARE(splash.Label1[2]->text(), QStringLiteral("Ostrana Orvanta"));
        // The shadow sits 15 twips left of and 30 twips below the title: one and two pixels.
        QCOMPARE(splash.Label1[2]->pos() - splash.Label1[1]->pos(), QPoint(-1, 2));
        QCOMPARE(splash.Label1[1]->palette().color(QPalette::WindowText), QColor(204, 51, 51));
        QCOMPARE(splash.palette().color(QPalette::Window), QColor(255, 255, 240));
        QCOMPARE(splash.size(), QSize(362, 179));
    }

    void aboutTestiEFunzionalita()
    {
        orvanta::app::About about{orvanta::core::Impostazioni{}};
        QCOMPARE(about.windowTitle(), QStringLiteral("Informazioni sul programma"));
        QCOMPARE(about.Label2[4]->text(), QStringLiteral("Versione 4.0.0"));
        QVERIFY(about.Label2[0]->text().contains(QChar(0xA9)));
        const QStringList righe = about.Label3->text().split('\n');
        QCOMPARE(righe.size(), 8);
        QCOMPARE(righe.count(QString()), 2);
        QVERIFY(righe[3].isEmpty());
        QVERIFY(righe[6].isEmpty());
        QCOMPARE(righe[7], QStringLiteral("Da questa schermata, premendo Stampa, è possibile stampare l'intera opera."));
        // True wherever it runs: no desktop named, log-on as the desktop calls it.
        QCOMPARE(about.Label2[1]->text(), QStringLiteral("Programma freeware"));
        QCOMPARE(righe[5], QStringLiteral("E' possibile lanciare questa schemata all'accesso spuntando l'apposita opzione."));
        for (const QLabel* l : about.findChildren<QLabel*>())
            QVERIFY2(!l->text().contains(QStringLiteral("Windows")), qPrintable(l->text()));
        QCOMPARE(about.Label2[5]->toolTip(), QStringLiteral("Email all'autore"));
        QVERIFY(about.Label2[5]->font().underline());
        QCOMPARE(about.Label2[6]->cursor().hotSpot(), QPoint(13, 9));
    }

    void soloIDueCollegamentiApronoQualcosa()
    {
        orvanta::core::Impostazioni impostazioni;
        impostazioni.email = "autore@esempio.it";
        impostazioni.sito = "https://esempio.it/orvanta";
        orvanta::app::About about(impostazioni);
        QList<QUrl> aperti;
        about.apriUrl = [&](const QUrl& url) {
            aperti.append(url);
            return false; // the desktop could not open it: nothing is reported
        };
        about.show();
        for (int i = 0; i < 8; ++i)
            QTest::mouseClick(about.Label2[static_cast<std::size_t>(i)], Qt::LeftButton);
        QCOMPARE(aperti, (QList<QUrl>{QUrl("mailto:autore@esempio.it"), QUrl("https://esempio.it/orvanta")}));
    }
};

QTEST_MAIN(TestSplashAbout)
#include "test_splash_about.moc"
