// The window helpers: the maximise-button switch and the toolbar's tooltip popup.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "widgets/frmToolTip.h"
#include "widgets/modCloseBtn.h"

#include <stdexcept>

using namespace orvanta::widgets;

class TestWindowHelpers : public QObject {
    Q_OBJECT

private slots:
    // Runs the switch-off twice, because a second call on a window whose button is already off
    // must leave the same flags. Changing a widget's window flags in Qt hides it, so each pass
    // also checks that the shown window is visible again.
    void pulsanteMassimizzaSpentoERiacceso()
    {
        QWidget finestra;
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));

        // The title, system-menu, minimise and close hints must survive every switch, whichever
        // way it goes.
        const Qt::WindowFlags tenuti = Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        for (int volta = 0; volta < 2; ++volta) {
            modCloseBtn::EnableMaxButton(&finestra, false);
            QVERIFY(!finestra.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
            QVERIFY(finestra.windowFlags().testFlag(Qt::CustomizeWindowHint));
            QCOMPARE(finestra.windowFlags() & tenuti, tenuti);
            QVERIFY(finestra.isVisible());
        }
        // Switching back on must restore the maximise hint without dropping any of the kept ones.
        modCloseBtn::EnableMaxButton(&finestra, true);
        QVERIFY(finestra.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(finestra.windowFlags() & tenuti, tenuti);
        QVERIFY(finestra.isVisible());
    }

    // A window that was never shown must get its flags changed but must not be shown as a side
    // effect.
    void finestraNascostaRestaNascosta()
    {
        QWidget finestra;
        modCloseBtn::EnableMaxButton(&finestra, false);
        QVERIFY(!finestra.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!finestra.isVisible());
    }

    // The two failures are told apart only by the exact message of std::invalid_argument: a null
    // pointer, and a child widget that is not a window of its own.
    void erroriSenzaFinestra()
    {
        QWidget finestra;
        QWidget figlio(&finestra);
        const struct {
            QWidget* finestra;
            const char* testo;
        } casi[] = {
            {nullptr, "modCloseBtn::EnableMaxButton() - Invalid Window Handle"},
            {&figlio, "modCloseBtn::EnableMaxButton() - Menu Item Not Found"},
        };
        for (const auto& caso : casi) {
            try {
                modCloseBtn::EnableMaxButton(caso.finestra, false);
                // Reached only when the call returns normally, so a missing throw fails the test
                // instead of passing silently.
                QFAIL("no error raised");
            } catch (const std::invalid_argument& errore) {
                QCOMPARE(QString::fromUtf8(errore.what()), QString::fromUtf8(caso.testo));
            }
        }
        // The child was left a child.
        QVERIFY(!figlio.isWindow());
        // Failing on the child must not reparent it or make it top-level.
        QCOMPARE(figlio.parentWidget(), &finestra);
    }

    void suggerimentoSiAdattaAlTestoSenzaPrendereIlFuoco()
    {
        QWidget principale;
        principale.show();
        principale.activateWindow();
        // The main window is made active first, so that showing the popup can later be checked not
        // to take the activation away from it.
        QVERIFY(QTest::qWaitForWindowActive(&principale));

        frmToolTip popup;
        QVERIFY(popup.windowFlags().testFlag(Qt::ToolTip));
        QVERIFY(popup.testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(!popup.isVisible());

        // Moving alone must not show the popup: only a non-blank caption does.
        popup.Move(QPoint(100, 120));
        popup.SetCaption(QStringLiteral(" Ricerca testo "));
        QVERIFY(popup.isVisible());
        QCOMPARE(popup.Caption(), QStringLiteral(" Ricerca testo "));
        QCOMPARE(popup.pos(), QPoint(100, 120));
        const QLabel* etichetta = popup.findChild<QLabel*>();
        // The label sits 2 pixels in and the popup is 4 pixels larger than it each way, which
        // leaves a 2-pixel margin on every side. For example, a 90x16 label gives a 94x20 popup.
        QCOMPARE(etichetta->pos(), QPoint(2, 2));
        QCOMPARE(popup.size(), etichetta->size() + QSize(4, 4));
        QVERIFY(etichetta->width() >= etichetta->fontMetrics().horizontalAdvance(popup.Caption()));
        // Pending events are delivered first, so any activation the show caused has already
        // happened when the active window is checked.
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), &principale);

        // A longer text widens it.
        const int larghezza = popup.width();
        popup.SetCaption(QStringLiteral(" Stampa il contenuto della finestra "));
        QVERIFY(popup.width() > larghezza);

        // Pale yellow inside a black outline.
        const QImage immagine = popup.grab().toImage();
        const QPoint angoli[] = {{0, 0},
                                 {popup.width() - 1, 0},
                                 {0, popup.height() - 1},
                                 {popup.width() - 1, popup.height() - 1}};
        for (const QPoint& angolo : angoli)
            QCOMPARE(immagine.pixelColor(angolo), QColor(Qt::black));
        // The pixel just inside a corner is already the fill colour, so the black outline is one
        // pixel wide within the 2-pixel margin.
        QCOMPARE(immagine.pixelColor(1, 1), QColor(255, 255, 224));
        QCOMPARE(immagine.pixelColor(popup.width() - 2, popup.height() - 2), QColor(255, 255, 224));
    }

    void suggerimentoRestaSulloSchermo_data()
    {
        QTest::addColumn<QPoint>("richiesto");
        QTest::addColumn<bool>("aDestra"); // expected to end at the screen's right edge
        QTest::addColumn<bool>("inFondo"); // expected to end at the screen's bottom edge
        QTest::newRow("dentro") << QPoint(100, 100) << false << false;
        QTest::newRow("oltre il bordo destro") << QPoint(-5, 100) << true << false;
        QTest::newRow("oltre il fondo") << QPoint(100, -5) << false << true;
        QTest::newRow("oltre l'angolo") << QPoint(-5, -5) << true << true;
    }

    void suggerimentoRestaSulloSchermo()
    {
        QFETCH(QPoint, richiesto);
        QFETCH(bool, aDestra);
        QFETCH(bool, inFondo);
        const QRect schermo = QGuiApplication::primaryScreen()->geometry();
        // Negative coordinates of the table count back from the screen's right or bottom.
        const QPoint posto(richiesto.x() < 0 ? schermo.right() + richiesto.x() : richiesto.x(),
                           richiesto.y() < 0 ? schermo.bottom() + richiesto.y() : richiesto.y());
        frmToolTip popup;
        popup.Move(posto);
        popup.SetCaption(QStringLiteral(" Struttura del purgatorio "));
        const QRect r = popup.geometry();
        // QRect's right() and bottom() are inclusive, hence the -1 in the expected edge when the
        // popup is not pushed back.
        QCOMPARE(r.right(), aDestra ? schermo.right() : posto.x() + r.width() - 1);
        QCOMPARE(r.bottom(), inFondo ? schermo.bottom() : posto.y() + r.height() - 1);
    }

    void suggerimentoNonEsceASinistraNeInAlto()
    {
        frmToolTip popup;
        popup.Move(QPoint(-40, -25));
        popup.SetCaption(QStringLiteral(" Info "));
        // Negative coordinates are expected to clamp to the screen's top-left corner, not to count
        // back from it.
        QCOMPARE(popup.pos(), QGuiApplication::primaryScreen()->geometry().topLeft());
    }

    void didascaliaVuotaOBiancaNasconde_data()
    {
        QTest::addColumn<QString>("didascalia");
        QTest::newRow("vuota") << QString();
        QTest::newRow("spazi") << QStringLiteral("    ");
    }

    // A caption that is empty or only spaces hides the popup, and a later real caption shows it
    // again.
    void didascaliaVuotaOBiancaNasconde()
    {
        QFETCH(QString, didascalia);
        frmToolTip popup;
        popup.Move(QPoint(50, 50));
        popup.SetCaption(QStringLiteral(" Esci "));
        QVERIFY(popup.isVisible());
        popup.SetCaption(didascalia);
        QVERIFY(!popup.isVisible());
        popup.SetCaption(QStringLiteral(" Tips "));
        QVERIFY(popup.isVisible());
    }
};

// QTEST_MAIN builds the QApplication the widgets need and runs every private slot as a test.
QTEST_MAIN(TestWindowHelpers)
#include "test_window_helpers.moc"
