// The places visited in the reader, gone through back and forth from the main window with
// Alt+Left and Alt+Right or the mouse's back and forward buttons.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

#include "app/Principale.h"
#include "core/sistema/impostazioni.h"
#include "core/sistema/risorse.h"
#include "core/studio/stato.h"
#include "support/gui/controlli.h"
#include "support/gui/viste_lettura.h"
#include "views/Orvanta.h"
#include "views/Vorlano.h"

#include <memory>

using orvanta::test::Controllo;
using orvanta::test::Selezionate;

class TestCronologiaFinestra : public QObject {
    Q_OBJECT

    orvanta::test::BancoViste banco_;
    orvanta::core::Impostazioni impostazioni_;

    // The reader on show, on verse `verso` (selected alone) of canto `canto` of `libro`.
    static void ControllaLettore(orvanta::app::Principale& finestra, int libro, int canto,
                                 int verso)
    {
        auto* lettore = qobject_cast<orvanta::views::Orvanta*>(finestra.VistaMostrata());
        QVERIFY(lettore);
        QCOMPARE(Controllo<QComboBox>(*lettore, "Libro")->currentIndex(), libro);
        QCOMPARE(Controllo<QComboBox>(*lettore, "Canti")->currentText(), QString::number(canto));
        auto* List1 = Controllo<QListWidget>(*lettore, "List1");
        QCOMPARE(List1->currentRow(), verso - 1);
        QCOMPARE(Selezionate(List1), QSet<int>{verso - 1});
    }

private slots:
    void init()
    {
        banco_.Prepara();
        QVERIFY(orvanta::core::EstraiRisorsa("orvanta.plq", orvanta::core::RisorsaPoema));
    }
    void cleanup() { banco_.Libera(); }

    // Inferno I (where the reader opens), then three cantos by three ways: the navigator,
    // "Vai a:" and a hit opened from another view. Back twice and forward once, by the keys
    // or by the mouse's buttons, with the reader on show or with another view on show.
    void indietroEAvanti_data()
    {
        QTest::addColumn<bool>("mouse");
        QTest::addColumn<bool>("altraVista");
        QTest::newRow("tasti") << false << false;
        QTest::newRow("mouse") << true << false;
        QTest::newRow("tasti da un'altra vista") << false << true;
        QTest::newRow("mouse da un'altra vista") << true << true;
    }
    void indietroEAvanti()
    {
        QFETCH(bool, mouse);
        QFETCH(bool, altraVista);
        orvanta::app::Principale finestra(banco_.stato, impostazioni_);
        finestra.show();
        finestra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&finestra));
        const auto percorri = [&](bool indietro) {
            if (mouse)
                QTest::mouseClick(finestra.VistaMostrata(),
                                  indietro ? Qt::BackButton : Qt::ForwardButton);
            else
                QTest::keyClick(&finestra, indietro ? Qt::Key_Left : Qt::Key_Right,
                                Qt::AltModifier);
        };

        finestra.Esegui(1);
        ControllaLettore(finestra, 0, 1, 1);
        auto* lettore = qobject_cast<orvanta::views::Orvanta*>(finestra.VistaMostrata());
        Controllo<QPushButton>(*lettore, "Navigator2")->click();
        ControllaLettore(finestra, 0, 2, 1);
        auto* VaiA = Controllo<QLineEdit>(*lettore, "VaiA");
        VaiA->setText(QStringLiteral("Purg. V 40"));
        QTest::keyClick(VaiA, Qt::Key_Return);
        ControllaLettore(finestra, 1, 5, 40);
        finestra.Esegui(3);
        finestra.VaiAlVerso(2, 10, 7);
        ControllaLettore(finestra, 2, 10, 7);
        if (altraVista) {
            finestra.Esegui(3);
            QVERIFY(qobject_cast<orvanta::views::Vorlano*>(finestra.VistaMostrata()));
        }

        percorri(true);
        ControllaLettore(finestra, 1, 5, 40);
        percorri(true);
        ControllaLettore(finestra, 0, 2, 1);
        percorri(false);
        ControllaLettore(finestra, 1, 5, 40);
        // Going back has not made new places: forward once more reaches the last.
        percorri(false);
        ControllaLettore(finestra, 2, 10, 7);
        percorri(false);
        ControllaLettore(finestra, 2, 10, 7);
    }

    // Back from a place left with another verse read in its canto finds that verse; a place
    // visited after going back drops the places ahead.
    void ilVersoLettoEIlRamoNuovo()
    {
        orvanta::app::Principale finestra(banco_.stato, impostazioni_);
        finestra.show();
        finestra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&finestra));
        finestra.Esegui(1);
        finestra.VaiAlVerso(0, 3, 10);
        auto* lettore = qobject_cast<orvanta::views::Orvanta*>(finestra.VistaMostrata());
        auto* List1 = Controllo<QListWidget>(*lettore, "List1");
        List1->setFocus();
        QTest::keyClick(List1, Qt::Key_Down);
        QTest::keyClick(List1, Qt::Key_Down);
        finestra.VaiAlVerso(1, 1, 1);
        QTest::keyClick(&finestra, Qt::Key_Left, Qt::AltModifier);
        ControllaLettore(finestra, 0, 3, 12);
        finestra.VaiAlVerso(2, 2, 2);
        QTest::keyClick(&finestra, Qt::Key_Right, Qt::AltModifier);
        ControllaLettore(finestra, 2, 2, 2);
        QTest::keyClick(&finestra, Qt::Key_Left, Qt::AltModifier);
        ControllaLettore(finestra, 0, 3, 12);
        QTest::keyClick(&finestra, Qt::Key_Left, Qt::AltModifier);
        ControllaLettore(finestra, 0, 1, 1);
    }
};

QTEST_MAIN(TestCronologiaFinestra)
#include "test_cronologia_finestra.moc"
