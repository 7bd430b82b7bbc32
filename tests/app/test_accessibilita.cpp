// What a screen reader finds in the windows: a name for every control of every view, the
// toolbar as a tool bar of eleven named buttons that can be pressed, the keyboard in the
// toolbar, and the verses of the reader and of the search read with their place.
#include <QAbstractItemModel>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "app/About.h"
#include "app/Principale.h"
#include "core/sistema/cartella_temp.h"
#include "support/gui/banco_app.h"
#include "support/gui/controlli.h"
#include "support/gui/navigazione_registrata.h"
#include "views/Inferno.h"
#include "views/NoteSegnalibri.h"
#include "views/Numeri.h"
#include "views/Orvanta.h"
#include "views/Paradiso.h"
#include "views/Purgatorio.h"
#include "views/Ricerca.h"
#include "views/Tip.h"
#include "views/Vorlano.h"
#include "views/dialoghi.h"
#include "views/preferenze_viste.h"
#include "widgets/clsCoolbar.h"

#include <functional>
#include <memory>

using orvanta::test::Controllo;
using orvanta::widgets::clsCoolbar;

namespace {

// The accessible Name Qt reports for the object, or an empty string when Qt gives no interface for
// it.
QString Nome(QObject* oggetto)
{
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(oggetto);
    return interfaccia ? interfaccia->text(QAccessible::Name) : QString();
}

// The controls of `vista` a screen reader says nothing for: those named by the program
// (Qt's own parts are named "qt_...") and every one Tab reaches, by object name and class.
QStringList SenzaNome(QWidget* vista)
{
    // Each entry reads as object name, a space and class name, for example "btnFind0 QPushButton",
    // so a failure message shows which control to fix.
    QStringList muti;
    for (QWidget* w : vista->findChildren<QWidget*>()) {
        // A control counts as named by the program when its object name is set and does not begin
        // with "qt_"; unnamed controls are still checked when Tab can reach them.
        const bool nominato =
            !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
        // The name is trimmed first, so a name made only of blanks counts as mute too.
        if ((nominato || (w->focusPolicy() & Qt::TabFocus)) && Nome(w).trimmed().isEmpty())
            muti.push_back(w->objectName() + QLatin1Char(' ') + w->metaObject()->className());
    }
    return muti;
}

// The verse of the whole-work list's row as read aloud, by the list's accessible cell.
QString CellaLetta(QAbstractItemView* lista, int riga)
{
    // The row is read through the list's table interface, the way a screen reader walks an item
    // view, not through the model's data.
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(lista);
    QAccessibleTableInterface* tabella = interfaccia->tableInterface();
    // A list that exposes no table interface, or no cell at (riga, 0), reads as an empty string,
    // which the callers' comparisons then reject.
    if (!tabella)
        return {};
    QAccessibleInterface* cella = tabella->cellAt(riga, 0);
    return cella ? cella->text(QAccessible::Name) : QString();
}

// The eleven toolbar captions in button order. Index i is the accessible child i and button i + 1
// in clsCoolbar's 1-based calls, so "Stampa" at index 8 is child 8 and button 9.
const QStringList Didascalie{"Orvanta",    "Ricerca",  "Vorlano", "Tips", "Numeri", "Inferno",
                             "Purgatorio", "Paradiso", "Stampa",  "Info", "Esci"};

} // namespace

// init and cleanup run around every slot, so each test builds its windows on a freshly prepared
// bench.
class TestAccessibilita : public QObject {
    Q_OBJECT

    orvanta::test::BancoApp banco_;

private slots:
    void init() { QVERIFY(banco_.Prepara()); }

    void cleanup() { banco_.Libera(); }

    // Each row holds a factory rather than a window, so the window is built inside the test, after
    // init has prepared the bench whose state the lambdas read through this.
    void ogniControlloHaUnNome_data()
    {
        QTest::addColumn<std::function<QWidget*()>>("crea");
        const auto aggiungi = [](const char* nome, std::function<QWidget*()> crea) {
            QTest::newRow(nome) << crea;
        };
        aggiungi("Principale", [this] {
            auto* finestra = new orvanta::app::Principale(banco_.stato, banco_.impostazioni);
            // The main window is checked after command 1 has run, not as it first appears.
            finestra->Esegui(1);
            return finestra;
        });
        aggiungi("Orvanta", [this] { return new orvanta::views::Orvanta(banco_.stato); });
        aggiungi("Ricerca", [this] { return new orvanta::views::Ricerca(banco_.stato); });
        aggiungi("Vorlano", [] { return new orvanta::views::Vorlano; });
        aggiungi("Numeri", [] { return new orvanta::views::Numeri; });
        aggiungi("Inferno", [] { return new orvanta::views::Inferno; });
        aggiungi("Purgatorio", [] { return new orvanta::views::Purgatorio; });
        aggiungi("Paradiso", [] { return new orvanta::views::Paradiso; });
        aggiungi("About", [this] { return new orvanta::app::About(banco_.impostazioni); });
        aggiungi("Tip", [] {
            // Static, so the object handed to Tip still exists once the lambda has returned, for
            // the rest of the run.
            static orvanta::test::NavigazioneRegistrata navigazione;
            return new orvanta::views::Tip(navigazione);
        });
        aggiungi("NoteSegnalibri", [this] {
            // Ctrl+B of the reader; the window is the reader's child.
            auto* lettore = new orvanta::views::Orvanta(banco_.stato);
            Controllo<QAction>(*lettore, "MostraNote")->trigger();
            QWidget* note = lettore->FinestraNote();
            // With no notes window the reader is deleted here and null is returned, which the
            // QVERIFY(vista) in the test then reports.
            if (!note)
                delete lettore;
            return note;
        });
    }

    void ogniControlloHaUnNome()
    {
        QFETCH(std::function<QWidget*()>, crea);
        QWidget* vista = crea();
        QVERIFY(vista);
        // The notes window goes with the reader it belongs to.
        std::unique_ptr<QWidget> radice(vista->parentWidget() ? vista->parentWidget() : vista);
        // The window itself must carry a name, besides each of its controls.
        QVERIFY(!Nome(vista).isEmpty());
        const QStringList muti = SenzaNome(vista);
        QVERIFY2(muti.isEmpty(), qPrintable(muti.join(QStringLiteral(", "))));
    }

    // The real input boxes: the field is named by the request's first line, described by
    // all of it, and nothing Tab reaches is mute.
    void iDialoghiHannoNomi_data()
    {
        // lungo picks the multi-line box, TestoLungo, over the single-line Input.
        QTest::addColumn<bool>("lungo");
        QTest::newRow("Input") << false;
        QTest::newRow("TestoLungo") << true;
    }

    void iDialoghiHannoNomi()
    {
        QFETCH(bool, lungo);
        // The bench's dialogs are dropped so that DialoghiCorrenti() shows the real boxes this
        // test inspects.
        banco_.dialoghi.reset();
        QString nome, descrizione;
        QStringList muti;
        bool visto = false;
        // Input and TestoLungo block in the modal dialog's own event loop; this zero-delay timer
        // runs inside that loop, reads the box, then closes it so the call can return. If no modal
        // widget is active, visto stays false and the test fails.
        QTimer::singleShot(0, [&] {
            QWidget* dialogo = QApplication::activeModalWidget();
            if (!dialogo)
                return;
            visto = true;
            // Every line edit or plain text edit is visited; when there are several, the last one
            // found supplies the name and description.
            for (QWidget* campo : dialogo->findChildren<QWidget*>())
                if (qobject_cast<QLineEdit*>(campo) || qobject_cast<QPlainTextEdit*>(campo)) {
                    nome = Nome(campo);
                    descrizione = QAccessible::queryAccessibleInterface(campo)->text(
                        QAccessible::Description);
                }
            muti = SenzaNome(dialogo);
            dialogo->close();
        });
        // A two-line request: the expected name is its first line, "Nota al verso Inf. I 1:", and
        // the expected description is the whole text, line break included.
        const QString richiesta = QStringLiteral("Nota al verso Inf. I 1:\nNel mezzo");
        if (lungo)
            orvanta::views::DialoghiCorrenti().TestoLungo(nullptr, richiesta, "Titolo", "x");
        else
            orvanta::views::DialoghiCorrenti().Input(nullptr, richiesta, "Titolo", "x");
        QVERIFY(visto);
        QCOMPARE(nome, QStringLiteral("Nota al verso Inf. I 1:"));
        QCOMPARE(descrizione, richiesta);
        QVERIFY2(muti.isEmpty(), qPrintable(muti.join(QStringLiteral(", "))));
    }

    // Tab goes through the controls in reading order: down the verses, then the column on
    // the right from top to bottom.
    void laTabulazioneSegueLaLettura()
    {
        orvanta::views::Orvanta lettore(banco_.stato);
        lettore.show();
        QVERIFY(QTest::qWaitForWindowActive(&lettore));
        auto* versi = Controllo<QListWidget>(lettore, "List1");
        // The walk starts on the verse list and logs each control focus lands on until it comes
        // back there.
        versi->setFocus();
        QStringList percorso{versi->objectName()};
        // Twenty presses bound the loop if focus never returns to the list; eleven stops are
        // expected, List1 included.
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == versi)
                break;
            percorso.push_back(QApplication::focusWidget()->objectName());
        }
        const QStringList atteso{"List1",        "Libro",      "Canti",    "VaiA",
                                 "Navigator2",   "Navigator3", "btnFind0", "IgnoraAccenti",
                                 "ParolaIntera", "Option1",    "btnPrint"};
        QCOMPARE(percorso, atteso);
    }

    // A painted diagram has no controls: its name and description carry its labels.
    void iDiagrammiSiLeggonoNellaDescrizione()
    {
        orvanta::views::Inferno inferno;
        // The diagram's accessible name is its window title.
        QCOMPARE(Nome(&inferno), inferno.windowTitle());
        const QString descrizione =
            QAccessible::queryAccessibleInterface(&inferno)->text(QAccessible::Description);
        // A non-empty list, so the loop below checks at least one label.
        QVERIFY(!inferno.Testi().empty());
        for (const auto& t : inferno.Testi())
            QVERIFY2(descrizione.contains(QString(t.testo).replace('\n', ' ')),
                     qPrintable(t.testo));
    }

    void laBarraHaUndiciPulsantiConNome()
    {
        orvanta::app::Principale finestra(banco_.stato, banco_.impostazioni);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        // The toolbar is looked up by its object name inside the main window.
        auto* barra = Controllo<clsCoolbar>(finestra, "picCoolBar");
        QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(barra);
        QVERIFY(interfaccia);
        QCOMPARE(interfaccia->role(), QAccessible::ToolBar);
        QCOMPARE(interfaccia->text(QAccessible::Name), QStringLiteral("Barra degli strumenti"));
        QCOMPARE(interfaccia->childCount(), 11);
        // For every button: role, caption, tooltip as description, parent and index, one interface
        // object per child, on-screen rectangle, hit testing and enabled state.
        for (int i = 0; i < 11; ++i) {
            QAccessibleInterface* pulsante = interfaccia->child(i);
            QVERIFY(pulsante && pulsante->isValid());
            QCOMPARE(pulsante->role(), QAccessible::PushButton);
            QCOMPARE(pulsante->text(QAccessible::Name), Didascalie[i]);
            // The tooltip is read for button i + 1, since clsCoolbar counts its buttons from 1
            // while accessible children count from 0.
            QCOMPARE(pulsante->text(QAccessible::Description), barra->ButtonToolTip(i + 1));
            QVERIFY(!pulsante->text(QAccessible::Description).isEmpty());
            QCOMPARE(pulsante->parent(), interfaccia);
            QCOMPARE(interfaccia->indexOfChild(pulsante), i);
            // The same interface every time: a screen reader keeps its id.
            QCOMPARE(interfaccia->child(i), pulsante);
            const QRect r = barra->ButtonRect(i + 1);
            // ButtonRect is in the toolbar's own coordinates; the accessible rectangle must be the
            // same size moved to screen coordinates through mapToGlobal.
            QCOMPARE(pulsante->rect(), QRect(barra->mapToGlobal(r.topLeft()), r.size()));
            QCOMPARE(
                interfaccia->childAt(pulsante->rect().center().x(), pulsante->rect().center().y()),
                pulsante);
            QVERIFY(!pulsante->state().disabled);
        }
        // One past the last button there is no child.
        QCOMPARE(interfaccia->child(11), nullptr);
    }

    void unPulsanteSiPremeDalLettoreDiSchermo()
    {
        // A toolbar on its own, with no window around it, whose tooltips are each caption followed
        // by " e altro".
        clsCoolbar barra;
        for (const QString& d : Didascalie)
            barra.AddButton(d, d + QStringLiteral(" e altro"));
        // Button 9 is "Stampa", accessible child 8.
        barra.EnableButton(9, false);
        QSignalSpy premuti(&barra, &clsCoolbar::ButtonClicked);
        QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(&barra);
        QAccessibleInterface* stampa = interfaccia->child(8);
        QVERIFY(stampa->state().disabled);
        // A disabled button offers no actions; the press sent to it just below must emit nothing,
        // which the later count of exactly one emission proves.
        QVERIFY(stampa->actionInterface()->actionNames().isEmpty());
        stampa->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Child 1 is "Ricerca", button 2, so its press must emit the number 2.
        QAccessibleInterface* ricerca = interfaccia->child(1);
        QCOMPARE(ricerca->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        ricerca->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The command runs after the call returns.
        QCOMPARE(premuti.size(), 0);
        // The signal arrives only once control is back in the event loop, so QTRY waits for it.
        QTRY_COMPARE(premuti.size(), 1);
        QCOMPARE(premuti.front().front().toInt(), 2);
        barra.EnableButton(9, true);
        // Re-enabling shows through the interface pointer obtained earlier, without asking Qt for
        // a new one.
        QVERIFY(!stampa->state().disabled);
    }

    void laTastieraPercorreLaBarra()
    {
        QWidget finestra;
        // Three focus stops in a row, prima, the toolbar, dopo, so Tab can be seen entering and
        // leaving the toolbar.
        auto* prima = new QPushButton(QStringLiteral("prima"), &finestra);
        auto* barra = new clsCoolbar(&finestra);
        auto* dopo = new QPushButton(QStringLiteral("dopo"), &finestra);
        barra->move(0, 40);
        dopo->move(0, 120);
        for (const QString& d : Didascalie)
            barra->AddButton(d, d);
        // Text is shown and the toolbar sized to its hint, so every button gets a rectangle of its
        // own to grab and compare.
        barra->ShowText(true);
        barra->resize(barra->sizeHint());
        // Buttons 1 and 10 are disabled: the first enabled button becomes 2, and moving left from
        // 11 must skip 10 and land on 9.
        barra->EnableButton(1, false);
        barra->EnableButton(10, false);
        finestra.resize(800, 200);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowActive(&finestra));
        // The toolbar as drawn without focus, compared against below to see where the focus mark
        // is drawn.
        const QImage senzaFuoco = barra->grab().toImage();

        prima->setFocus();
        QTest::keyClick(prima, Qt::Key_Tab);
        QVERIFY(barra->hasFocus());
        // On the first enabled button, marked.
        QCOMPARE(barra->FocusedButton(), 2);
        const QImage conFuoco = barra->grab().toImage();
        const QRect r = barra->ButtonRect(2);
        // Only the focused button's rectangle changes once focus arrives; button 5 looks exactly
        // as before.
        QVERIFY(senzaFuoco.copy(r) != conFuoco.copy(r));
        QCOMPARE(senzaFuoco.copy(barra->ButtonRect(5)), conFuoco.copy(barra->ButtonRect(5)));

        struct Passo {
            Qt::Key tasto;
            int atteso;
        };
        // Traced from button 2: Left stays on 2, since 1 is disabled and there is no wrap; Right
        // gives 3; End gives 11; Left skips 10 to 9; Right gives 11 and a second Right stays
        // there; Home returns to 2, the first enabled button.
        const Passo passi[] = {{Qt::Key_Left, 2}, {Qt::Key_Right, 3},  {Qt::Key_End, 11},
                               {Qt::Key_Left, 9}, {Qt::Key_Right, 11}, {Qt::Key_Right, 11},
                               {Qt::Key_Home, 2}};
        for (const Passo& p : passi) {
            QTest::keyClick(barra, p.tasto);
            QCOMPARE(barra->FocusedButton(), p.atteso);
            // The accessible focus child follows the keyboard, at index atteso - 1.
            QCOMPARE(QAccessible::queryAccessibleInterface(barra)->focusChild(),
                     QAccessible::queryAccessibleInterface(barra)->child(p.atteso - 1));
        }

        // Arrow keys move without emitting; from button 2, Right and Space press 3, then Right and
        // Return press 4, so exactly two signals carry 3 and 4.
        QSignalSpy premuti(barra, &clsCoolbar::ButtonClicked);
        QTest::keyClick(barra, Qt::Key_Right);
        QTest::keyClick(barra, Qt::Key_Space);
        QTest::keyClick(barra, Qt::Key_Right);
        QTest::keyClick(barra, Qt::Key_Return);
        QCOMPARE(premuti.size(), 2);
        QCOMPARE(premuti[0].front().toInt(), 3);
        QCOMPARE(premuti[1].front().toInt(), 4);

        // One Tab leaves the whole toolbar for dopo, and the focus mark goes with it: the image
        // matches the unfocused one pixel for pixel.
        QTest::keyClick(barra, Qt::Key_Tab);
        QVERIFY(dopo->hasFocus());
        QCOMPARE(barra->grab().toImage(), senzaFuoco);
    }

    void f10PortaAllaBarra()
    {
        orvanta::app::Principale finestra(banco_.stato, banco_.impostazioni);
        finestra.show();
        finestra.Esegui(1);
        QVERIFY(QTest::qWaitForWindowActive(&finestra));
        auto* versi = Controllo<QListWidget>(finestra, "List1");
        versi->setFocus();
        // F10 from the verse list sends focus to the toolbar, looked up by its object name.
        QTest::keyClick(versi, Qt::Key_F10);
        QVERIFY(Controllo<clsCoolbar>(finestra, "picCoolBar")->hasFocus());
    }

    void iVersiDelLettoreSiLeggonoColRiferimento()
    {
        orvanta::views::Orvanta lettore(banco_.stato);
        auto* versi = Controllo<QListWidget>(lettore, "List1");
        // More than three rows, so rows 0 to 2 exist; row i of a canto is verse i + 1.
        QVERIFY(versi->count() > 3);
        QCOMPARE(CellaLetta(versi, 0),
                 QStringLiteral("Inferno, canto I, verso 1: ") + versi->item(0)->text());
        QCOMPARE(CellaLetta(versi, 2),
                 QStringLiteral("Inferno, canto I, verso 3: ") + versi->item(2)->text());
        // With book 1 as Purgatorio, the list then holds Purgatorio canto IV, whose row 1 must
        // read as verse 2.
        lettore.MostraVerso(1, 4, 2);
        QCOMPARE(CellaLetta(versi, 1),
                 QStringLiteral("Purgatorio, canto IV, verso 2: ") + versi->item(1)->text());
    }

    void iVersiDellaRicercaSiLeggonoColRiferimento()
    {
        orvanta::views::Ricerca ricerca(banco_.stato);
        auto* lista = Controllo<QListView>(ricerca, "List1");
        const QAbstractItemModel* modello = lista->model();
        // The text the model shows for row r in column 0; separator rows show an empty string.
        const auto riga = [&](int r) { return modello->index(r, 0).data().toString(); };
        QCOMPARE(CellaLetta(lista, 0), QStringLiteral("Inferno, canto I, verso 1: ") + riga(0));
        // The separators, counted here from the rows shown: the first canto has none, so
        // the 34th opens the 35th canto, the first of Purgatorio.
        QList<int> separatori;
        // The scan stops at the 34th separator, so rows past it are never read.
        for (int r = 0; r < modello->rowCount() && separatori.size() < 34; ++r)
            if (riga(r).isEmpty())
                separatori.push_back(r);
        QCOMPARE(separatori.size(), 34);
        const int apertura = separatori.back();
        // The separator row itself is read as an empty string, with no place given.
        QCOMPARE(CellaLetta(lista, apertura), QString());
        QCOMPARE(CellaLetta(lista, apertura + 5),
                 QStringLiteral("Purgatorio, canto I, verso 5: ") + riga(apertura + 5));
    }
};

// QTEST_MAIN creates the QApplication that the widgets and the accessibility interfaces need, then
// runs each private slot in turn.
QTEST_MAIN(TestAccessibilita)
#include "test_accessibilita.moc"
