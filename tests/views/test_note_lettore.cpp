// The reader's notes and bookmarks: the verse list's menu actions, the marks and tooltips
// they leave, the window "Note e segnalibri" (Ctrl+B) with its filter and its way back to
// a verse, and a notes file the program will not write. With ORVANTA_SCHERMATE naming a
// folder (the run under Xvfb), pictures of the marks, a note's tooltip and the window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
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
#include "support/gui/suggerimenti.h"
#include "support/gui/viste_lettura.h"
#include "views/NoteSegnalibri.h"
#include "views/Orvanta.h"
#include "views/preferenze_viste.h"

#include <fstream>

using namespace orvanta::core;
using namespace orvanta::views;
using orvanta::test::Controllo;

namespace {

// Counts the top-level entries of the window's list that are not hidden. The filter hides entries
// rather than removing them, so topLevelItemCount stays the same while this gives what the filter
// leaves: three entries with the filter "seconda" give 1.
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
    // The two journal files are handled before the main file. Opening with in|out never creates a
    // file, so a journal that is not there is skipped rather than made.
    for (const char* suffisso : {"-wal", "-shm", ""}) {
        std::fstream f(percorso + suffisso, std::ios::in | std::ios::out | std::ios::binary);
        if (!f)
            continue;
        // Each journal is zeroed from its start up to 4096 bytes at most: a 100-byte -wal is
        // zeroed whole, a 32768-byte -shm only in its first 4096. The empty suffix has '\0' as its
        // first char, so only the main file takes the given bytes, written from position 0 over
        // the old ones.
        const auto dimensione = std::filesystem::file_size(percorso + suffisso);
        f << (*suffisso ? std::string(std::min<std::uintmax_t>(dimensione, 4096), '\0') : byte);
    }
}

} // namespace

// Each test builds its own Orvanta on the bench's state, sets the texts and answers the dialogs
// will give, acts through actions, keys or the mouse, then checks the store, the verse list and
// the messages recorded.
class TestNoteLettore : public QObject {
    Q_OBJECT

private:
    // Rebuilt by init and freed by cleanup for every test function and every data row. Its
    // dialoghi member is scripted: testi gives the texts prompts return, risposte the answers to
    // questions, and messaggi and richieste record what was shown and asked.
    orvanta::test::BancoViste banco_;

    // Clears the selection, then selects and makes current a single row, so the actions work on
    // that verse alone. Rows start at 0 and verses at 1: after Riga(vista, 1) the note is found at
    // verse 2, {0, 1, 2}.
    static void Riga(Orvanta& v, int riga)
    {
        auto* List1 = Controllo<QListWidget>(v, "List1");
        List1->clearSelection();
        List1->setCurrentRow(riga, QItemSelectionModel::Select);
    }

private slots:
    // Set once, before any test builds a view, so every test and data row runs under the Italian
    // locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    void init()
    {
        banco_.Prepara();
        // The text is prepared anew for each test; a failure stops the test before any view is
        // built.
        QVERIFY(orvanta::test::PreparaTesto("incorporato"));
    }
    void cleanup() { banco_.Libera(); }

    // The menu follows the current verse: "AggiungiNota" alone when it has no note, "ModificaNota"
    // and "EliminaNota" once it has one. Each mark changes the row's icon and tooltip.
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
        // The store opened, and no message was needed to open it.
        QVERIFY(vista.Note());
        QVERIFY(banco_.dialoghi->messaggi.isEmpty());
        // The icon of an unmarked row, kept to show below that a note changes it and that removing
        // the note brings this exact picture back.
        const QImage senza = List1->item(1)->icon().pixmap(List1->iconSize()).toImage();

        Riga(vista, 1);
        QVERIFY(AggiungiNota->isVisible() && AggiungiNota->isEnabled());
        QVERIFY(!ModificaNota->isVisible() && !EliminaNota->isVisible());
        banco_.dialoghi->testi = {"prima nota\nsu due righe"};
        AggiungiNota->trigger();
        // Book 0 and canto 1 are the canto on show; verse 2 is row 1.
        const auto nota = vista.Note()->Cerca(Genere::Nota, {0, 1, 2});
        QVERIFY(nota);
        QCOMPARE(QString::fromStdString(nota->testo), QString("prima nota\nsu due righe"));
        // The verse's text is stored with the note as it was when written; the window compares it
        // with the current text, as finestraFiltroEApertura shows.
        QCOMPARE(QString::fromStdString(nota->testoVerso), List1->item(1)->text());
        QVERIFY(List1->item(1)->toolTip().startsWith("Nota: prima nota\nsu due righe"));
        QVERIFY(List1->item(1)->icon().pixmap(List1->iconSize()).toImage() != senza);
        QVERIFY(ModificaNota->isVisible() && EliminaNota->isVisible() &&
                !AggiungiNota->isVisible());

        // Changing it starts from its text; cancelling changes nothing.
        banco_.dialoghi->testi = {"nota cambiata"};
        // The recorded request ends with "|" and the old text, so the prompt opened already filled
        // with the note.
        ModificaNota->trigger();
        QVERIFY(banco_.dialoghi->richieste.last().endsWith("|prima nota\nsu due righe"));
        // The only scripted text is used up, so this prompt is the cancelled one; the note must
        // still hold the first change.
        ModificaNota->trigger();
        QCOMPARE(QString::fromStdString(vista.Note()->Cerca(Genere::Nota, {0, 1, 2})->testo),
                 QString("nota cambiata"));

        Riga(vista, 4);
        // A checkable action: it turns checked once the current verse has its bookmark.
        Segnalibro->trigger();
        QVERIFY(Segnalibro->isChecked());
        QVERIFY(vista.Note()->Cerca(Genere::Segnalibro, {0, 1, 5}));
        QVERIFY(List1->item(4)->toolTip().startsWith("Segnalibro"));
        Riga(vista, 7);
        banco_.dialoghi->testi = {"nota e segnalibro"};
        AggiungiNota->trigger();
        // Row 7 takes a note and a bookmark; its tooltip lists the note first, then "Segnalibro"
        // on the next line.
        Segnalibro->trigger();
        // The marks stay after the canto is left and loaded again.
        Canti->setCurrentIndex(1);
        // Canto 2 may have its own mark on row 1; the check only asks that it is not canto 1's
        // note.
        QVERIFY(List1->item(1)->toolTip().isEmpty() ||
                !List1->item(1)->toolTip().startsWith("Nota"));
        // Going back loads canto 1's rows again, so the marks below must come from the store.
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
        // One answer per question, in order: the first removal is refused, the second agreed.
        banco_.dialoghi->risposte = {Risposta::No, Risposta::Si};
        EliminaNota->trigger();
        QVERIFY(vista.Note()->Cerca(Genere::Nota, {0, 1, 2}));
        EliminaNota->trigger();
        QVERIFY(!vista.Note()->Cerca(Genere::Nota, {0, 1, 2}));
        QVERIFY(!List1->item(1)->toolTip().startsWith("Nota"));
        // Removing the note brings back the unmarked icon exactly.
        QCOMPARE(List1->item(1)->icon().pixmap(List1->iconSize()).toImage(), senza);
    }

    void finestraFiltroEApertura()
    {
        {
            // The notes are written straight to the store inside a block, so this Apertura ends
            // before the view opens the store itself.
            Apertura a = ApriNote();
            QVERIFY(a.archivio);
            // The stored verse text differs from the verse now read, so the window adds "(il verso
            // è cambiato)" to this entry.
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
        // Ctrl+B reaches the list only when the reader's window is active and the list has focus.
        vista.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&vista));
        List1->setFocus();
        QTest::keyClick(List1, Qt::Key_B, Qt::ControlModifier);
        NoteSegnalibri* finestra = vista.FinestraNote();
        QVERIFY(finestra && finestra->isVisible());
        auto* Elenco = Controllo<QTreeWidget>(*finestra, "Elenco");
        auto* Filtro = Controllo<QLineEdit>(*finestra, "Filtro");
        QCOMPARE(finestra->windowTitle(), QString("Note e segnalibri"));
        // Entries run by book, canto and verse, so the Paradiso bookmark is third. Column 0 holds
        // the citation, 1 the kind, 2 the text.
        QCOMPARE(Elenco->topLevelItemCount(), 3);
        QCOMPARE(Elenco->topLevelItem(0)->text(0), QString("Inf. 1 3"));
        QVERIFY(Elenco->topLevelItem(0)->text(2).endsWith("(il verso \u00E8 cambiato)"));
        QCOMPARE(Elenco->topLevelItem(2)->text(1), QString("Segnalibro"));
        QVERIFY(QTest::qWaitForWindowExposed(finestra));
        orvanta::test::Salva(*finestra, "schermata_note_finestra.png");

        // The filter acts while typing: "seconda" appears only in the Purgatorio note.
        QTest::keyClicks(Filtro, "seconda");
        QCOMPARE(Visibili(Elenco), 1);
        Filtro->clear();
        // "par." leaves the one Paradiso entry, the bookmark at {2, 3, 5}, which Enter then opens.
        QTest::keyClicks(Filtro, "par.");
        QCOMPARE(Visibili(Elenco), 1);
        // Enter on the shown entry opens its verse in the reader.
        Elenco->setFocus();
        QTest::keyClick(Elenco, Qt::Key_Return);
        // Book index 2, canto "3", and row 4 for verse 5.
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
        // The number of verses in Purgatorio V is also the number of its last verse. That verse's
        // own text is stored with the bookmark, so the entry is not marked as changed.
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
        // Before opening, the row at the last verse's index lies outside the visible part of the
        // list, so the check after opening proves it was scrolled into view.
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
            // The single click comes first; mouseDClick sends the double-click press alone.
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
        // Activation passes through the window system and may come late, so it is polled.
        QTRY_VERIFY(vista.isActiveWindow());
    }

    // A note is shown as it was typed, markup and all, in the verse's tooltip (over the
    // rhyme lines, each still on its line) and in the window's; a long note is cut down to
    // lines of at most 60 characters, 15 at most, the last ending with "…".
    void notaComeTestoSemplice()
    {
        // Markup and an ampersand, which must reach the screen as typed.
        const QString marcata = QStringLiteral("<b>grassetto</b> & <a href='x'>link</a>");
        QStringList parole;
        // The words "parola0" … "parola399" and their spaces make 3889 characters, far beyond 15
        // lines of 60 characters (900), so the cut is certain.
        for (int i = 0; i < 400; ++i)
            parole.append(QStringLiteral("parola%1").arg(i));
        const QString lunga = parole.join(QLatin1Char(' '));
        const auto versi = LeggiCanto(CartellaTemp() + "orvanta.plq", IndiceGlobale(0, 1)).value();
        {
            Apertura a = ApriNote();
            QVERIFY(a.archivio);
            // Vectors start at 0: versi[1] is verse 2 and versi[3] is verse 4, each stored with
            // its current text.
            a.archivio->ScriviNota({0, 1, 2}, versi[1], marcata.toStdString());
            a.archivio->ScriviNota({0, 1, 4}, versi[3], lunga.toStdString());
        }
        Orvanta vista(banco_.stato);
        auto* List1 = Controllo<QListWidget>(vista, "List1");
        vista.resize(vista.sizeHint());
        vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vista));
        for (const auto& [riga, nome] : {std::pair{1, "schermata_nota_marcata.png"},
                                         std::pair{3, "schermata_nota_lunga.png"}}) {
            orvanta::test::SalvaConSuggerimento(vista, List1->viewport(),
                                                List1->visualItemRect(List1->item(riga)).center(),
                                                List1->item(riga)->toolTip(), nome);
            // A tooltip hidden goes only after a while: the next would go with it.
            if (!orvanta::test::Cartella().isEmpty())
                QTest::qWait(500);
        }
        const QString suggerimento = List1->item(1)->toolTip();
        // The tooltip carries no markup of its own, so its text is shown as written.
        QVERIFY(!orvanta::test::HaMarcatura(suggerimento));
        const QString mostrato = orvanta::test::TestoMostrato(suggerimento);
        QVERIFY2(mostrato.startsWith("Nota: " + marcata + "\n\n"), qPrintable(mostrato));
        // Verse 2 rhymes with 4 and 6, a line each.
        QVERIFY2(mostrato.contains("\nverso 4: " + List1->item(3)->text() +
                                   "\nverso 6: " + List1->item(5)->text()),
                 qPrintable(mostrato));

        // The part before the first blank line is the note; the rhyme lines follow it.
        const QStringList righe = orvanta::test::TestoMostrato(List1->item(3)->toolTip())
                                      .section(QStringLiteral("\n\n"), 0, 0)
                                      .split(QLatin1Char('\n'));
        QCOMPARE(righe.size(), 15);
        for (const QString& riga : righe)
            QVERIFY2(riga.size() <= 60, qPrintable(riga));
        QVERIFY(righe.last().endsWith(QChar(0x2026)));
        // With the lines joined by spaces and the final "…" dropped, the result must begin "Nota:
        // " plus the note, so the cut breaks only between words and loses nothing before the cut.
        QVERIFY(("Nota: " + lunga).startsWith(righe.join(QLatin1Char(' ')).chopped(1)));

        Controllo<QAction>(vista, "MostraNote")->trigger();
        auto* Elenco = Controllo<QTreeWidget>(*vista.FinestraNote(), "Elenco");
        QCOMPARE(Elenco->topLevelItemCount(), 2);
        // Column 2 holds the note's text unchanged; its tooltip is shown as plain text too.
        QCOMPARE(Elenco->topLevelItem(0)->text(2), marcata);
        const QString nellaFinestra = Elenco->topLevelItem(0)->toolTip(2);
        QVERIFY(!orvanta::test::HaMarcatura(nellaFinestra));
        QCOMPARE(orvanta::test::TestoMostrato(nellaFinestra), marcata);
        // The long note is cut in the window's tooltip as in the verse's: 15 lines.
        QCOMPARE(orvanta::test::TestoMostrato(Elenco->topLevelItem(1)->toolTip(2))
                     .split(QLatin1Char('\n'))
                     .size(),
                 15);
    }

    // The window's filter takes a citation as "Vai a:" reads it, keeping the entries of its
    // canto or verse, and any other text as words of the entries.
    void filtroPerCitazione_data()
    {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QStringList>("riferimenti");
        // A canto citation keeps both entries of Inferno I, in any of these spellings.
        const QStringList primo{"Inf. 1 3", "Inf. 1 10"};
        QTest::newRow("Inf. I") << "Inf. I" << primo;
        QTest::newRow("Inf 1") << "Inf 1" << primo;
        QTest::newRow("inferno i") << "inferno i" << primo;
        QTest::newRow("Inferno 1 10") << "Inferno 1 10" << QStringList{"Inf. 1 10"};
        QTest::newRow("Inf. I 3") << "Inf. I 3" << QStringList{"Inf. 1 3"};
        QTest::newRow("Purg. II") << "Purg. II" << QStringList{"Purg. 2 4"};
        QTest::newRow("Pd 3.5") << "Pd 3.5" << QStringList{"Par. 3 5"};
        // A verse citation keeps only that verse: Inf. 1 4 has no entry, and the entries at verses
        // 3 and 10 do not match.
        QTest::newRow("Inf. 1 4") << "Inf. 1 4" << QStringList{};
        // Plain words match the note texts; the bookmarks, stored with empty text, match neither
        // word.
        QTest::newRow("parola") << "seconda" << QStringList{"Purg. 2 4"};
        QTest::newRow("parola in due") << "nota" << QStringList{"Inf. 1 3", "Purg. 2 4"};
        // An empty filter keeps all four, in book, canto and verse order.
        QTest::newRow("vuoto") << ""
                               << QStringList{"Inf. 1 3", "Inf. 1 10", "Purg. 2 4", "Par. 3 5"};
    }
    void filtroPerCitazione()
    {
        QFETCH(QString, filtro);
        QFETCH(QStringList, riferimenti);
        {
            Apertura a = ApriNote();
            QVERIFY(a.archivio);
            a.archivio->ScriviNota({0, 1, 3}, "", "nota del primo canto");
            a.archivio->AggiungiSegnalibro({0, 1, 10}, "");
            a.archivio->ScriviNota({1, 2, 4}, "", "seconda nota");
            a.archivio->AggiungiSegnalibro({2, 3, 5}, "");
        }
        // The reader is never shown; the window can be opened and filtered from the action alone.
        Orvanta vista(banco_.stato);
        Controllo<QAction>(vista, "MostraNote")->trigger();
        NoteSegnalibri* finestra = vista.FinestraNote();
        auto* Elenco = Controllo<QTreeWidget>(*finestra, "Elenco");
        QTest::keyClicks(Controllo<QLineEdit>(*finestra, "Filtro"), filtro);
        QStringList visti;
        for (int i = 0; i < Elenco->topLevelItemCount(); ++i)
            if (!Elenco->topLevelItem(i)->isHidden())
                visti.append(Elenco->topLevelItem(i)->text(0));
        // Compared as a list, so both the entries kept and their order count.
        QCOMPARE(visti, riferimenti);
    }

    // Delete, or "Elimina…" of the context menu, removes the current entry once the user
    // agrees: from the store, the window and the reader's marks.
    void eliminaDallaFinestra_data()
    {
        QTest::addColumn<bool>("tasto");
        QTest::addRow("Canc") << true;
        QTest::addRow("menu") << false;
    }
    void eliminaDallaFinestra()
    {
        QFETCH(bool, tasto);
        {
            Apertura a = ApriNote();
            QVERIFY(a.archivio);
            a.archivio->ScriviNota({0, 1, 3}, "", "nota del primo canto");
            a.archivio->AggiungiSegnalibro({0, 1, 5}, "");
        }
        Orvanta vista(banco_.stato);
        auto* List1 = Controllo<QListWidget>(vista, "List1");
        vista.resize(vista.sizeHint());
        vista.show();
        Controllo<QAction>(vista, "MostraNote")->trigger();
        NoteSegnalibri* finestra = vista.FinestraNote();
        QVERIFY(QTest::qWaitForWindowExposed(finestra));
        finestra->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(finestra));
        auto* Elenco = Controllo<QTreeWidget>(*finestra, "Elenco");
        // The two data rows differ only in how the removal is asked; every check after it is the
        // same.
        const auto elimina = [&] {
            if (tasto) {
                Elenco->setFocus();
                QTest::keyClick(Elenco, Qt::Key_Delete);
            } else {
                Controllo<QAction>(*finestra, "Elimina")->trigger();
            }
        };
        // Entry 1 is the bookmark at Inf. 1 5, listed after the note at verse 3.
        Elenco->setCurrentItem(Elenco->topLevelItem(1));
        banco_.dialoghi->risposte = {Risposta::No};
        elimina();
        // Refused: a single question asked, with the store and the window unchanged.
        QCOMPARE(banco_.dialoghi->messaggi.size(), 1);
        QCOMPARE(banco_.dialoghi->messaggi.last().testo,
                 QString("Eliminare il segnalibro al verso Inf. 1 5?"));
        QCOMPARE(banco_.dialoghi->messaggi.last().pulsanti, Pulsanti::SiNo);
        QVERIFY(vista.Note()->Cerca(Genere::Segnalibro, {0, 1, 5}));
        QCOMPARE(Elenco->topLevelItemCount(), 2);

        banco_.dialoghi->risposte = {Risposta::Si};
        elimina();
        QVERIFY(!vista.Note()->Cerca(Genere::Segnalibro, {0, 1, 5}));
        QCOMPARE(Elenco->topLevelItemCount(), 1);
        // Row 4 is verse 5; its tooltip loses the bookmark once the store does.
        QVERIFY(!List1->item(4)->toolTip().startsWith("Segnalibro"));

        Elenco->setCurrentItem(Elenco->topLevelItem(0));
        banco_.dialoghi->risposte = {Risposta::Si};
        elimina();
        QCOMPARE(banco_.dialoghi->messaggi.last().testo,
                 QString("Eliminare la nota al verso Inf. 1 3?"));
        QVERIFY(!vista.Note()->Cerca(Genere::Nota, {0, 1, 3}));
        QCOMPARE(Elenco->topLevelItemCount(), 0);
        // Three removals asked three questions, one each.
        QCOMPARE(banco_.dialoghi->messaggi.size(), 3);
    }

    // The window stays above the reader: opening a verse moves it off the verse's row, or
    // closes it when the reader has chosen so (a choice remembered).
    void nonNascondeIlVerso()
    {
        // versi[19] is verse 20, row 19 of Inferno II.
        const auto versi = LeggiCanto(CartellaTemp() + "orvanta.plq", IndiceGlobale(0, 2)).value();
        {
            Apertura a = ApriNote();
            QVERIFY(a.archivio);
            a.archivio->ScriviNota({0, 2, 20}, versi[19], "nota");
        }
        Orvanta vista(banco_.stato);
        auto* List1 = Controllo<QListWidget>(vista, "List1");
        vista.resize(vista.sizeHint());
        // The reader at the screen's corner, so the window moved over its list still fits on the
        // screen.
        vista.move(0, 0);
        vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vista));
        Controllo<QAction>(vista, "MostraNote")->trigger();
        NoteSegnalibri* finestra = vista.FinestraNote();
        QVERIFY(QTest::qWaitForWindowExposed(finestra));
        // Right over the top of the list, where the verse opened will be.
        finestra->move(List1->viewport()->mapToGlobal(QPoint(0, 0)));
        auto* Elenco = Controllo<QTreeWidget>(*finestra, "Elenco");
        auto* ChiudiAllApertura = Controllo<QCheckBox>(*finestra, "ChiudiAllApertura");
        QVERIFY(!ChiudiAllApertura->isChecked());
        Elenco->setCurrentItem(Elenco->topLevelItem(0));
        Elenco->setFocus();
        QTest::keyClick(Elenco, Qt::Key_Return);
        QCOMPARE(List1->currentRow(), 19);
        const QRect riga = List1->visualItemRect(List1->currentItem());
        const QRect rigaSulloSchermo(List1->viewport()->mapToGlobal(riga.topLeft()), riga.size());
        QVERIFY(finestra->isVisible());
        // The window's frame and the opened verse's row are compared in screen coordinates.
        QVERIFY(!finestra->frameGeometry().intersects(rigaSulloSchermo));
        QVERIFY(finestra->screen()->availableGeometry().contains(finestra->frameGeometry()));

        ChiudiAllApertura->setChecked(true);
        QTest::keyClick(Elenco, Qt::Key_Return);
        // Closing is polled, since the window may go only after the event loop runs.
        QTRY_VERIFY(vista.FinestraNote() == nullptr);
        // The preferences are read again from storage, so the check shows the choice was saved,
        // not only held in memory.
        RicaricaPreferenze();
        QVERIFY(PreferenzeCorrenti().VeroFalso("note.chiudi_all_apertura", false));
        Controllo<QAction>(vista, "MostraNote")->trigger();
        QVERIFY(Controllo<QCheckBox>(*vista.FinestraNote(), "ChiudiAllApertura")->isChecked());
    }

    // A note of blanks is refused with its reason, as the companion refuses it.
    void notaVuotaSpiegata()
    {
        Orvanta vista(banco_.stato);
        Riga(vista, 1);
        // Spaces, a newline and a tab: blanks only.
        banco_.dialoghi->testi = {" \n\t "};
        Controllo<QAction>(vista, "AggiungiNota")->trigger();
        QCOMPARE(banco_.dialoghi->messaggi.size(), 1);
        QVERIFY(banco_.dialoghi->messaggi.first().testo.contains("vuota o fatta solo di spazi"));
        // The refused note leaves the store without notes.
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
        // Row 1 (verse 2) carries the note and row 0 none, so their icons must differ for the
        // later icon checks to mean anything.
        QVERIFY(segnato != List1->item(0)->icon().pixmap(List1->iconSize()).toImage());
        const std::string percorso = PercorsoNote();
        // The store's bytes as written, put back later to make it readable again.
        const std::string buono = orvanta::test::LeggiFile(percorso);

        // Bytes of the same length as the good file, so only their content changes.
        Sovrascrivi(percorso, std::string(buono.size(), '\xA5'));
        Riga(vista, 3);
        // After the row change, a single message naming the file and saying changes are suspended;
        // the add action is off.
        QCOMPARE(banco_.dialoghi->messaggi.size(), 1);
        QVERIFY(banco_.dialoghi->messaggi.first().testo.contains(QString::fromStdString(percorso)));
        QVERIFY(banco_.dialoghi->messaggi.first().testo.contains("modifiche sono sospese"));
        QVERIFY(!AggiungiNota->isEnabled());
        // The marks already shown stay as they were.
        QCOMPARE(List1->item(1)->icon().pixmap(List1->iconSize()).toImage(), segnato);
        Canti->setCurrentIndex(1);
        Canti->setCurrentIndex(0);
        Controllo<QAction>(vista, "MostraNote")->trigger();
        // Reloading the canto and opening the window bring no second message.
        QCOMPARE(banco_.dialoghi->messaggi.size(), 1);
        QVERIFY(!AggiungiNota->isEnabled());

        // With the good bytes back, a reload and a row change turn the add action on again, the
        // mark intact and no new message.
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
        // The folder may not exist yet in a fresh bench, so it is made before writing.
        std::filesystem::create_directories(std::filesystem::path(percorso).parent_path());
        // Text that is not a database at all, in place of the store.
        orvanta::test::ScriviFile(percorso, "non sono note");
        // The answer is set before the view is built, since the question comes while it opens the
        // store.
        banco_.dialoghi->risposte = {sposta ? Risposta::Si : Risposta::No};
        Orvanta vista(banco_.stato);
        // One message, which asks.
        QCOMPARE(banco_.dialoghi->messaggi.size(), 1);
        QVERIFY(banco_.dialoghi->messaggi.first().testo.contains("danneggiato"));
        // The message names the file the damaged store would be moved to.
        QVERIFY(
            banco_.dialoghi->messaggi.first().testo.contains("come note.sqlite.danneggiato-20"));
        QCOMPARE(banco_.dialoghi->messaggi.first().pulsanti, Pulsanti::SiNo);
        // Only when moved is a fresh store opened: the notes and actions are on with it and off
        // without it, while the poem's text loads in both cases.
        QCOMPARE(vista.Note() != nullptr, sposta);
        QCOMPARE(Controllo<QAction>(vista, "MostraNote")->isEnabled(), sposta);
        QCOMPARE(Controllo<QAction>(vista, "AggiungiNota")->isEnabled(), sposta);
        QCOMPARE(Controllo<QListWidget>(vista, "List1")->count() > 0, true);
        // Files beside the store whose names start like the moved-aside copy: one when moved, none
        // when left.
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

// QTEST_MAIN builds the application and runs every private slot; the .moc include is needed
// because this Q_OBJECT class lives in the .cpp.
QTEST_MAIN(TestNoteLettore)
#include "test_note_lettore.moc"
