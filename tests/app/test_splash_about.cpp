// The splash window and the information view: texts, version, links.
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include "app/About.h"
#include "app/Splash.h"
#include "core/sistema/impostazioni.h"
#include "support/gui/controlli.h"

using orvanta::test::Controlli;
using orvanta::test::Controllo;

// Tests for the Splash and About windows: their fixed texts, colours and geometry, and the rule
// that only the e-mail and site labels of About open anything.
class TestSplashAbout : public QObject {
    Q_OBJECT

private slots:
    void splashMostraVersioneECrediti()
    {
        orvanta::core::Impostazioni impostazioni;
        impostazioni.prefissoCreditiSplash = "Prefisso ";
        impostazioni.anniNotaLegale = "2001-2026";
        orvanta::app::Splash splash(impostazioni);
        // The splash's Label1 labels are fetched as an indexed group of three; entries 1 and 2 are
        // the title and its shadow, so they must carry the same text.
        const auto Label1 = Controlli<QLabel, 3>(splash, "Label1");
        QCOMPARE(Controllo<QLabel>(splash, "Label4")->text(), QStringLiteral("Versione 4.0.0"));
        // Label5 joins the credit prefix and the years with nothing between them: "Prefisso " plus
        // "2001-2026" gives "Prefisso 2001-2026".
        QCOMPARE(Controllo<QLabel>(splash, "Label5")->text(), QStringLiteral("Prefisso 2001-2026"));
        QCOMPARE(Label1[1]->text(), QStringLiteral("Ostrana Orvanta"));
        QCOMPARE(Label1[2]->text(), QStringLiteral("Ostrana Orvanta"));
        // The shadow sits 15 twips left of and 30 twips below the title: one and two pixels.
        QCOMPARE(Label1[2]->pos() - Label1[1]->pos(), QPoint(-1, 2));
        // The title's red and the window's background are fixed values and do not come from the
        // desktop palette.
        QCOMPARE(Label1[1]->palette().color(QPalette::WindowText), QColor(204, 51, 51));
        QCOMPARE(splash.palette().color(QPalette::Window), QColor(255, 255, 240));
        QCOMPARE(splash.size(), QSize(362, 179));
    }

    void aboutTestiEFunzionalita()
    {
        // Default settings are enough here, since only fixed texts are checked.
        orvanta::app::About about{orvanta::core::Impostazioni{}};
        const auto Label2 = Controlli<QLabel, 8>(about, "Label2");
        QCOMPARE(about.windowTitle(), QStringLiteral("Informazioni sul programma"));
        QCOMPARE(Label2[4]->text(), QStringLiteral("Versione 4.0.0"));
        QVERIFY(Label2[0]->text().contains(QChar(0xA9)));
        // Label3 splits into eight rows, and the only empty ones are 3 and 6, so the text falls
        // into three blocks: rows 0–2, 4–5 and 7.
        const QStringList righe = Controllo<QLabel>(about, "Label3")->text().split('\n');
        QCOMPARE(righe.size(), 8);
        QCOMPARE(righe.count(QString()), 2);
        QVERIFY(righe[3].isEmpty());
        QVERIFY(righe[6].isEmpty());
        QCOMPARE(righe[7],
                 QStringLiteral(
                     "Da questa schermata, premendo Stampa, è possibile stampare l'intera opera."));
        // True wherever it runs: no desktop named, log-on as the desktop calls it.
        QCOMPARE(Label2[1]->text(), QStringLiteral("Programma freeware"));
        QCOMPARE(
            righe[5],
            QStringLiteral(
                "E' possibile lanciare questa schemata all'accesso spuntando l'apposita opzione."));
        // Every label in About is scanned, and a failure prints the offending text.
        for (const QLabel* l : about.findChildren<QLabel*>())
            QVERIFY2(!l->text().contains(QStringLiteral("Windows")), qPrintable(l->text()));
        QCOMPARE(Label2[5]->toolTip(), QStringLiteral("Email all'autore"));
        QVERIFY(Label2[5]->font().underline());
        // Label2[6] uses a cursor whose hot spot is at (13, 9) rather than at the corner.
        QCOMPARE(Label2[6]->cursor().hotSpot(), QPoint(13, 9));
    }

    void soloIDueCollegamentiApronoQualcosa()
    {
        orvanta::core::Impostazioni impostazioni;
        impostazioni.email = "autore@esempio.it";
        impostazioni.sito = "https://esempio.it/orvanta";
        orvanta::app::About about(impostazioni);
        QList<QUrl> aperti;
        // The URL opener is replaced so that every request is recorded instead of reaching the
        // desktop.
        about.apriUrl = [&](const QUrl& url) {
            aperti.append(url);
            return false; // the desktop could not open it: nothing is reported
        };
        // The window is shown before the clicks so that the labels are visible and receive mouse
        // events.
        about.show();
        // All eight Label2 labels are clicked, but only two may record a URL: the e-mail gets a
        // mailto: scheme, the site is used as given, and the e-mail comes first.
        for (QLabel* etichetta : Controlli<QLabel, 8>(about, "Label2"))
            QTest::mouseClick(etichetta, Qt::LeftButton);
        QCOMPARE(aperti, (QList<QUrl>{QUrl("mailto:autore@esempio.it"),
                                      QUrl("https://esempio.it/orvanta")}));
    }
};

QTEST_MAIN(TestSplashAbout)
#include "test_splash_about.moc"
