// The canto reader, off screen, with its dialogs answered by a script.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include "core/sistema/cartella_temp.h"
#include "core/sistema/impostazioni.h"
#include "core/sistema/risorse.h"
#include "core/studio/ricerca_testo.h"
#include "core/studio/rime.h"
#include "core/studio/stato.h"
#include "core/testo/cantiche.h"
#include "core/testo/latin1.h"
#include "core/testo/testo_poema.h"
#include "support/gui/controlli.h"
#include "support/gui/viste_lettura.h"
#include "views/Orvanta.h"
#include "views/impaginazione.h"
#include "views/preferenze_viste.h"

#include <filesystem>
#include <fstream>

using namespace orvanta::core;
using namespace orvanta::views;
using orvanta::test::Controlli;
using orvanta::test::Controllo;
using orvanta::test::DialoghiFinti;
using orvanta::test::Occorrenze;
using orvanta::test::Selezionate;

// Tests for the reader view. Each test builds an Orvanta on the bench's shared application state,
// and a script answers its dialogs. Prepara and Libera run around every test, so no test sees
// another's poem file, preferences or dialog answers.
class TestOrvanta : public QObject {
    Q_OBJECT

private:
    // Holds the dialog script and the application state. It is declared before the two references
    // below so that it is constructed before they bind to its members.
    orvanta::test::BancoViste banco_;
    // Bound to the unique_ptr member itself rather than to the object it points at, so it keeps
    // following banco_.dialoghi if that pointer is replaced between tests.
    std::unique_ptr<DialoghiFinti>& dialoghi_ = banco_.dialoghi;
    StatoApplicazione& stato_ = banco_.stato;

    // The text of the current data row in place; false when it is the real one and absent.
    static bool PreparaTesto()
    {
        // QFETCH reads the current data row, so this helper may only be called from a test whose
        // _data function declares a QString column named "testo", such as the rows from
        // TestiDaProvare or opzioniDellaRicerca_data.
        QFETCH(QString, testo);
        // Returns false only when the requested text cannot be put in place, which the callers
        // turn into a skip rather than a failure.
        return orvanta::test::PreparaTesto(testo);
    }

    // Reads canto g from the same installed file the view loads, so expectations come from the
    // text on disk rather than hard-coded verses. Global numbering runs on through the books:
    // Inferno 1–34, Purgatorio 35–67, Paradiso 68–100, so Purgatorio 7 is 41.
    static std::vector<std::string> Canto(int g)
    {
        // value() takes the successful result, so a canto that cannot be read stops the test
        // instead of yielding an empty list.
        return LeggiCanto(CartellaTemp() + "orvanta.plq", g).value();
    }

    // The book is a 0-based combo index and the canto is 1-based, hence canto - 1. The book is set
    // first, so the canto index is chosen in the list of the book just selected.
    static void ApriCanto(Orvanta& vista, int libro, int canto)
    {
        Controllo<QComboBox>(vista, "Libro")->setCurrentIndex(libro);
        Controllo<QComboBox>(vista, "Canti")->setCurrentIndex(canto - 1);
    }

private slots:
    // Sets the default locale for the whole run, so that locale-dependent formatting in the view
    // matches the Italian expectations on any machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    // After Prepara no poem file is installed; testoMancante relies on this. Every other test
    // installs one through PreparaTesto or EstraiRisorsa before it builds the view.
    void init() { banco_.Prepara(); }
    void cleanup() { banco_.Libera(); }

    // Supplies the "testo" rows that PreparaTesto reads: the built-in text and the reference text.
    void apreInfernoCanto1_data() { orvanta::test::TestiDaProvare(); }
    void apreInfernoCanto1()
    {
        // Only the reference text can be absent. That case is skipped so that the built-in row
        // still runs.
        if (!PreparaTesto())
            QSKIP("the reference poem text (../shared/data/reference) is absent");
        Orvanta vista(stato_);
        auto* Libro = Controllo<QComboBox>(vista, "Libro");
        auto* Canti = Controllo<QComboBox>(vista, "Canti");
        auto* List1 = Controllo<QListWidget>(vista, "List1");
        const auto Navigator = Controlli<QPushButton, 4>(vista, "Navigator");
        const auto btnFind = Controlli<QPushButton, 2>(vista, "btnFind");
        auto* Option1 = Controllo<QRadioButton>(vista, "Option1");
        QCOMPARE(vista.windowTitle(), "Le cantiche");
        // Building the view is enough to record the reader as the current view in the shared
        // state.
        QCOMPARE(stato_.VistaCorrente, orvanta::core::Vista::Lettore);
        QVERIFY(dialoghi_->messaggi.isEmpty());
        QCOMPARE(Libro->count(), 3);
        QCOMPARE(Libro->itemText(1), "Purgatorio");
        QCOMPARE(Libro->currentText(), "Inferno");
        QCOMPARE(Canti->count(), 34);
        QCOMPARE(Canti->itemText(33), "34");
        QCOMPARE(Canti->itemData(33).toInt(), 34);
        const auto versi = Canto(1);
        // The list holds exactly the canto's verses from the file, in file order, one item per
        // verse.
        QCOMPARE(List1->count(), static_cast<int>(versi.size()));
        int caratteri = 0;
        for (int i = 0; i < List1->count(); ++i) {
            QCOMPARE(List1->item(i)->text(), QString::fromStdString(versi[i]));
            // Counts QString length, that is UTF-16 units after decoding, not bytes in the file,
            // so accented letters count once.
            caratteri += static_cast<int>(QString::fromStdString(versi[i]).size());
        }
        QCOMPARE(Controllo<QLabel>(vista, "Label1")->text(), QString::number(versi.size()));
        QCOMPARE(Controllo<QLabel>(vista, "Label2")->text(), "1");
        // Label3 shows the character count with a dot before a zero-padded group of three. 4321
        // gives "4.321", 4005 gives "4.005", and 950 gives "0.950".
        QCOMPARE(
            Controllo<QLabel>(vista, "Label3")->text(),
            QStringLiteral("%1.%2").arg(caratteri / 1000).arg(caratteri % 1000, 3, 10, QChar('0')));
        // On opening, the first verse is the only one selected.
        QCOMPARE(Selezionate(List1), QSet<int>{0});
        // The scroll bar runs from 0 to count - 1, one step per verse, so its value can stand
        // directly for a row.
        QCOMPARE(Controllo<QScrollBar>(vista, "HScroll1")->maximum(), List1->count() - 1);
        QCOMPARE(List1->font().pointSizeF(), 9.75);
        QCOMPARE(List1->selectionMode(), QAbstractItemView::ExtendedSelection);
        // At Inferno 1 there is no earlier cantica or canto, so the two backward navigators start
        // disabled.
        const bool abilitati[] = {false, false, true, true};
        const char* suggerimenti[] = {"Cantica precedente", "Canto precedente", "Canto successivo",
                                      "Cantica successiva"};
        const char* testi[] = {"<<", "<", ">", ">>"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(Navigator[i]->isEnabled(), abilitati[i]);
            QCOMPARE(Navigator[i]->toolTip(), suggerimenti[i]);
            QCOMPARE(Navigator[i]->text(), testi[i]);
        }
        QCOMPARE(btnFind[0]->text(), "&Cerca");
        QCOMPARE(btnFind[1]->text(), "&Successivo");
        // "&Successivo" stays off until a search has found something.
        QVERIFY(!btnFind[1]->isEnabled());
        QVERIFY(Option1->isChecked());
        QCOMPARE(Option1->text(), "C&anto");
        QCOMPARE(Controllo<QRadioButton>(vista, "Option2")->text(), "S&elezione");
        QCOMPARE(Controllo<QPushButton>(vista, "btnPrint")->text(), "C&opia negli appunti");
    }

    // The reader opens where it was left: the place read last, moved to the nearest one
    // there is when the remembered one lies beyond the poem (another text imported since,
    // a file edited by hand). A verse of 0 stands for the canto's last.
    void riapreAlPostoLasciato_data()
    {
        // The place is given as strings because preferences store text. This lets the rows feed
        // negative, out-of-range and non-numeric values straight into the preferences.
        QTest::addColumn<QString>("libro");
        QTest::addColumn<QString>("canto");
        QTest::addColumn<QString>("verso");
        // Expected values: book as a 0-based index, canto 1-based, and verse 1-based, where 0
        // means the canto's last verse.
        QTest::addColumn<int>("libroAtteso");
        QTest::addColumn<int>("cantoAtteso");
        QTest::addColumn<int>("versoAtteso");
        // clang-format off
        QTest::newRow("nessuno")          << ""   << ""    << ""     << 0 << 1  << 1;
        // A valid place is restored exactly: Purgatorio (index 1), canto 5, verse 40.
        QTest::newRow("Purgatorio V 40")  << "1"  << "5"   << "40"   << 1 << 5  << 40;
        QTest::newRow("ultimo verso")     << "2"  << "33"  << "145"  << 2 << 33 << 145;
        // Inferno has 34 canti, so canto 99 is brought down to 34 while the verse is kept.
        QTest::newRow("canto oltre")      << "0"  << "99"  << "10"   << 0 << 34 << 10;
        // Verse 9999 is past the end of Paradiso 3, so the reader opens on that canto's last
        // verse, marked here by 0.
        QTest::newRow("verso oltre")      << "2"  << "3"   << "9999" << 2 << 3  << 0;
        // Only three books exist, so book 7 becomes the last one, index 2.
        QTest::newRow("libro oltre")      << "7"  << "2"   << "3"    << 2 << 2  << 3;
        // Negative values are raised to the first book, canto and verse.
        QTest::newRow("negativi")         << "-1" << "-4"  << "-9"   << 0 << 1  << 1;
        // Values that do not read as integers, "1e3" included, fall back to the start, as if
        // nothing were stored.
        QTest::newRow("non numeri")       << "x"  << "V"   << "1e3"  << 0 << 1  << 1;
        // clang-format on
    }
    void riapreAlPostoLasciato()
    {
        QFETCH(QString, libro);
        QFETCH(QString, canto);
        QFETCH(QString, verso);
        QFETCH(int, libroAtteso);
        QFETCH(int, cantoAtteso);
        QFETCH(int, versoAtteso);
        // Always uses the built-in text, so the clamped counts, such as Inferno's 34 canti, are
        // known.
        QVERIFY(orvanta::test::PreparaTesto("incorporato"));
        Preferenze& preferenze = PreferenzeCorrenti();
        const std::pair<const char*, QString> voci[] = {
            {"posto.libro", libro}, {"posto.canto", canto}, {"posto.verso", verso}};
        // An empty value leaves its key unset instead of storing an empty string, so the "nessuno"
        // row tests absent keys.
        for (const auto& [chiave, valore] : voci)
            if (!valore.isEmpty())
                preferenze.Imposta(chiave, valore.toStdString());
        Orvanta vista(stato_);
        auto* List1 = Controllo<QListWidget>(vista, "List1");
        QCOMPARE(Controllo<QComboBox>(vista, "Libro")->currentIndex(), libroAtteso);
        QCOMPARE(Controllo<QComboBox>(vista, "Canti")->currentText(), QString::number(cantoAtteso));
        // Converts the expected verse to a list row. Verse 0 means the last row, count - 1;
        // "Purgatorio V 40" gives row 39.
        const int riga = (versoAtteso == 0 ? List1->count() : versoAtteso) - 1;
        QCOMPARE(List1->currentRow(), riga);
        QCOMPARE(Selezionate(List1), QSet<int>{riga});
        QCOMPARE(Controllo<QLabel>(vista, "Label2")->text(), QString::number(riga + 1));
        // What it opened at is what it remembers now.
        QCOMPARE(preferenze.Intero("posto.libro", -1, -1, 9), libroAtteso);
        QCOMPARE(preferenze.Intero("posto.canto", -1, -1, 99), cantoAtteso);
        QCOMPARE(preferenze.Intero("posto.verso", -1, -1, 999), riga + 1);
    }

    // The verse read last, whichever way the reader got there, is where the next reader
    // opens, shown in the list.
    void ilPostoLettoEQuelloDellaVoltaDopo()
    {
        QVERIFY(orvanta::test::PreparaTesto("incorporato"));
        {
            // The first view sets the place and is destroyed at the end of this block. The second
            // view must pick the place up from what the first left behind.
            Orvanta vista(stato_);
            ApriCanto(vista, 1, 7);
            Controllo<QListWidget>(vista, "List1")->setCurrentRow(99);
        }
        Orvanta vista(stato_);
        // The view is shown and exposed so that viewport geometry is real when the visibility of
        // verse 100 is checked.
        vista.resize(DimensioneVista());
        vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vista));
        auto* List1 = Controllo<QListWidget>(vista, "List1");
        QCOMPARE(Controllo<QComboBox>(vista, "Libro")->currentIndex(), 1);
        QCOMPARE(Controllo<QComboBox>(vista, "Canti")->currentText(), "7");
        QCOMPARE(List1->currentRow(), 99);
        // Verse 100 (row 99) must lie fully inside the visible viewport, not only be current.
        QVERIFY(List1->viewport()->rect().contains(List1->visualItemRect(List1->item(99))));
        // The place is stored as soon as the reader moves. After ">>" from Purgatorio, the
        // preferences hold Paradiso 1 while this view is still open.
        Controllo<QPushButton>(vista, "Navigator3")->click();
        QCOMPARE(PreferenzeCorrenti().Intero("posto.libro", -1, -1, 9), 2);
        QCOMPARE(PreferenzeCorrenti().Intero("posto.canto", -1, -1, 99), 1);
    }

    // Each row lists the enabled state of "<<", "<", ">", ">>". "<<" is off only in the first book
    // and ">>" only in the last. "<" is off at canto 1 and ">" at the book's last canto, in every
    // book.
    void navigatoriAiCapiDeiLibri_data()
    {
        QTest::addColumn<int>("libro");
        QTest::addColumn<int>("canto");
        QTest::addColumn<QList<bool>>("abilitati");
        QTest::newRow("Inferno 1") << 0 << 1 << QList<bool>{false, false, true, true};
        QTest::newRow("Inferno 34") << 0 << 34 << QList<bool>{false, true, false, true};
        QTest::newRow("Purgatorio 1") << 1 << 1 << QList<bool>{true, false, true, true};
        QTest::newRow("Purgatorio 33") << 1 << 33 << QList<bool>{true, true, false, true};
        QTest::newRow("Paradiso 1") << 2 << 1 << QList<bool>{true, false, true, false};
        QTest::newRow("Paradiso 33") << 2 << 33 << QList<bool>{true, true, false, false};
    }
    void navigatoriAiCapiDeiLibri()
    {
        QFETCH(int, libro);
        QFETCH(int, canto);
        QFETCH(QList<bool>, abilitati);
        // Installs the built-in poem as orvanta.plq. QVERIFY makes a failed extraction fail the
        // test rather than show the missing-file message.
        QVERIFY(EstraiRisorsa("orvanta.plq", RisorsaPoema));
        Orvanta vista(stato_);
        ApriCanto(vista, libro, canto);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(Controllo<QPushButton>(vista, "Navigator", i)->isEnabled(), abilitati[i]);
    }

    void navigatoriCambianoCanto_data()
    {
        QTest::addColumn<int>("libro");
        QTest::addColumn<int>("canto");
        QTest::addColumn<int>("navigatore");
        QTest::addColumn<int>("libroAtteso");
        QTest::addColumn<int>("cantoAtteso");
        // Row fields: start book and canto, navigator index (0 "<<", 1 "<", 2 ">", 3 ">>"), then
        // the expected book and canto.
        QTest::newRow(">> da Inferno 12") << 0 << 12 << 3 << 1 << 1;
        // "<<" goes to canto 1 of the previous cantica, not to its last canto.
        QTest::newRow("<< da Paradiso 5") << 2 << 5 << 0 << 1 << 1;
        QTest::newRow("< da Purgatorio 2") << 1 << 2 << 1 << 1 << 1;
        QTest::newRow("> da Paradiso 32") << 2 << 32 << 2 << 2 << 33;
        // The disabled ">" at Inferno 34 is clicked anyway; the mouse click has no effect and the
        // place stays the same.
        QTest::newRow("> disabilitato a Inferno 34") << 0 << 34 << 2 << 0 << 34;
    }
    void navigatoriCambianoCanto()
    {
        QFETCH(int, libro);
        QFETCH(int, canto);
        QFETCH(int, navigatore);
        QFETCH(int, libroAtteso);
        QFETCH(int, cantoAtteso);
        QVERIFY(EstraiRisorsa("orvanta.plq", RisorsaPoema));
        Orvanta vista(stato_);
        auto* HScroll1 = Controllo<QScrollBar>(vista, "HScroll1");
        auto* Canti = Controllo<QComboBox>(vista, "Canti");
        auto* List1 = Controllo<QListWidget>(vista, "List1");
        ApriCanto(vista, libro, canto);
        // The scroll bar is moved off 0 first, so that its reset to 0 on a canto change can be
        // seen.
        HScroll1->setValue(7);
        QTest::mouseClick(Controllo<QPushButton>(vista, "Navigator", navigatore), Qt::LeftButton);
        QCOMPARE(Controllo<QComboBox>(vista, "Libro")->currentIndex(), libroAtteso);
        QCOMPARE(Canti->currentText(), QString::number(cantoAtteso));
        // Converts the expected place to the global index. Purgatorio 1 gives 35 and Paradiso 33
        // gives 100; the combo's item data must carry this number.
        const int g = libroAtteso == 0   ? cantoAtteso
                      : libroAtteso == 1 ? cantoAtteso + 34
                                         : cantoAtteso + 67;
        QCOMPARE(Canti->currentData().toInt(), g);
        const auto versi = Canto(g);
        QCOMPARE(List1->count(), static_cast<int>(versi.size()));
        QCOMPARE(List1->item(0)->text(), QString::fromStdString(versi.front()));
        QCOMPARE(Controllo<QLabel>(vista, "Label1")->text(), QString::number(versi.size()));
        QCOMPARE(HScroll1->maximum(), static_cast<int>(versi.size()) - 1);
        // The reset is only checked when the canto really changed; the disabled-button row leaves
        // everything as it was.
        if (libroAtteso != libro || cantoAtteso != canto) {
            QCOMPARE(HScroll1->value(), 0);
            QCOMPARE(Selezionate(List1), QSet<int>{0});
        }
    }

    // The jump from the random tercet window, a search hit or a note: book, canto and verse,
    // scrolled to the top and selected alone, whether the canto is loaded for it or was on
    // show with other verses selected.
    void mostraVerso()
    {
        // MostraVerso takes a 0-based book and a 1-based canto and verse. Purgatorio 7 is global
        // canto 41, and verse 40 is row 39.
        QVERIFY(EstraiRisorsa("orvanta.plq", RisorsaPoema));
        Orvanta vista(stato_);
        auto* List1 = Controllo<QListWidget>(vista, "List1");
        // The view is shown at its hint size, because scrolling a row to the top needs a real
        // viewport.
        vista.resize(vista.sizeHint());
        vista.show();
        vista.MostraVerso(1, 7, 40);
        QCOMPARE(Controllo<QComboBox>(vista, "Libro")->currentText(), "Purgatorio");
        QCOMPARE(Controllo<QComboBox>(vista, "Canti")->currentText(), "7");
        QCOMPARE(List1->item(0)->text(), QString::fromStdString(Canto(41).front()));
        QCOMPARE(List1->currentRow(), 39);
        QCOMPARE(Selezionate(List1), QSet<int>{39});
        // The row at the viewport's top-left corner is the target, which shows the list was
        // scrolled so the verse is at the top.
        QCOMPARE(List1->indexAt(QPoint(1, 1)).row(), 39);
        QCOMPARE(Controllo<QLabel>(vista, "Label2")->text(), "40");
        // An extra selection is added before the second jump, to check that the jump leaves its
        // verse selected alone.
        List1->item(10)->setSelected(true);
        vista.MostraVerso(1, 7, 2); // the same canto: nothing reloads
        // The first item is unchanged, which shows the canto was not reloaded for a jump inside
        // it.
        QCOMPARE(List1->item(0)->text(), QString::fromStdString(Canto(41).front()));
        QCOMPARE(List1->currentRow(), 1);
        QCOMPARE(Selezionate(List1), QSet<int>{1});
    }

    // The scroll bar moves the current verse; other selected verses stay selected.
    void barraSpostaIlVersoCorrente()
    {
        QVERIFY(EstraiRisorsa("orvanta.plq", RisorsaPoema));
        Orvanta vista(stato_);
        auto* HScroll1 = Controllo<QScrollBar>(vista, "HScroll1");
        auto* List1 = Controllo<QListWidget>(vista, "List1");
        // Moving the bar makes its value the current row and selected: 5 gives {5}.
        HScroll1->setValue(5);
        QCOMPARE(Selezionate(List1), QSet<int>{5});
        List1->item(2)->setSelected(true);
        // With row 2 added, moving to 9 drops the old current row but keeps 2: {2, 5} becomes {2,
        // 9}.
        HScroll1->setValue(9);
        QCOMPARE(Selezionate(List1), (QSet<int>{2, 9}));
        QCOMPARE(List1->currentRow(), 9);
        // Label2 shows the 1-based verse number, so row 9 shows "10".
        QCOMPARE(Controllo<QLabel>(vista, "Label2")->text(), "10");
    }

    void cercaNelPrimoVerso_data() { orvanta::test::TestiDaProvare(); }
    void cercaNelPrimoVerso()
    {
        if (!PreparaTesto())
            QSKIP("the reference poem text (../shared/data/reference) is absent");
        Orvanta vista(stato_);
        auto* List1 = Controllo<QListWidget>(vista, "List1");
        const auto btnFind = Controlli<QPushButton, 2>(vista, "btnFind");
        // The first word of verse 1: surrounding spaces trimmed, then everything up to the first
        // space.
        const QString primo = List1->item(0)->text().trimmed().section(' ', 0, 0);
        // Typed in lower case: the search ignores case, and the stored search text is upper case.
        dialoghi_->testi = {primo.toLower()};
        QTest::mouseClick(btnFind[0], Qt::LeftButton);
        // Each input dialog is recorded as "title|prompt". Exactly one prompt must have been
        // shown.
        QCOMPARE(dialoghi_->richieste,
                 QList<QString>{"Ostrana Orvanta|Inserisci la parola o frase da ricercare:"});
        QCOMPARE(QString::fromStdString(stato_.TestoCercato), primo.toUpper());
        QCOMPARE(List1->currentRow(), 0);
        QCOMPARE(Selezionate(List1), QSet<int>{0});
        QVERIFY(btnFind[1]->isEnabled());
        QVERIFY(dialoghi_->messaggi.isEmpty());
    }

    // Every hit of a word that some verse holds twice, hit after hit: the same verse twice,
    // all hits selected together, and "&Successivo" off after the last, silently.
    void cercaESuccessivo_data() { orvanta::test::TestiDaProvare(); }
    void cercaESuccessivo()
    {
        if (!PreparaTesto())
            QSKIP("the reference poem text (../shared/data/reference) is absent");
        // Finds the first canto with a verse holding a word of at least four letters, starting
        // lower case, twice (compared in upper case). The break leaves the word loop, the check
        // below leaves the verse loop, and the outer loop stops once parola is set.
        int g = 0;
        std::string parola;
        for (int c = 1; c <= 100 && parola.empty(); ++c)
            for (const std::string& verso : Canto(c)) {
                const QStringList parole =
                    QString::fromStdString(verso).split(' ', Qt::SkipEmptyParts);
                for (const QString& p : parole)
                    if (p.size() >= 4 && p.front().isLower() &&
                        Occorrenze(verso, Maiuscole(p.toStdString())) == 2) {
                        g = c;
                        parola = p.toStdString();
                        break;
                    }
                if (!parola.empty())
                    break;
            }
        // g stays 0 only if no canto has such a word, and then the test fails here.
        QVERIFY(g > 0);
        // Each row appears once per occurrence. Counts 0, 2, 1 in rows 0–2 give {1, 1, 2}, so a
        // verse with two hits is expected twice in a row.
        std::vector<int> attese;
        const auto versi = Canto(g);
        for (std::size_t i = 0; i < versi.size(); ++i)
            attese.insert(attese.end(), Occorrenze(versi[i], Maiuscole(parola)),
                          static_cast<int>(i));
        Orvanta vista(stato_);
        auto* List1 = Controllo<QListWidget>(vista, "List1");
        const auto btnFind = Controlli<QPushButton, 2>(vista, "btnFind");
        // Turns global canto g back into book index and canto in the book: 41 gives book 1, canto
        // 7; 70 gives book 2, canto 3.
        ApriCanto(vista, g > 67 ? 2 : g > 34 ? 1 : 0, g > 67 ? g - 67 : g > 34 ? g - 34 : g);
        // The last verse is selected beforehand, so the check below shows that a new search clears
        // earlier selections.
        List1->item(static_cast<int>(versi.size()) - 1)->setSelected(true);
        dialoghi_->testi = {QString::fromStdString(parola).toUpper()};
        QTest::mouseClick(btnFind[0], Qt::LeftButton);
        // "&Cerca" already moves to the first hit, so it is recorded before any "&Successivo".
        std::vector<int> trovate{List1->currentRow()};
        QCOMPARE(Selezionate(List1), QSet<int>{attese.front()});
        // The bound of one more than the expected hits ends the loop even if the button never
        // turns off. A click that turns the button off found nothing, so its row is not recorded.
        while (trovate.size() < attese.size() + 1 && btnFind[1]->isEnabled()) {
            QTest::mouseClick(btnFind[1], Qt::LeftButton);
            if (btnFind[1]->isEnabled())
                trovate.push_back(List1->currentRow());
        }
        QCOMPARE(trovate, attese);
        QVERIFY(!btnFind[1]->isEnabled());
        // Hits accumulate in the selection: after the last one, every hit row is selected
        // together.
        for (const int riga : attese)
            QVERIFY(List1->item(riga)->isSelected());
        QVERIFY(dialoghi_->messaggi.isEmpty());
    }

    // The last verse of the longest canto cannot scroll to the top, yet it is the one selected.
    void colpoTraGliUltimiVersi_data() { orvanta::test::TestiDaProvare(); }
    void colpoTraGliUltimiVersi()
    {
        if (!PreparaTesto())
            QSKIP("the reference poem text (../shared/data/reference) is absent");
        // Picks the canto with the most verses; with a tie, the strict comparison keeps the
        // earlier canto.
        int g = 1;
        for (int c = 2; c <= 100; ++c)
            g = Canto(c).size() > Canto(g).size() ? c : g;
        const auto versi = Canto(g);
        Orvanta vista(stato_);
        auto* List1 = Controllo<QListWidget>(vista, "List1");
        vista.resize(vista.sizeHint());
        vista.show();
        ApriCanto(vista, g > 67 ? 2 : g > 34 ? 1 : 0, g > 67 ? g - 67 : g > 34 ? g - 34 : g);
        // Searches for the whole last verse, so the hit is expected on the last row.
        dialoghi_->testi = {QString::fromStdString(versi.back())};
        QTest::mouseClick(Controllo<QPushButton>(vista, "btnFind", 0), Qt::LeftButton);
        const int ultima = static_cast<int>(versi.size()) - 1;
        QCOMPARE(List1->currentRow(), ultima);
        QCOMPARE(Selezionate(List1), QSet<int>{ultima});
        // The list is scrolled as far as it goes, yet the top row stays above the hit, because the
        // last verse cannot reach the top.
        QCOMPARE(List1->verticalScrollBar()->value(), List1->verticalScrollBar()->maximum());
        QVERIFY(List1->indexAt(QPoint(1, 1)).row() < ultima);
    }

    void nessunColpoNelCanto()
    {
        QVERIFY(EstraiRisorsa("orvanta.plq", RisorsaPoema));
        Orvanta vista(stato_);
        auto* List1 = Controllo<QListWidget>(vista, "List1");
        const auto btnFind = Controlli<QPushButton, 2>(vista, "btnFind");
        // The first scripted answer, a null QString, stands for a cancelled prompt. The second is
        // a word with an accented letter that is not in the canto.
        dialoghi_->testi = {QString(), QStringLiteral("zq\u00e8x")};
        List1->item(4)->setSelected(true);
        QTest::mouseClick(btnFind[0], Qt::LeftButton); // cancelled: nothing changes
        // A cancelled search changes nothing: the selection {0, 4} stays and no message appears.
        QCOMPARE(Selezionate(List1), (QSet<int>{0, 4}));
        QVERIFY(dialoghi_->messaggi.isEmpty());
        QTest::mouseClick(btnFind[0], Qt::LeftButton);
        QCOMPARE(dialoghi_->messaggi.size(), 1);
        const auto& m = dialoghi_->messaggi.front();
        // The message repeats the searched word in upper case, accented letter included.
        QCOMPARE(m.testo, QStringLiteral("ZQ\u00c8X non trovato nel canto!"));
        QCOMPARE(m.icona, Icona::Esclamazione);
        QCOMPARE(m.pulsanti, Pulsanti::Ok);
        QCOMPARE(m.titolo, "Ostrana Orvanta");
        QVERIFY(!btnFind[1]->isEnabled());
        // After a failed search only the first verse stays selected, and "&Successivo" is off.
        QCOMPARE(Selezionate(List1), QSet<int>{0});
    }

    // The clipboard text, byte for byte, in canto mode and in selection mode.
    void copiaNegliAppunti_data()
    {
        QTest::addColumn<bool>("selezione");
        QTest::addColumn<QList<int>>("versi");
        QTest::addColumn<QString>("riferimento");
        QTest::addColumn<QString>("messaggio");
        // Canto mode copies the whole canto. The reference names only the canto, in Roman numerals
        // (Inferno 26 is XXVI).
        QTest::newRow("canto") << false << QList<int>{} << ", Canto XXVI"
                               << "Canto copiato negli appunti";
        // The reference spans the first to the last selected verse, "Versi 4 - 10", even though
        // verses 5 to 9 are not selected and not copied.
        QTest::newRow("versi 4 e 10") << true << QList<int>{4, 10} << ", Canto XXVI, Versi 4 - 10"
                                      << "Versi selezionati copiati negli appunti";
        QTest::newRow("verso 7") << true << QList<int>{7} << ", Canto XXVI, Verso 7"
                                 << "Versi selezionati copiati negli appunti";
        // With nothing selected, the reference still ends with "Verso " and no number.
        QTest::newRow("nessun verso") << true << QList<int>{} << ", Canto XXVI, Verso "
                                      << "Versi selezionati copiati negli appunti";
    }
    void copiaNegliAppunti()
    {
        QFETCH(bool, selezione);
        QFETCH(QList<int>, versi);
        QFETCH(QString, riferimento);
        QFETCH(QString, messaggio);
        QVERIFY(EstraiRisorsa("orvanta.plq", RisorsaPoema));
        // Writes a settings file whose credit line contains © as UTF-8 bytes. The clipboard text
        // must end with that credit followed by the current year.
        std::filesystem::create_directories(
            std::filesystem::path(PercorsoImpostazioni()).parent_path());
        std::ofstream(PercorsoImpostazioni()) << "riga_crediti = \"Crediti di prova \xC2\xA9 \"\n";
        Orvanta vista(stato_);
        auto* List1 = Controllo<QListWidget>(vista, "List1");
        ApriCanto(vista, 0, 26);
        const auto canto = Canto(26);
        QString atteso;
        if (selezione) {
            Controllo<QRadioButton>(vista, "Option2")->setChecked(true);
            List1->clearSelection();
            // In selection mode only the selected verses are copied, in ascending row order, each
            // ending with CRLF.
            for (const int v : versi) {
                List1->item(v - 1)->setSelected(true);
                atteso += QString::fromStdString(canto[v - 1]) + "\r\n";
            }
        } else {
            for (const std::string& verso : canto)
                atteso += QString::fromStdString(verso) + "\r\n";
        }
        // Footer: two blank lines, "Ostrana Orvanta - Inferno" with the reference, two more CRLF
        // pairs, then the credit line and the year.
        atteso += "\r\n\r\nOstrana Orvanta - Inferno" + riferimento +
                  "\r\n\r\nCrediti di prova \u00a9 " + QString::number(QDate::currentDate().year());
        // Makes row 12 current without changing the selection, so the copy is driven by the
        // selection or the mode, not by the current row.
        List1->setCurrentRow(12, QItemSelectionModel::NoUpdate);
        QTest::mouseClick(Controllo<QPushButton>(vista, "btnPrint"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), atteso);
        QCOMPARE(dialoghi_->messaggi.size(), 1);
        QCOMPARE(dialoghi_->messaggi.front().testo, messaggio);
        QCOMPARE(dialoghi_->messaggi.front().icona, Icona::Informazione);
        QCOMPARE(dialoghi_->messaggi.front().titolo, "Ostrana Orvanta");
        // Copying a whole canto moves the current row back to 0; copying a selection leaves row 12
        // current.
        QCOMPARE(List1->currentRow(), selezione ? 12 : 0);
    }

    // "Ignora accenti" and "Parola intera" reach the search in the canto: its hits are those
    // of the search functions with the same options, and "&Successivo" keeps the options of
    // the first search whatever the boxes say meanwhile. Both boxes start off.
    void opzioniDellaRicerca_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("senzaAccenti");
        QTest::addColumn<bool>("parolaIntera");
        // Bit 1 of o turns on ignoring accents and bit 2 whole-word matching. 0 to 3 covers all
        // four combinations for each text; o = 3 turns on both.
        for (const char* testo : {"incorporato", "riferimento"})
            for (const int o : {0, 1, 2, 3})
                QTest::addRow("%s, opzioni %d", testo, o) << testo << bool(o & 1) << bool(o & 2);
    }
    void opzioniDellaRicerca()
    {
        QFETCH(bool, senzaAccenti);
        QFETCH(bool, parolaIntera);
        if (!PreparaTesto())
            QSKIP("the reference poem text (../shared/data/reference) is absent");
        // A word with an accent, searched without it, that the canto never has without it:
        // found only when accents are ignored.
        int g = 0;
        QString parola;
        // Looks for a word of three or more characters ending in à (0xE0). It is searched as its
        // upper-case stem plus a plain "A", and kept only if a plain search for that form finds
        // nothing in the canto.
        for (int c = 1; c <= 100 && parola.isEmpty(); ++c) {
            const auto versi = Canto(c);
            for (const std::string& verso : versi)
                for (const QString& p :
                     QString::fromStdString(verso).split(' ', Qt::SkipEmptyParts)) {
                    // A fresh state for each candidate, so no earlier trial search carries over.
                    StatoApplicazione prova;
                    const QString senza = p.chopped(1).toUpper() + "A";
                    if (parola.isEmpty() && p.size() >= 3 && p.back() == QChar(0xE0) &&
                        !CercaPrimoCanto(prova, versi, senza.toStdString())) {
                        g = c;
                        parola = senza;
                    }
                }
        }
        QVERIFY(g > 0);
        const auto versi = Canto(g);
        const OpzioniRicerca opzioni{senzaAccenti, parolaIntera};
        StatoApplicazione altro;
        std::vector<int> attese;
        // Computes the expected hits with the search functions, using the same options on a
        // separate state. CercaSuccessivoCanto carries on from where that state's last search
        // stopped.
        for (auto i = CercaPrimoCanto(altro, versi, parola.toStdString(), opzioni); i;
             i = CercaSuccessivoCanto(altro, versi))
            attese.push_back(*i);
        // The word exists in the canto only with its accent, so there are hits exactly when
        // accents are ignored.
        QCOMPARE(attese.empty(), !senzaAccenti);

        Orvanta vista(stato_);
        auto* IgnoraAccenti = Controllo<QCheckBox>(vista, "IgnoraAccenti");
        auto* ParolaIntera = Controllo<QCheckBox>(vista, "ParolaIntera");
        const auto btnFind = Controlli<QPushButton, 2>(vista, "btnFind");
        auto* List1 = Controllo<QListWidget>(vista, "List1");
        QCOMPARE(IgnoraAccenti->text(), "Ignora accenti");
        QCOMPARE(ParolaIntera->text(), "Parola intera");
        QVERIFY(!IgnoraAccenti->isChecked() && !ParolaIntera->isChecked());
        ApriCanto(vista, g > 67 ? 2 : g > 34 ? 1 : 0, g > 67 ? g - 67 : g > 34 ? g - 34 : g);
        IgnoraAccenti->setChecked(senzaAccenti);
        ParolaIntera->setChecked(parolaIntera);
        // The boxes are set before the search, and the word is typed in lower case.
        dialoghi_->testi = {parola.toLower()};
        QTest::mouseClick(btnFind[0], Qt::LeftButton);
        if (attese.empty()) {
            QCOMPARE(dialoghi_->messaggi.size(), 1);
            QCOMPARE(dialoghi_->messaggi.front().testo, parola + " non trovato nel canto!");
            return;
        }
        // The boxes are flipped after the first search. The following hits must still follow the
        // options in force when "&Cerca" ran.
        IgnoraAccenti->setChecked(!senzaAccenti);
        ParolaIntera->setChecked(!parolaIntera);
        std::vector<int> trovate{List1->currentRow()};
        // Bounded like cercaESuccessivo; a click that turns the button off is not recorded.
        while (btnFind[1]->isEnabled() && trovate.size() <= attese.size()) {
            QTest::mouseClick(btnFind[1], Qt::LeftButton);
            if (btnFind[1]->isEnabled())
                trovate.push_back(List1->currentRow());
        }
        QCOMPARE(trovate, attese);
        QVERIFY(dialoghi_->messaggi.isEmpty());
    }

    // "Vai a:": a citation opens its canto with its verse selected alone at the top (as far
    // as the list scrolls); one that does not read or names no verse of the text marks the
    // field and says why in its tooltip, with no dialog and nothing else changed.
    void vaiA_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("citazione");
        QTest::addColumn<int>("libro");
        QTest::addColumn<int>("canto");
        QTest::addColumn<int>("verso");
        QTest::addColumn<QString>("motivo");
        // A libro of -1 marks a citation that must be rejected. Its motivo is the start of the
        // tooltip expected on the field.
        for (const char* testo : {"incorporato", "riferimento"}) {
            // Accepted forms: abbreviations with or without a dot, Roman or Arabic canto numbers,
            // a dot before the verse, no verse (which means verse 1), and lower-case names such as
            // "if".
            QTest::addRow("%s, Inf. V 100", testo)
                << testo << "Inf. V 100" << 0 << 5 << 100 << QString();
            QTest::addRow("%s, Pd 33.145", testo)
                << testo << "Pd 33.145" << 2 << 33 << 145 << QString();
            QTest::addRow("%s, Purgatorio XXXIII", testo)
                << testo << "Purgatorio XXXIII" << 1 << 33 << 1 << QString();
            QTest::addRow("%s, if 1 2", testo) << testo << "if 1 2" << 0 << 1 << 2 << QString();
            QTest::addRow("%s, Inferno 35", testo)
                << testo << "Inferno 35" << -1 << 0 << 0
                << "L'Inferno ha 34 canti: il canto 35 non esiste";
            // A verse beyond the canto's length is rejected; the message gives the canto's verse
            // count.
            QTest::addRow("%s, Inf. V 200", testo)
                << testo << "Inf. V 200" << -1 << 0 << 0
                << "Il canto V dell'Inferno ha 142 versi: il verso 200 non esiste";
            QTest::addRow("%s, Inx 5", testo)
                << testo << "Inx 5" << -1 << 0 << 0 << "Cantica sconosciuta: \u00abInx\u00bb";
        }
    }
    void vaiA()
    {
        QFETCH(QString, citazione);
        QFETCH(int, libro);
        QFETCH(int, canto);
        QFETCH(int, verso);
        QFETCH(QString, motivo);
        if (!PreparaTesto())
            QSKIP("the reference poem text (../shared/data/reference) is absent");
        Orvanta vista(stato_);
        auto* List1 = Controllo<QListWidget>(vista, "List1");
        auto* VaiA = Controllo<QLineEdit>(vista, "VaiA");
        auto* ErroreVaiA = Controllo<QAction>(vista, "ErroreVaiA");
        auto* Libro = Controllo<QComboBox>(vista, "Libro");
        auto* Canti = Controllo<QComboBox>(vista, "Canti");
        vista.resize(vista.sizeHint());
        vista.show();
        // Starts from Purgatorio 2 with verse 4 added to the selection. The snapshot shows that a
        // rejected citation changes nothing.
        ApriCanto(vista, 1, 2);
        List1->item(3)->setSelected(true);
        const QSet<int> prima = Selezionate(List1);
        QCOMPARE(VaiA->placeholderText(), "Inf. 5 100");
        const QString suggerimento = VaiA->toolTip();
        // Typing and then pressing Return submits the citation.
        QTest::keyClicks(VaiA, citazione);
        QTest::keyClick(VaiA, Qt::Key_Return);
        QVERIFY(dialoghi_->messaggi.isEmpty());
        if (libro < 0) {
            QVERIFY(ErroreVaiA->isVisible());
            QVERIFY2(VaiA->toolTip().startsWith(motivo), qPrintable(VaiA->toolTip()));
            // The error action carries the same tooltip as the field, so the mark explains itself
            // when hovered.
            QCOMPARE(ErroreVaiA->toolTip(), VaiA->toolTip());
            // The whole rejected citation is selected, so typing replaces it.
            QCOMPARE(VaiA->selectedText(), citazione);
            QCOMPARE(Libro->currentText(), "Purgatorio");
            QCOMPARE(Canti->currentText(), "2");
            QCOMPARE(Selezionate(List1), prima);
            // Typing again takes the mark away.
            QTest::keyClick(VaiA, Qt::Key_Backspace);
            // Any edit hides the mark and restores the field's original hint tooltip.
            QVERIFY(!ErroreVaiA->isVisible());
            QCOMPARE(VaiA->toolTip(), suggerimento);
            return;
        }
        QVERIFY(!ErroreVaiA->isVisible());
        QCOMPARE(Libro->currentIndex(), libro);
        QCOMPARE(Canti->currentText(), QString::number(canto));
        // IndiceGlobale turns the book and canto into the global canto number used by Canto.
        const auto versi = Canto(orvanta::core::IndiceGlobale(libro, canto));
        QCOMPARE(List1->count(), static_cast<int>(versi.size()));
        QCOMPARE(List1->currentRow(), verso - 1);
        QCOMPARE(Selezionate(List1), QSet<int>{verso - 1});
        QCOMPARE(Controllo<QLabel>(vista, "Label2")->text(), QString::number(verso));
        const QScrollBar* barra = List1->verticalScrollBar();
        // The verse is scrolled to the top as far as the list allows. The last verse of Paradiso
        // 33 stops at the bar's maximum.
        QCOMPARE(barra->value(), std::min(verso - 1, barra->maximum()));
        // The same citation again, from a canto already on show: still the verse alone.
        List1->item(0)->setSelected(true);
        QTest::keyClick(VaiA, Qt::Key_Return);
        QCOMPARE(Selezionate(List1), QSet<int>{verso - 1});
    }

    // A citation stays in "Vai a:" only while the reader is on the verse it led to: a
    // navigator, the canto list or another verse clears it (and its mark).
    void vaiANonTieneUnaCitazioneVecchia_data()
    {
        QTest::addColumn<QString>("mossa");
        QTest::newRow("navigatore") << "navigatore";
        QTest::newRow("canto") << "canto";
        QTest::newRow("verso") << "verso";
        QTest::newRow("cursore") << "cursore";
    }
    void vaiANonTieneUnaCitazioneVecchia()
    {
        QFETCH(QString, mossa);
        QVERIFY(orvanta::test::PreparaTesto("incorporato"));
        Orvanta vista(stato_);
        auto* VaiA = Controllo<QLineEdit>(vista, "VaiA");
        auto* List1 = Controllo<QListWidget>(vista, "List1");
        vista.resize(vista.sizeHint());
        vista.show();
        QTest::keyClicks(VaiA, "Inf. V 100");
        QTest::keyClick(VaiA, Qt::Key_Return);
        QCOMPARE(List1->currentRow(), 99);
        QCOMPARE(VaiA->text(), "Inf. V 100");
        // Each row moves away from the cited verse in its own way: ">" to the next canto, the
        // first canto of the list, a MostraVerso jump, or the scroll bar.
        if (mossa == "navigatore")
            QTest::mouseClick(Controllo<QPushButton>(vista, "Navigator", 2), Qt::LeftButton);
        else if (mossa == "canto")
            Controllo<QComboBox>(vista, "Canti")->setCurrentIndex(0);
        else if (mossa == "verso")
            vista.MostraVerso(0, 5, 10);
        else
            Controllo<QScrollBar>(vista, "HScroll1")->setValue(3);
        // Any of these moves empties the field and hides its error mark.
        QVERIFY(VaiA->text().isEmpty());
        QVERIFY(!Controllo<QAction>(vista, "ErroreVaiA")->isVisible());
    }

    // A verse's tooltip names the verses of its rhyme group, by terza rima: 1 with 3, 2 with
    // 4 and 6, the last verse with the one two before it; each line a partner and its text.
    void suggerimentoDelleRime_data() { orvanta::test::TestiDaProvare(); }
    void suggerimentoDelleRime()
    {
        if (!PreparaTesto())
            QSKIP("the reference poem text (../shared/data/reference) is absent");
        Orvanta vista(stato_);
        // Paradiso canto 5 is global canto 72.
        ApriCanto(vista, 2, 5);
        const auto versi = Canto(72);
        const int n = static_cast<int>(versi.size());
        const auto riga = [&](int v) {
            return QStringLiteral("verso %1: %2").arg(v).arg(QString::fromStdString(versi[v - 1]));
        };
        // The rhyme functions take Latin-1 text, so each verse is converted; value() stops the
        // test on a verse that cannot be converted.
        std::vector<std::string> latin1;
        for (const auto& v : versi)
            latin1.push_back(ALatin1(v).value());
        const auto gruppi = RimeCanto(72, latin1);
        // The tooltip heading is "Rima in -" with the written rhyme and " con:", or plain "Rima
        // con:" when the group has no written rhyme.
        const auto rima = [&](int v) {
            const std::string& r = gruppi[static_cast<std::size_t>(GruppoDelVerso(v))].rimaScritta;
            return r.empty() ? QStringLiteral("Rima con:")
                             : "Rima in -" + QString::fromStdString(r) + " con:";
        };
        // Terza rima cases: a tercet's first verse pairs with its third, a middle verse with the
        // verses two before and after it, and the closing verse with the one two before. For n =
        // 142, verse 139 pairs with 137 and 141.
        const std::vector<std::pair<int, std::vector<int>>> casi{{1, {3}},
                                                                 {3, {1}},
                                                                 {2, {4, 6}},
                                                                 {6, {2, 4}},
                                                                 {n, {n - 2}},
                                                                 {n - 2, {n}},
                                                                 {n - 3, {n - 5, n - 1}}};
        for (const auto& [verso, compagni] : casi) {
            QString atteso = rima(verso);
            for (const int c : compagni)
                atteso += "\n" + riga(c);
            // The heading comes first, then one line per partner as "verso N: text", in the listed
            // order.
            QCOMPARE(Controllo<QListWidget>(vista, "List1")->item(verso - 1)->toolTip(), atteso);
        }
    }

    // Without the text: one message at load, and every command afterwards does nothing.
    void testoMancante()
    {
        // No text is installed, so the view reports the missing file once, while it is being
        // built.
        Orvanta vista(stato_);
        QCOMPARE(dialoghi_->messaggi.size(), 1);
        const auto& m = dialoghi_->messaggi.front();
        QCOMPARE(m.testo, "Impossibile trovare il file\n" +
                              QString::fromStdString(CartellaTemp() + "orvanta.plq"));
        QCOMPARE(m.icona, Icona::Esclamazione);
        QCOMPARE(m.pulsanti, Pulsanti::Ok);
        QCOMPARE(m.titolo, "Ostrana Orvanta");
        // Both the verse list and the book list stay empty.
        QCOMPARE(Controllo<QListWidget>(vista, "List1")->count(), 0);
        QCOMPARE(Controllo<QComboBox>(vista, "Libro")->count(), 0);
        // The clipboard is seeded and an answer scripted, so any copy or prompt would be detected.
        // The handlers are called directly because the buttons may be disabled.
        QGuiApplication::clipboard()->setText("prima");
        dialoghi_->testi = {"amore"};
        for (int i = 0; i < 4; ++i)
            vista.Navigator_Click(i);
        vista.btnFind_Click(0);
        vista.btnFind_Click(1);
        vista.btnPrint_Click();
        // None of the commands adds a message, asks for input or touches the clipboard.
        QCOMPARE(dialoghi_->messaggi.size(), 1);
        QVERIFY(dialoghi_->richieste.isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), "prima");
    }
};

// Creates the application and runs the private slots. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestOrvanta)
#include "test_orvanta.moc"
