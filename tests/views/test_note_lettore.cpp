// The reader's notes and bookmarks: the verse list's menu actions, the marks and tooltips
// they leave, the window "Note e segnalibri" (Ctrl+B) with its filter and its way back to
// a verse, and a notes file the program will not write. With ORVANTA_SCHERMATE naming a
// folder (the run under Xvfb), pictures of the marks, a note's tooltip and the window.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <QtTest>

#include "core/note/archivio_note.h"
#include "core/sistema/cartella_temp.h"
#include "core/testo/cantiche.h"
#include "core/testo/testo_poema.h"
#include "support/gui/controlli.h"
#include "support/gui/schermate.h"
#include "support/gui/viste_lettura.h"
#include "views/NoteSegnalibri.h"
#include "views/Orvanta.h"

#include <fstream>

using namespace orvanta::core;
using namespace orvanta::views;
using orvanta::test::Controllo;

namespace {

int Visibili(const QTreeWidget* elenco)
{
    int n = 0;
    for (int i = 0; i < elenco->topLevelItemCount(); ++i)
        n += elenco->topLevelItem(i)->isHidden() ? 0 : 1;
    return n;
}

// Writes over the store and its journal files in place, under the program's open
// connection, as a failing disk or another program would: the WAL's index is emptied, so
// that the next reading finds the bytes given for the file.
void Sovrascrivi(const std::string& percorso, const std::string& byte)
{
    for (const char* suffisso : {"-wal", "-shm", ""}) {
        std::fstream f(percorso + suffisso, std::ios::in | std::ios::out | std::ios::binary);
        if (!f)
            continue;
        const auto dimensione = std::filesystem::file_size(percorso + suffisso);
        f << (*suffisso ? std::string(std::min<std::uintmax_t>(dimensione, 4096), '\0') : byte);
    }
}

} // namespace

class TestNoteLettore : public QObject {
    Q_OBJECT

private:
    orvanta::test::BancoViste banco_;

    static void Riga(Orvanta& v, int riga)
    {
        auto* List1 = Controllo<QListWidget>(v, "List1");
        List1->clearSelection();
        List1->setCurrentRow(riga, QItemSelectionModel::Select);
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
        auto* List1 = Controllo<QListWidget>(vista, "List1");
        auto* AggiungiNota = Controllo<QAction>(vista, "AggiungiNota");
        auto* ModificaNota = Controllo<QAction>(vista, "ModificaNota");
        auto* EliminaNota = Controllo<QAction>(vista, "EliminaNota");
        auto* Segnalibro = Controllo<QAction>(vista, "Segnalibro");
        auto* Canti = Controllo<QComboBox>(vista, "Canti");
        vista.resize(vista.sizeHint());
        vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vista));
        QVERIFY(vista.Note());
        QVERIFY(banco_.dialoghi->messaggi.isEmpty());
        const QImage senza = List1->item(1)->icon().pixmap(List1->iconSize()).toImage();

        Riga(vista, 1);
        QVERIFY(AggiungiNota->isVisible() && AggiungiNota->isEnabled());
        QVERIFY(!ModificaNota->isVisible() && !EliminaNota->isVisible());
        banco_.dialoghi->testi = {"prima nota\nsu due righe"};
        AggiungiNota->trigger();
        const auto nota = vista.Note()->Cerca(Genere::Nota, {0, 1, 2});
        QVERIFY(nota);
        QCOMPARE(QString::fromStdString(nota->testo), QString("prima nota\nsu due righe"));
        QCOMPARE(QString::fromStdString(nota->testoVerso), List1->item(1)->text());
        QVERIFY(List1->item(1)->toolTip().startsWith("Nota: prima nota\nsu due righe"));
        QVERIFY(List1->item(1)->icon().pixmap(List1->iconSize()).toImage() != senza);
        QVERIFY(ModificaNota->isVisible() && EliminaNota->isVisible() &&
                !AggiungiNota->isVisible());

        // Changing it starts from its text; cancelling changes nothing.
        banco_.dialoghi->testi = {"nota cambiata"};
        ModificaNota->trigger();
        QVERIFY(banco_.dialoghi->richieste.last().endsWith("|prima nota\nsu due righe"));
        ModificaNota->trigger();
        QCOMPARE(QString::fromStdString(vista.Note()->Cerca(Genere::Nota, {0, 1, 2})->testo),
                 QString("nota cambiata"));

        Riga(vista, 4);
        Segnalibro->trigger();
        QVERIFY(Segnalibro->isChecked());
        QVERIFY(vista.Note()->Cerca(Genere::Segnalibro, {0, 1, 5}));
        QVERIFY(List1->item(4)->toolTip().startsWith("Segnalibro"));
        Riga(vista, 7);
        banco_.dialoghi->testi = {"nota e segnalibro"};
        AggiungiNota->trigger();
        Segnalibro->trigger();
        // The marks stay after the canto is left and loaded again.
        Canti->setCurrentIndex(1);
        QVERIFY(List1->item(1)->toolTip().isEmpty() ||
                !List1->item(1)->toolTip().startsWith("Nota"));
        Canti->setCurrentIndex(0);
        QVERIFY(List1->item(1)->toolTip().startsWith("Nota: nota cambiata"));
        QVERIFY(List1->item(7)->toolTip().startsWith("Nota: nota e segnalibro\nSegnalibro"));
        orvanta::test::Salva(vista, "schermata_note_segni.png");
        const QRect verso = List1->visualItemRect(List1->item(1));
        orvanta::test::SalvaConSuggerimento(vista, List1->viewport(), verso.center(),
                                            List1->item(1)->toolTip(),
                                            "schermata_note_suggerimento.png");

        // Removing asks first; "No" keeps the note.
        Riga(vista, 1);
        banco_.dialoghi->risposte = {Risposta::No, Risposta::Si};
        EliminaNota->trigger();
        QVERIFY(vista.Note()->Cerca(Genere::Nota, {0, 1, 2}));
        EliminaNota->trigger();
        QVERIFY(!vista.Note()->Cerca(Genere::Nota, {0, 1, 2}));
        QVERIFY(!List1->item(1)->toolTip().startsWith("Nota"));
        QCOMPARE(List1->item(1)->icon().pixmap(List1->iconSize()).toImage(), senza);
    }

    void finestraFiltroEApertura()
    {
        {
            Apertura a = ApriNote();
            QVERIFY(a.archivio);
            a.archivio->ScriviNota({0, 1, 3}, "un verso che ora si legge altrimenti",
                                   "nota del primo canto");
            a.archivio->ScriviNota({1, 2, 4}, "", "seconda nota");
            a.archivio->AggiungiSegnalibro({2, 3, 5}, "");
        }
        Orvanta vista(banco_.stato);
        auto* List1 = Controllo<QListWidget>(vista, "List1");
        vista.resize(vista.sizeHint());
        vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vista));
        vista.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&vista));
        List1->setFocus();
        QTest::keyClick(List1, Qt::Key_B, Qt::ControlModifier);
        NoteSegnalibri* finestra = vista.FinestraNote();
        QVERIFY(finestra && finestra->isVisible());
        auto* Elenco = Controllo<QTreeWidget>(*finestra, "Elenco");
        auto* Filtro = Controllo<QLineEdit>(*finestra, "Filtro");
        QCOMPARE(finestra->windowTitle(), QString("Note e segnalibri"));
        QCOMPARE(Elenco->topLevelItemCount(), 3);
        QCOMPARE(Elenco->topLevelItem(0)->text(0), QString("Inf. 1 3"));
        QVERIFY(Elenco->topLevelItem(0)->text(2).endsWith("(il verso \u00E8 cambiato)"));
        QCOMPARE(Elenco->topLevelItem(2)->text(1), QString("Segnalibro"));
        QVERIFY(QTest::qWaitForWindowExposed(finestra));
        orvanta::test::Salva(*finestra, "schermata_note_finestra.png");

        QTest::keyClicks(Filtro, "seconda");
        QCOMPARE(Visibili(Elenco), 1);
        Filtro->clear();
        QTest::keyClicks(Filtro, "par.");
        QCOMPARE(Visibili(Elenco), 1);
        // Enter on the shown entry opens its verse in the reader.
        Elenco->setFocus();
        QTest::keyClick(Elenco, Qt::Key_Return);
        QCOMPARE(Controllo<QComboBox>(vista, "Libro")->currentIndex(), 2);
        QCOMPARE(Controllo<QComboBox>(vista, "Canti")->currentText(), QString("3"));
        QCOMPARE(List1->currentRow(), 4);
        QCOMPARE(orvanta::test::Selezionate(List1), QSet<int>{4});

        // A note written in the reader shows in the open window.
        Riga(vista, 0);
        banco_.dialoghi->testi = {"dal lettore"};
        Controllo<QAction>(vista, "AggiungiNota")->trigger();
        Filtro->clear();
        QCOMPARE(Elenco->topLevelItemCount(), 4);
    }

    // A row of the window opens its verse in the reader, by double click and by Enter
    // alike: the verse alone selected and scrolled into view, the reader's window active.
    void apreIlVersoDellaRiga_data()
    {
        QTest::addColumn<bool>("doppioClic");
        QTest::addRow("doppio clic") << true;
        QTest::addRow("Invio") << false;
    }
    void apreIlVersoDellaRiga()
    {
        QFETCH(bool, doppioClic);
        const auto versi = LeggiCanto(CartellaTemp() + "orvanta.plq", IndiceGlobale(1, 5)).value();
        const int ultimo = static_cast<int>(versi.size());
        {
            Apertura a = ApriNote();
            QVERIFY(a.archivio);
            a.archivio->AggiungiSegnalibro({1, 5, ultimo}, versi.back());
        }
        Orvanta vista(banco_.stato);
        auto* List1 = Controllo<QListWidget>(vista, "List1");
        vista.resize(vista.sizeHint());
        vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vista));
        QVERIFY(
            !List1->viewport()->rect().intersects(List1->visualItemRect(List1->item(ultimo - 1))));
        Controllo<QAction>(vista, "MostraNote")->trigger();
        NoteSegnalibri* finestra = vista.FinestraNote();
        QVERIFY(finestra);
        QVERIFY(QTest::qWaitForWindowExposed(finestra));
        auto* Elenco = Controllo<QTreeWidget>(*finestra, "Elenco");
        QCOMPARE(Elenco->topLevelItemCount(), 1);
        QTreeWidgetItem* voce = Elenco->topLevelItem(0);
        if (doppioClic) {
            // The press of a double click comes after a click, as the mouse gives it.
            const QPoint centro = Elenco->visualItemRect(voce).center();
            QTest::mouseClick(Elenco->viewport(), Qt::LeftButton, {}, centro);
            QTest::mouseDClick(Elenco->viewport(), Qt::LeftButton, {}, centro);
        } else {
            Elenco->setFocus();
            QTest::keyClick(Elenco, Qt::Key_Return);
        }
        QCOMPARE(Controllo<QComboBox>(vista, "Libro")->currentIndex(), 1);
        QCOMPARE(Controllo<QComboBox>(vista, "Canti")->currentText(), QString("5"));
        QCOMPARE(List1->currentRow(), ultimo - 1);
        QCOMPARE(orvanta::test::Selezionate(List1), QSet<int>{ultimo - 1});
        QVERIFY(List1->viewport()->rect().contains(List1->visualItemRect(List1->item(ultimo - 1))));
        QTRY_VERIFY(vista.isActiveWindow());
    }

    // A note of blanks is refused with its reason, as the companion refuses it.
    void notaVuotaSpiegata()
    {
        Orvanta vista(banco_.stato);
        Riga(vista, 1);
        banco_.dialoghi->testi = {" \n\t "};
        Controllo<QAction>(vista, "AggiungiNota")->trigger();
        QCOMPARE(banco_.dialoghi->messaggi.size(), 1);
        QVERIFY(banco_.dialoghi->messaggi.first().testo.contains("vuota o fatta solo di spazi"));
        QVERIFY(vista.Note()->Elenco(Genere::Nota).empty());
    }

    // A store that stops reading under the running program: a message once, the marks
    // as they were, changes refused; all back once it reads again.
    void fileGuastoDuranteLaLettura()
    {
        {
            Apertura a = ApriNote();
            QVERIFY(a.archivio);
            a.archivio->ScriviNota({0, 1, 2}, "v", "nota");
        }
        Orvanta vista(banco_.stato);
        auto* List1 = Controllo<QListWidget>(vista, "List1");
        auto* AggiungiNota = Controllo<QAction>(vista, "AggiungiNota");
        auto* Canti = Controllo<QComboBox>(vista, "Canti");
        QVERIFY(banco_.dialoghi->messaggi.isEmpty());
        const QImage segnato = List1->item(1)->icon().pixmap(List1->iconSize()).toImage();
        QVERIFY(segnato != List1->item(0)->icon().pixmap(List1->iconSize()).toImage());
        const std::string percorso = PercorsoNote();
        const std::string buono = orvanta::test::LeggiFile(percorso);

        Sovrascrivi(percorso, std::string(buono.size(), '\xA5'));
        Riga(vista, 3);
        QCOMPARE(banco_.dialoghi->messaggi.size(), 1);
        QVERIFY(banco_.dialoghi->messaggi.first().testo.contains(QString::fromStdString(percorso)));
        QVERIFY(banco_.dialoghi->messaggi.first().testo.contains("modifiche sono sospese"));
        QVERIFY(!AggiungiNota->isEnabled());
        QCOMPARE(List1->item(1)->icon().pixmap(List1->iconSize()).toImage(), segnato);
        Canti->setCurrentIndex(1);
        Canti->setCurrentIndex(0);
        Controllo<QAction>(vista, "MostraNote")->trigger();
        QCOMPARE(banco_.dialoghi->messaggi.size(), 1);
        QVERIFY(!AggiungiNota->isEnabled());

        Sovrascrivi(percorso, buono);
        Canti->setCurrentIndex(1);
        Canti->setCurrentIndex(0);
        Riga(vista, 3);
        QVERIFY(AggiungiNota->isEnabled());
        QCOMPARE(List1->item(1)->icon().pixmap(List1->iconSize()).toImage(), segnato);
        QCOMPARE(banco_.dialoghi->messaggi.size(), 1);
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
        QVERIFY(
            banco_.dialoghi->messaggi.first().testo.contains("come note.sqlite.danneggiato-20"));
        QCOMPARE(banco_.dialoghi->messaggi.first().pulsanti, Pulsanti::SiNo);
        QCOMPARE(vista.Note() != nullptr, sposta);
        QCOMPARE(Controllo<QAction>(vista, "MostraNote")->isEnabled(), sposta);
        QCOMPARE(Controllo<QAction>(vista, "AggiungiNota")->isEnabled(), sposta);
        QCOMPARE(Controllo<QListWidget>(vista, "List1")->count() > 0, true);
        const auto accanto =
            std::filesystem::directory_iterator(std::filesystem::path(percorso).parent_path());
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
