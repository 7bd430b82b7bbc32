// The real message and input boxes: Qt's own buttons in Italian once the program has
// loaded Qt's translations, and every box centred on the window it belongs to, also when
// the view that asks is still being built.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/traduzioni.h"
#include "views/dialoghi.h"

#include <functional>

using orvanta::views::DialoghiCorrenti;
using orvanta::views::Icona;
using orvanta::views::Pulsanti;
using orvanta::views::Risposta;

namespace {

// Runs `risposta` on the dialog as soon as it is on screen (the box blocks the caller).
void AllaComparsa(const std::function<void(QDialog&)>& risposta)
{
    auto* attesa = new QTimer;
    attesa->setInterval(10);
    QObject::connect(attesa, &QTimer::timeout, [attesa, risposta] {
        auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialogo == nullptr || !dialogo->isVisible())
            return;
        attesa->stop();
        attesa->deleteLater();
        risposta(*dialogo);
    });
    attesa->start();
}

QStringList TestiDeiPulsanti(const QDialog& dialogo)
{
    QStringList testi;
    for (const QAbstractButton* b : dialogo.findChild<QDialogButtonBox*>()->buttons())
        testi.append(b->text());
    testi.sort();
    return testi;
}

} // namespace

class TestDialoghi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(orvanta::app::CaricaTraduzioniQt(*qApp),
                 "Qt's Italian translations (qt6-translations-l10n) are not installed");
    }

    void pulsantiInItaliano()
    {
        QStringList testi;
        AllaComparsa([&](QDialog& d) {
            testi = TestiDeiPulsanti(d);
            static_cast<QMessageBox&>(d).button(QMessageBox::Cancel)->click();
        });
        QCOMPARE(DialoghiCorrenti().Messaggio(nullptr, QStringLiteral("Stampare?"),
                                              Pulsanti::SiNoAnnulla, Icona::Domanda,
                                              QStringLiteral("Ostrana Orvanta")),
                 Risposta::Annulla);
        QCOMPARE(testi, (QStringList{QStringLiteral("&No"), QStringLiteral("&Sì"),
                                     QStringLiteral("Annulla")}));

        QString offerto;
        AllaComparsa([&](QDialog& d) {
            testi = TestiDeiPulsanti(d);
            offerto = static_cast<QInputDialog&>(d).textValue();
            static_cast<QInputDialog&>(d).setTextValue(QStringLiteral("stelle"));
            d.accept();
        });
        QCOMPARE(DialoghiCorrenti().Input(nullptr, QStringLiteral("Parola:"),
                                          QStringLiteral("Ostrana Orvanta"),
                                          QStringLiteral("amor")),
                 QStringLiteral("stelle"));
        QCOMPARE(offerto, QStringLiteral("amor"));
        QCOMPARE(testi, (QStringList{QStringLiteral("Annulla"), QStringLiteral("OK")}));
    }

    // What the user typed reaches the boxes as it was typed: a message quoting a search or a
    // citation, and the request of a note's box quoting its verse, are plain text.
    void testoSemplice()
    {
        const QString parola = QStringLiteral("<b>grassetto</b> & <a href='x'>link</a>");
        Qt::TextFormat formato = Qt::RichText;
        QString mostrato;
        AllaComparsa([&](QDialog& d) {
            const auto* etichetta = d.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            formato = etichetta->textFormat();
            mostrato = etichetta->text();
            d.reject();
        });
        DialoghiCorrenti().Messaggio(nullptr, parola + QStringLiteral(" non trovato!"),
                                     Pulsanti::Ok, Icona::Esclamazione,
                                     QStringLiteral("Ostrana Orvanta"));
        QCOMPARE(formato, Qt::PlainText);
        QCOMPARE(mostrato, parola + QStringLiteral(" non trovato!"));

        QList<Qt::TextFormat> formati;
        AllaComparsa([&](QDialog& d) {
            for (const QLabel* l : d.findChildren<QLabel*>())
                formati.append(l->textFormat());
            d.reject();
        });
        DialoghiCorrenti().TestoLungo(nullptr, QStringLiteral("Nota al verso Inf. 1 1:\n") + parola,
                                      QStringLiteral("Aggiungi nota"), QString());
        QVERIFY(!formati.isEmpty());
        for (const Qt::TextFormat f : formati)
            QCOMPARE(f, Qt::PlainText);
    }

    // A note's box wraps its lines at the box's edge: a note is prose, not code.
    void notaACapo()
    {
        QPlainTextEdit::LineWrapMode modo = QPlainTextEdit::NoWrap;
        AllaComparsa([&](QDialog& d) {
            modo = d.findChild<QPlainTextEdit*>()->lineWrapMode();
            d.reject();
        });
        QVERIFY(!DialoghiCorrenti().TestoLungo(nullptr, QStringLiteral("Nota:"),
                                               QStringLiteral("Aggiungi nota"),
                                               QString(200, QLatin1Char('x'))));
        QCOMPARE(modo, QPlainTextEdit::WidgetWidth);
    }

    // A short message still makes a box as wide as its title with room for the title bar's
    // buttons, so that the desktop does not cut the title ("Ostra… vanta").
    void titoloNonTagliato()
    {
        const QString titolo = QStringLiteral("Ostrana Orvanta");
        int larghezza = 0;
        AllaComparsa([&](QDialog& d) {
            larghezza = d.width();
            d.reject();
        });
        // The shortest message: the box is as narrow as it gets.
        DialoghiCorrenti().Messaggio(nullptr, QStringLiteral("x"), Pulsanti::Ok,
                                     Icona::Esclamazione, titolo);
        const QFontMetrics metriche(QApplication::font("QMdiSubWindowTitleBar"));
        // The title, an icon and three buttons of the title bar, each about a line high.
        QVERIFY2(larghezza >= metriche.horizontalAdvance(titolo) + 6 * metriche.height(),
                 qPrintable(QString::number(larghezza)));
    }

    // The box's centre on the window's: when a widget of the window asks, when a view not yet
    // placed in it asks (its box belongs to the window in use), and on the screen without any.
    void centratoSullaFinestra()
    {
        QMainWindow finestra;
        finestra.setGeometry(60, 40, 420, 300);
        auto* dentro = new QWidget(&finestra);
        finestra.setCentralWidget(dentro);
        finestra.show();
        finestra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&finestra));
        // A view being built in the window, not shown yet; one not yet given a parent.
        auto* inCostruzione = new QWidget(dentro);
        inCostruzione->hide();
        QWidget senzaGenitore;

        const auto centro = [](QWidget* genitore) {
            QPoint centroBox;
            AllaComparsa([&](QDialog& d) {
                centroBox = d.frameGeometry().center();
                d.reject();
            });
            DialoghiCorrenti().Messaggio(
                genitore, QStringLiteral("Impossibile trovare il file\n/percorso/lungo/del/file"),
                Pulsanti::Ok, Icona::Esclamazione, QStringLiteral("Ostrana Orvanta"));
            return centroBox;
        };
        // Within a pixel or two: halves round, and a frame not yet drawn is estimated.
        const auto vicino = [](QPoint scarto) {
            return std::abs(scarto.x()) <= 2 && std::abs(scarto.y()) <= 2;
        };
        for (QWidget* genitore : {dentro, inCostruzione, &senzaGenitore}) {
            finestra.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&finestra));
            const QPoint scarto = centro(genitore) - finestra.frameGeometry().center();
            QVERIFY2(vicino(scarto),
                     qPrintable(QStringLiteral("%1, %2").arg(scarto.x()).arg(scarto.y())));
        }
        finestra.hide();
        QTRY_VERIFY(QApplication::activeWindow() == nullptr);
        const QPoint scarto =
            centro(nullptr) - QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY2(vicino(scarto),
                 qPrintable(QStringLiteral("%1, %2").arg(scarto.x()).arg(scarto.y())));
    }
};

QTEST_MAIN(TestDialoghi)
#include "test_dialoghi.moc"
