// The reader's notes and bookmarks: the verse list's menu actions, the marks and tooltips
// they leave, the window "Note e segnalibri" (Ctrl+B) with its filter and its way back to
// a verse, and a notes file the program will not write. With ORVANTA_SCHERMATE naming a
// folder (the run under Xvfb), pictures of the marks, a note's tooltip and the window.
#include "views/NoteSegnalibri.h"
#include "views/Orvanta.h"

#include "core/note/archivio_note.h"
#include "support/gui/schermate.h"
#include "support/gui/viste_lettura.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <QtTest>

using namespace orvanta::core;
using namespace orvanta::views;

namespace {

int Visibili(const QTreeWidget* elenco)
{
    int n = 0;
    for (int i = 0; i < elenco->topLevelItemCount(); ++i)
        n += elenco->topLevelItem(i)->isHidden() ? 0 : 1;
    return n;
}

} // namespace

class TestNoteLettore : public QObject {
    Q_OBJECT

private:
    orvanta::test::BancoViste banco_;

    static void Riga(Orvanta& v, int riga)
    {
        v.List1->clearSelection();
        v.List1->setCurrentRow(riga, QItemSelectionModel::Select);
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    void init()
    {
        banco_.Prepara();
        QVERIFY(orvanta::test::PreparaTesto("incorporato"));
    }
    void cleanup() { banco_.Libera(); }

    void menuSegniESuggerimenti()
    {
        Orvanta vista(banco_.stato);
        vista.resize(vista.sizeHint());
        vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vista));
        QVERIFY(vista.Note());
        QVERIFY(banco_.dialoghi->messaggi.isEmpty());
        const QImage senza = vista.List1->item(1)->icon().pixmap(vista.List1->iconSize()).toImage();

        Riga(vista, 1);
        QVERIFY(vista.AggiungiNota->isVisible() && vista.AggiungiNota->isEnabled());
        QVERIFY(!vista.ModificaNota->isVisible() && !vista.EliminaNota->isVisible());
        banco_.dialoghi->testi = {"prima nota\nsu due righe"};
        vista.AggiungiNota->trigger();
        const auto nota = vista.Note()->Cerca(Genere::Nota, {0, 1, 2});
        QVERIFY(nota);
        QCOMPARE(QString::fromStdString(nota->testo), QString("prima nota\nsu due righe"));
        QCOMPARE(QString::fromStdString(nota->testoVerso), vista.List1->item(1)->text());
        QVERIFY(vista.List1->item(1)->toolTip().startsWith("Nota: prima nota\nsu due righe"));
        QVERIFY(vista.List1->item(1)->icon().pixmap(vista.List1->iconSize()).toImage() != senza);
        QVERIFY(vista.ModificaNota->isVisible() && vista.EliminaNota->isVisible() && !vista.AggiungiNota->isVisible());

        // Changing it starts from its text; cancelling changes nothing.
        banco_.dialoghi->testi = {"nota cambiata"};
        vista.ModificaNota->trigger();
        QVERIFY(banco_.dialoghi->richieste.last().endsWith("|prima nota\nsu due righe"));
        vista.ModificaNota->trigger();
        QCOMPARE(QString::fromStdString(vista.Note()->Cerca(Genere::Nota, {0, 1, 2})->testo), QString("nota cambiata"));

        Riga(vista, 4);
        vista.Segnalibro->trigger();
        QVERIFY(vista.Segnalibro->isChecked());
        QVERIFY(vista.Note()->Cerca(Genere::Segnalibro, {0, 1, 5}));
        QVERIFY(vista.List1->item(4)->toolTip().startsWith("Segnalibro"));
        Riga(vista, 7);
        banco_.dialoghi->testi = {"nota e segnalibro"};
        vista.AggiungiNota->trigger();
        vista.Segnalibro->trigger();
        // The marks stay after the canto is left and loaded again.
        vista.Canti->setCurrentIndex(1);
        QVERIFY(vista.List1->item(1)->toolTip().isEmpty() || !vista.List1->item(1)->toolTip().startsWith("Nota"));
        vista.Canti->setCurrentIndex(0);
        QVERIFY(vista.List1->item(1)->toolTip().startsWith("Nota: nota cambiata"));
        QVERIFY(vista.List1->item(7)->toolTip().startsWith("Nota: nota e segnalibro\nSegnalibro"));
        orvanta::test::Salva(vista, "schermata_note_segni.png");
        const QRect verso = vista.List1->visualItemRect(vista.List1->item(1));
        orvanta::test::SalvaConSuggerimento(vista, vista.List1->viewport(), verso.center(),
                                            vista.List1->item(1)->toolTip(), "schermata_note_suggerimento.png");

        // Removing asks first; "No" keeps the note.
        Riga(vista, 1);
        banco_.dialoghi->risposte = {Risposta::No, Risposta::Si};
        vista.EliminaNota->trigger();
        QVERIFY(vista.Note()->Cerca(Genere::Nota, {0, 1, 2}));
        vista.EliminaNota->trigger();
        QVERIFY(!vista.Note()->Cerca(Genere::Nota, {0, 1, 2}));
        QVERIFY(!vista.List1->item(1)->toolTip().startsWith("Nota"));
        QCOMPARE(vista.List1->item(1)->icon().pixmap(vista.List1->iconSize()).toImage(), senza);
    }

    void finestraFiltroEApertura()
    {
        {
            Apertura a = ApriNote();
            QVERIFY(a.archivio);
            a.archivio->ScriviNota({0, 1, 3}, "un verso che ora si legge altrimenti", "nota del primo canto");
            a.archivio->ScriviNota({1, 2, 4}, "", "seconda nota");
            a.archivio->AggiungiSegnalibro({2, 3, 5}, "");
        }
        Orvanta vista(banco_.stato);
        vista.resize(vista.sizeHint());
        vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vista));
        vista.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&vista));
        vista.List1->setFocus();
        QTest::keyClick(vista.List1, Qt::Key_B, Qt::ControlModifier);
        NoteSegnalibri* finestra = vista.FinestraNote();
        QVERIFY(finestra && finestra->isVisible());
        QCOMPARE(finestra->windowTitle(), QString("Note e segnalibri"));
        QCOMPARE(finestra->Elenco->topLevelItemCount(), 3);
        QCOMPARE(finestra->Elenco->topLevelItem(0)->text(0), QString("Inf. 1 3"));
        QVERIFY(finestra->Elenco->topLevelItem(0)->text(2).endsWith("(il verso \u00E8 cambiato)"));
        QCOMPARE(finestra->Elenco->topLevelItem(2)->text(1), QString("Segnalibro"));
        QVERIFY(QTest::qWaitForWindowExposed(finestra));
        orvanta::test::Salva(*finestra, "schermata_note_finestra.png");

        QTest::keyClicks(finestra->Filtro, "seconda");
        QCOMPARE(Visibili(finestra->Elenco), 1);
        finestra->Filtro->clear();
        QTest::keyClicks(finestra->Filtro, "par.");
        QCOMPARE(Visibili(finestra->Elenco), 1);
        // Enter on the shown entry opens its verse in the reader.
        finestra->Elenco->setFocus();
        QTest::keyClick(finestra->Elenco, Qt::Key_Return);
        QCOMPARE(vista.Libro->currentIndex(), 2);
        QCOMPARE(vista.Canti->currentText(), QString("3"));
        QCOMPARE(vista.List1->currentRow(), 4);
        QCOMPARE(orvanta::test::Selezionate(vista.List1), QSet<int>{4});

        // A note written in the reader shows in the open window.
        Riga(vista, 0);
        banco_.dialoghi->testi = {"dal lettore"};
        vista.AggiungiNota->trigger();
        finestra->Filtro->clear();
        QCOMPARE(finestra->Elenco->topLevelItemCount(), 4);
    }

    void fileDanneggiato_data()
    {
        QTest::addColumn<bool>("sposta");
        QTest::newRow("lasciato") << false;
        QTest::newRow("spostato") << true;
    }
    void fileDanneggiato()
    {
        QFETCH(bool, sposta);
        const std::string percorso = PercorsoNote();
        std::filesystem::create_directories(std::filesystem::path(percorso).parent_path());
        orvanta::test::ScriviFile(percorso, "non sono note");
        banco_.dialoghi->risposte = {sposta ? Risposta::Si : Risposta::No};
        Orvanta vista(banco_.stato);
        // One message, which asks.
        QCOMPARE(banco_.dialoghi->messaggi.size(), 1);
        QVERIFY(banco_.dialoghi->messaggi.first().testo.contains("danneggiato"));
        QVERIFY(banco_.dialoghi->messaggi.first().testo.contains("come note.sqlite.danneggiato-20"));
        QCOMPARE(banco_.dialoghi->messaggi.first().pulsanti, Pulsanti::SiNo);
        QCOMPARE(vista.Note() != nullptr, sposta);
        QCOMPARE(vista.MostraNote->isEnabled(), sposta);
        QCOMPARE(vista.AggiungiNota->isEnabled(), sposta);
        QCOMPARE(vista.List1->count() > 0, true);
        const auto accanto = std::filesystem::directory_iterator(std::filesystem::path(percorso).parent_path());
        int daParte = 0;
        for (const auto& f : accanto)
            daParte += f.path().filename().string().starts_with("note.sqlite.danneggiato-") ? 1 : 0;
        QCOMPARE(daParte, sposta ? 1 : 0);
        if (!sposta)
            QCOMPARE(orvanta::test::LeggiFile(percorso), std::string("non sono note"));
    }
};

QTEST_MAIN(TestNoteLettore)
#include "test_note_lettore.moc"
