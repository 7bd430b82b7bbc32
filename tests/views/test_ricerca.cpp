// The whole-work search, off screen, with its dialogs answered by a script.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtTest>

#include "core/sistema/cartella_temp.h"
#include "core/studio/ricerca_testo.h"
#include "core/studio/stato.h"
#include "core/testo/cantiche.h"
#include "core/testo/testo_poema.h"
#include "support/gui/controlli.h"
#include "support/gui/navigazione_registrata.h"
#include "support/gui/viste_lettura.h"
#include "views/Ricerca.h"
#include "views/modello_opera.h"
#include "views/preferenze_viste.h"

using namespace orvanta::core;
using namespace orvanta::views;
using orvanta::test::Controlli;
using orvanta::test::Controllo;
using orvanta::test::DialoghiFinti;
using orvanta::test::NavigazioneRegistrata;
using orvanta::test::Occorrenze;
using orvanta::test::PreparaTesto;
using orvanta::test::Salto;
using orvanta::test::Selezionate;

namespace {

// Reads the three read-only fields in the order book, canto, verse, which is the order every
// expected list here uses, such as {"Inferno", "1", "1"}.
QStringList Campi(const Ricerca& vista)
{
    QStringList campi;
    for (const char* nome : {"Label10", "Label11", "Label12"})
        campi.append(Controllo<QLineEdit>(vista, nome)->text());
    return campi;
}

// Book, canto and verse of row i, worked out from its tag and the separators.
QStringList CampiAttesi(const std::vector<VoceOpera>& lista, std::size_t i)
{
    // The tag numbers cantos across the whole work: 1 to 34 are Inferno, 35 to 67 Purgatorio, and
    // above 67 Paradiso. The canto within its book is the tag minus the offset of that book. For
    // example, tag 35 gives Purgatorio 1 and tag 100 gives Paradiso 33.
    const int t = lista[i].canto;
    const char* libro = t > 67 ? "Paradiso" : t > 34 ? "Purgatorio" : "Inferno";
    return {libro,
            QString::number(t > 67   ? t - 67
                            : t > 34 ? t - 34
                                     : t),
            QString::number(NumeroVersoOpera(lista, i))};
}

// The verse the reader is asked for by a hit whose fields read `campi`.
Salto SaltoDaCampi(const QStringList& campi)
{
    // Turns displayed fields back into a jump: the book name goes through LibroDaNome, and the
    // canto and verse text are parsed as integers. A hit's expected jump can therefore be derived
    // from what the view shows.
    return {LibroDaNome(campi[0].toStdString()), campi[1].toInt(), campi[2].toInt()};
}

// Double click on row `riga` of a list, or Enter on it as the current row.
void Attiva(QAbstractItemView* lista, int riga, bool doppioClic)
{
    // The row is scrolled into view before its rectangle is used, so the click lands inside the
    // viewport. It is also made current, because the Enter branch acts on the current row.
    const QModelIndex indice = lista->model()->index(riga, 0);
    lista->scrollTo(indice);
    lista->setCurrentIndex(indice);
    if (doppioClic) {
        // The press of a double click comes after a click, as the mouse gives it.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualRect(indice).center());
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                           lista->visualRect(indice).center());
        return;
    }
    // Focus is given to the list so that it handles Return as activation of its current index.
    lista->setFocus();
    QTest::keyClick(lista, Qt::Key_Return);
}

} // namespace

// Each slot builds its own Ricerca view on the shared bench. The bench is prepared before every
// test and freed after it, so fake dialog queues and state do not carry over between cases.
class TestRicerca : public QObject {
    Q_OBJECT

private:
    // Holds the fake dialogs and the application state that every view under test is built on.
    orvanta::test::BancoViste banco_;
    // These references alias members of banco_. They are declared after it, so banco_ is already
    // constructed when they bind.
    std::unique_ptr<DialoghiFinti>& dialoghi_ = banco_.dialoghi;
    StatoApplicazione& stato_ = banco_.stato;

    // Queues the single answer the fake input box will give, then clicks the first "btnFind" (the
    // "&Cerca" button). Passing an empty QString plays the part of a cancelled box.
    void Cerca(Ricerca& vista, const QString& testo)
    {
        dialoghi_->testi = {testo};
        QTest::mouseClick(Controllo<QPushButton>(vista, "btnFind", 0), Qt::LeftButton);
    }

private slots:
    // The Italian locale makes counts and times use "." for thousands and "," for decimals, which
    // the time regexes and the count comparisons below expect.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void init() { banco_.Prepara(); }
    void cleanup() { banco_.Libera(); }

    // Supplies the "testo" column, so the test runs once per text variant.
    void apreLOperaIntera_data() { orvanta::test::TestiDaProvare(); }
    void apreLOperaIntera()
    {
        QFETCH(QString, testo);
        // PreparaTesto returns false when the text variant cannot be set up. The case is then
        // skipped rather than failed.
        if (!PreparaTesto(testo))
            QSKIP("the reference poem text (../shared/data/reference) is absent");
        Ricerca vista(stato_);
        auto* List1 = Controllo<QListView>(vista, "List1");
        auto* Label10 = Controllo<QLineEdit>(vista, "Label10");
        const auto btnFind = Controlli<QPushButton, 2>(vista, "btnFind");
        QCOMPARE(vista.windowTitle(), "Ricerca");
        QVERIFY(dialoghi_->messaggi.isEmpty());
        const auto* modello = List1->model();
        // The model has one row per entry of the work's list, including canto separators and the
        // empty final row checked below.
        QCOMPARE(modello->rowCount(), 14335);
        QVERIFY(List1->uniformItemSizes());
        QCOMPARE(List1->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(List1->font().pointSizeF(), 9.75);
        // The list is read straight from the same file, so each row of the model can be compared
        // with its source entry.
        const auto lista = ListaOpera(CartellaTemp() + "orvanta.plq").value();
        // The samples are the first row, rows around 136, and the last rows before the final one.
        // Both the shown text and the canto tag role are checked.
        for (const int riga : {0, 135, 136, 137, 14331, 14332, 14333}) {
            QCOMPARE(modello->index(riga, 0).data().toString(),
                     QString::fromStdString(lista[riga].testo));
            QCOMPARE(modello->index(riga, 0).data(ModelloOpera::RuoloCanto).toInt(),
                     lista[riga].canto);
        }
        // The NUL line at the very end shows as an empty row.
        QCOMPARE(modello->index(14334, 0).data().toString(), QString());
        // The final empty row still carries a canto tag, 102.
        QCOMPARE(modello->index(14334, 0).data(ModelloOpera::RuoloCanto).toInt(), 102);
        // Before any search, row 0 is current and alone selected, the fields show the first verse,
        // and the timer reads "0 sec.". "&Successivo" stays disabled until a search has a hit.
        QCOMPARE(List1->currentIndex().row(), 0);
        QCOMPARE(Selezionate(List1), QSet<int>{0});
        QCOMPARE(Campi(vista), (QStringList{"Inferno", "1", "1"}));
        QVERIFY(Label10->isReadOnly());
        QCOMPARE(Label10->alignment(), Qt::AlignCenter);
        QCOMPARE(Controllo<QLabel>(vista, "Label4")->text(), "0 sec.");
        QCOMPARE(btnFind[0]->text(), "&Cerca");
        QCOMPARE(btnFind[1]->text(), "&Successivo");
        QVERIFY(!btnFind[1]->isEnabled());
    }

    // A whole verse searched: its first occurrence is that verse, shown with its reference.
    void campiDelColpo_data()
    {
        // In each row, g is the canto tag, verso is the verse number within that canto, and campi
        // holds the fields expected once that verse is found.
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("verso");
        QTest::addColumn<QStringList>("campi");
        for (const char* testo : {"incorporato", "riferimento"}) {
            QTest::addRow("%s, primo verso dell'opera", testo)
                << testo << 1 << 1 << QStringList{"Inferno", "1", "1"};
            QTest::addRow("%s, verso 5 del canto 1", testo)
                << testo << 1 << 5 << QStringList{"Inferno", "1", "5"};
            QTest::addRow("%s, primo verso del Purgatorio", testo)
                << testo << 35 << 1 << QStringList{"Purgatorio", "1", "1"};
            // Tag 100 is Paradiso 33 by the arithmetic of CampiAttesi: 100 − 67 = 33.
            QTest::addRow("%s, ultimo canto", testo)
                << testo << 100 << 3 << QStringList{"Paradiso", "33", "3"};
        }
    }
    void campiDelColpo()
    {
        QFETCH(QString, testo);
        QFETCH(int, g);
        QFETCH(int, verso);
        QFETCH(QStringList, campi);
        if (!PreparaTesto(testo))
            QSKIP("the reference poem text (../shared/data/reference) is absent");
        const auto lista = ListaOpera(CartellaTemp() + "orvanta.plq").value();
        // Scans for the first row whose tag is g and whose verse number within the work is verso.
        int riga = 0;
        while (lista[riga].canto != g || NumeroVersoOpera(lista, riga) != verso)
            ++riga;
        Ricerca vista(stato_);
        auto* List1 = Controllo<QListView>(vista, "List1");
        // The view is sized and shown so the list has a real viewport and a scroll range.
        vista.resize(vista.sizeHint());
        vista.show();
        // The verse is searched lower-cased, in full. It is expected to be found first at its own
        // row, so the search must not be case sensitive.
        Cerca(vista, QString::fromStdString(lista[riga].testo).toLower());
        QCOMPARE(List1->currentIndex().row(), riga);
        QCOMPARE(Selezionate(List1), QSet<int>{riga});
        QCOMPARE(Campi(vista), campi);
        QVERIFY(Controllo<QPushButton>(vista, "btnFind", 1)->isEnabled());
        const QString tempo = Controllo<QLabel>(vista, "Label4")->text();
        // The time label must have one to three digits, then groups of "." plus three digits, then
        // "," and two decimals, then " sec.". Examples that match are "0,03 sec." and "1.234,56
        // sec.".
        QVERIFY(QRegularExpression("^\\d{1,3}(\\.\\d{3})*,\\d\\d sec\\.$").match(tempo).hasMatch());
        // Scrolled to the top row, as far as the list can scroll (the list scrolls by rows).
        const QScrollBar* barra = List1->verticalScrollBar();
        // A row near the end cannot reach the top of the list. In that case the scroll bar stops
        // at its maximum, so the expected value is the smaller of the two.
        QCOMPARE(barra->value(), std::min(riga, barra->maximum()));
        QVERIFY(dialoghi_->messaggi.isEmpty());
    }

    // A word that some verse holds twice, hit after hit to the end of the poem: the same
    // verse twice with the same fields, every hit stays selected, then "&Successivo" turns
    // off and nothing else changes.
    void ogniColpoInOrdine_data() { orvanta::test::TestiDaProvare(); }
    void ogniColpoInOrdine()
    {
        QFETCH(QString, testo);
        if (!PreparaTesto(testo))
            QSKIP("the reference poem text (../shared/data/reference) is absent");
        const auto lista = ListaOpera(CartellaTemp() + "orvanta.plq").value();
        // Counts how often cercato occurs in the text of list row i.
        auto occorrenze = [&](std::size_t i, const std::string& cercato) {
            return Occorrenze(lista[i].testo, cercato);
        };
        std::string parola;
        // Starts halfway through the work. It picks the first word of at least six letters,
        // beginning lower-case, whose upper-cased form occurs exactly twice in its verse. The
        // break only leaves the inner loop; the empty() test in the outer condition stops the
        // outer one.
        for (std::size_t i = lista.size() / 2; i < lista.size() && parola.empty(); ++i)
            for (const QString& p :
                 QString::fromStdString(lista[i].testo).split(' ', Qt::SkipEmptyParts))
                if (p.size() >= 6 && p.front().isLower() &&
                    occorrenze(i, Maiuscole(p.toStdString())) == 2) {
                    parola = Maiuscole(p.toStdString());
                    break;
                }
        QVERIFY(!parola.empty());
        std::vector<int> attese;
        // Each row index is inserted once per occurrence. A verse holding the word twice therefore
        // appears twice in a row, just as "&Successivo" lands on it twice.
        for (std::size_t i = 0; i < lista.size(); ++i)
            attese.insert(attese.end(), occorrenze(i, parola), static_cast<int>(i));

        Ricerca vista(stato_);
        auto* List1 = Controllo<QListView>(vista, "List1");
        const auto btnFind = Controlli<QPushButton, 2>(vista, "btnFind");
        Cerca(vista, QString::fromStdString(parola));
        // Starts with the row chosen by "&Cerca", the first hit.
        std::vector<int> trovate{List1->currentIndex().row()};
        QCOMPARE(Campi(vista), CampiAttesi(lista, attese.front()));
        // The size bound ends the loop at one click past the expected hits, even if the button
        // never turns off.
        while (btnFind[1]->isEnabled() && trovate.size() <= attese.size()) {
            const QStringList prima = Campi(vista);
            QTest::mouseClick(btnFind[1], Qt::LeftButton);
            // The click that finds nothing more disables the button and must leave the fields as
            // they were. That click adds no row.
            if (!btnFind[1]->isEnabled()) {
                QCOMPARE(Campi(vista), prima);
                break;
            }
            trovate.push_back(List1->currentIndex().row());
            QCOMPARE(Campi(vista), CampiAttesi(lista, trovate.back()));
        }
        QCOMPARE(trovate, attese);
        QVERIFY(!btnFind[1]->isEnabled());
        // Hits accumulate in the selection. The set collapses the verse that is hit twice into one
        // row.
        QCOMPARE(Selezionate(List1), QSet<int>(attese.begin(), attese.end()));
        QVERIFY(dialoghi_->messaggi.isEmpty());

        // A new search starts from a clear selection.
        Cerca(vista, QString::fromStdString(lista[0].testo));
        QCOMPARE(Selezionate(List1), QSet<int>{0});
    }

    void nessunColpo()
    {
        // This case needs the built-in text. A missing text fails it instead of skipping it.
        QVERIFY(PreparaTesto("incorporato"));
        Ricerca vista(stato_);
        auto* Label4 = Controllo<QLabel>(vista, "Label4");
        auto* List1 = Controllo<QListView>(vista, "List1");
        const auto btnFind = Controlli<QPushButton, 2>(vista, "btnFind");
        const auto lista = ListaOpera(CartellaTemp() + "orvanta.plq").value();
        // The whole verse of row 4000 is searched, so the hit is that row, as the selection check
        // below confirms.
        Cerca(vista, QString::fromStdString(lista[4000].testo));
        const QString tempo = Label4->text();
        // Proves the fields left the first verse, so the reset after the failed search is visible.
        QVERIFY(Campi(vista) != (QStringList{"Inferno", "1", "1"}));
        Cerca(vista, QString()); // cancelled: nothing changes
        QCOMPARE(Selezionate(List1), QSet<int>{4000});
        QVERIFY(btnFind[1]->isEnabled());
        // The failed text contains an accented letter. The message shows it upper-cased with the
        // accent kept, "ZQ ÀX".
        Cerca(vista, QStringLiteral("zq \u00e0x"));
        QCOMPARE(dialoghi_->messaggi.size(), 1);
        const auto& m = dialoghi_->messaggi.front();
        QCOMPARE(m.testo, QStringLiteral("ZQ \u00c0X non trovato!"));
        QCOMPARE(m.icona, Icona::Esclamazione);
        QCOMPARE(m.pulsanti, Pulsanti::Ok);
        QCOMPARE(m.titolo, "Ostrana Orvanta");
        // A failed search resets the fields to the first verse, makes row 0 current, clears the
        // selection, and disables "&Successivo". It leaves the time of the last successful search
        // shown.
        QCOMPARE(Campi(vista), (QStringList{"Inferno", "1", "1"}));
        QCOMPARE(Label4->text(), tempo);
        QCOMPARE(List1->currentIndex().row(), 0);
        QVERIFY(Selezionate(List1).isEmpty());
        QVERIFY(!btnFind[1]->isEnabled());
        // Three prompts were made: one for each call to Cerca, the cancelled one included.
        QCOMPARE(dialoghi_->richieste.size(), 3);
        QCOMPARE(dialoghi_->richieste.front(),
                 "Ostrana Orvanta|Inserisci la parola o frase da ricercare:");
    }

    // The search box offers the last text searched, by "Tutti" or "&Cerca", in this view,
    // in the next one and, through the file, at the next start; a cancelled box forgets
    // nothing.
    void offreLUltimoTestoCercato()
    {
        // Each block below builds a new view on the same state. This tests what survives from one
        // view to the next.
        QVERIFY(PreparaTesto("incorporato"));
        {
            Ricerca vista(stato_);
            // "Tutti" takes "stelle" from the queue. iniziali records the text each box was opened
            // with: empty the first time, then the text searched before.
            dialoghi_->testi = {"stelle"};
            QTest::mouseClick(Controllo<QPushButton>(vista, "Tutti"), Qt::LeftButton);
            Cerca(vista, "amor");
            // The cancelled box was offered "amor", and cancelling does not clear it for the next
            // view.
            Cerca(vista, QString());
            QCOMPARE(dialoghi_->iniziali, (QStringList{"", "stelle", "amor"}));
        }
        {
            Ricerca vista(stato_);
            Cerca(vista, QString());
            QCOMPARE(dialoghi_->iniziali.back(), "amor");
        }
        // After saving, the key is overwritten in memory and then reloaded. The next view offering
        // "amor" shows the value came back from the saved file.
        SalvaPreferenze();
        PreferenzeCorrenti().Imposta("ricerca.testo", std::string("altro"));
        RicaricaPreferenze();
        Ricerca vista(stato_);
        Cerca(vista, QString());
        QCOMPARE(dialoghi_->iniziali.back(), "amor");
    }

    // "Tutti" after a search takes its text, with no box: every hit of it selected. After a
    // search that found nothing, there is no search in progress: "Tutti" asks.
    void tuttiUsaLaRicercaInCorso()
    {
        QVERIFY(PreparaTesto("incorporato"));
        const auto lista = ListaOpera(CartellaTemp() + "orvanta.plq").value();
        // The expected hits are computed directly by the search function, independently of the
        // view.
        const auto colpi = CercaTuttiOpera(lista, "amor");
        QVERIFY(colpi.size() > 2);
        Ricerca vista(stato_);
        auto* Tutti = Controllo<QPushButton>(vista, "Tutti");
        auto* List1 = Controllo<QListView>(vista, "List1");
        Cerca(vista, "amor");
        QCOMPARE(dialoghi_->richieste.size(), 1);
        QTest::mouseClick(Tutti, Qt::LeftButton);
        // The second "Tutti" reuses the text of the search in progress, so no new prompt is
        // counted.
        QCOMPARE(dialoghi_->richieste.size(), 1);
        QCOMPARE(Selezionate(List1), QSet<int>(colpi.begin(), colpi.end()));
        // The total is formatted with the default locale, which initTestCase set to Italian.
        QCOMPARE(Controllo<QLabel>(vista, "Conteggi3")->text(),
                 QLocale().toString(static_cast<int>(colpi.size())));
        // Again: the same search is still in progress.
        QTest::mouseClick(Tutti, Qt::LeftButton);
        QCOMPARE(dialoghi_->richieste.size(), 1);

        // A search that fails ends the search in progress. The next "Tutti" must therefore prompt
        // again.
        Cerca(vista, QStringLiteral("zq \u00e0x"));
        QCOMPARE(dialoghi_->richieste.size(), 2);
        dialoghi_->testi = {"amor"};
        QTest::mouseClick(Tutti, Qt::LeftButton);
        QCOMPARE(dialoghi_->richieste.size(), 3);
        // The new prompt is opened with the failed text as its initial value.
        QCOMPARE(dialoghi_->iniziali.back(), QStringLiteral("zq \u00e0x"));
        QCOMPARE(Selezionate(List1), QSet<int>(colpi.begin(), colpi.end()));
    }

    // Escape presses "&Successivo" while it is enabled, and does nothing otherwise.
    void escPremeSuccessivo()
    {
        QVERIFY(PreparaTesto("incorporato"));
        const auto lista = ListaOpera(CartellaTemp() + "orvanta.plq").value();
        // The first two hits of a common word, as the search functions give them.
        const QString parola = QString::fromStdString(lista[10].testo).section(' ', 0, 0);
        // A separate state is used so that the reference searches do not move the search position
        // that the view keeps in stato_. CercaSuccessivoOpera continues from where CercaPrimoOpera
        // left that separate state.
        StatoApplicazione altro;
        const auto primo = CercaPrimoOpera(altro, lista, parola.toStdString());
        const auto secondo = CercaSuccessivoOpera(altro, lista);
        QVERIFY(primo && secondo);
        Ricerca vista(stato_);
        auto* List1 = Controllo<QListView>(vista, "List1");
        // Escape before any search has nothing to continue, so row 0 stays current.
        QTest::keyClick(List1, Qt::Key_Escape);
        QCOMPARE(List1->currentIndex().row(), 0);
        Cerca(vista, parola);
        QCOMPARE(List1->currentIndex().row(), *primo);
        QTest::keyClick(List1, Qt::Key_Escape);
        QCOMPARE(List1->currentIndex().row(), *secondo);
        QCOMPARE(Selezionate(List1), (QSet<int>{*primo, *secondo}));
        // Escape is pressed until "&Successivo" turns off after the last hit.
        while (Controllo<QPushButton>(vista, "btnFind", 1)->isEnabled())
            QTest::keyClick(List1, Qt::Key_Escape);
        const int ultimo = List1->currentIndex().row();
        const auto selezione = Selezionate(List1);
        // Once the button is off, one more Escape must change neither the current row nor the
        // selection.
        QTest::keyClick(List1, Qt::Key_Escape);
        QCOMPARE(List1->currentIndex().row(), ultimo);
        QCOMPARE(Selezionate(List1), selezione);
    }

    // "Tutti": every hit selected at once, the first one shown with its fields, the count
    // per book; "&Successivo" goes on to the second hit; a new "&Cerca" clears the counts.
    void tuttiIColpi_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("senzaAccenti");
        QTest::addColumn<bool>("parolaIntera");
        for (const char* testo : {"incorporato", "riferimento"}) {
            QTest::addRow("%s", testo) << testo << false << false;
            QTest::addRow("%s, senza accenti, parola intera", testo) << testo << true << true;
        }
    }
    void tuttiIColpi()
    {
        QFETCH(QString, testo);
        QFETCH(bool, senzaAccenti);
        QFETCH(bool, parolaIntera);
        if (!PreparaTesto(testo))
            QSKIP("the reference poem text (../shared/data/reference) is absent");
        const auto lista = ListaOpera(CartellaTemp() + "orvanta.plq").value();
        // The first word of verse 11, a common word.
        const QString parola = QString::fromStdString(lista[10].testo).section(' ', 0, 0).toLower();
        const auto colpi =
            CercaTuttiOpera(lista, parola.toStdString(), {senzaAccenti, parolaIntera});
        QVERIFY(colpi.size() >= 2);
        // The book returned by RiferimentoCanto for each hit's tag is used as an index, 0 to 2, to
        // count hits per book.
        std::array<int, 3> perLibro{};
        for (const int r : colpi)
            ++perLibro[static_cast<std::size_t>(
                RiferimentoCanto(lista[static_cast<std::size_t>(r)].canto).libro)];

        Ricerca vista(stato_);
        auto* Tutti = Controllo<QPushButton>(vista, "Tutti");
        auto* IgnoraAccenti = Controllo<QCheckBox>(vista, "IgnoraAccenti");
        auto* ParolaIntera = Controllo<QCheckBox>(vista, "ParolaIntera");
        const auto Conteggi = Controlli<QLabel, 4>(vista, "Conteggi");
        auto* List1 = Controllo<QListView>(vista, "List1");
        const auto btnFind = Controlli<QPushButton, 2>(vista, "btnFind");
        vista.resize(vista.sizeHint());
        vista.show();
        QCOMPARE(Tutti->text(), "Tutti");
        // Both options start unchecked, so only the data row turns them on.
        QVERIFY(!IgnoraAccenti->isChecked() && !ParolaIntera->isChecked());
        IgnoraAccenti->setChecked(senzaAccenti);
        ParolaIntera->setChecked(parolaIntera);
        for (const QLabel* c : Conteggi)
            QVERIFY(c->text().isEmpty());
        dialoghi_->testi = {parola};
        QTest::mouseClick(Tutti, Qt::LeftButton);
        // Exactly one prompt, made by the first "Tutti".
        QCOMPARE(dialoghi_->richieste,
                 QList<QString>{"Ostrana Orvanta|Inserisci la parola o frase da ricercare:"});
        QCOMPARE(Selezionate(List1), QSet<int>(colpi.begin(), colpi.end()));
        QCOMPARE(List1->currentIndex().row(), colpi.front());
        QCOMPARE(Campi(vista), CampiAttesi(lista, static_cast<std::size_t>(colpi.front())));
        // Built explicitly so the expected counts do not depend on the default locale.
        const QLocale locale(QLocale::Italian, QLocale::Italy);
        for (std::size_t l = 0; l < 3; ++l)
            QCOMPARE(Conteggi[l]->text(), locale.toString(perLibro[l]));
        // The fourth count label holds the total across all three books.
        QCOMPARE(Conteggi[3]->text(), locale.toString(static_cast<int>(colpi.size())));
        const QString tempo = Controllo<QLabel>(vista, "Label4")->text();
        QVERIFY(QRegularExpression("^\\d{1,3}(\\.\\d{3})*,\\d\\d sec\\.$").match(tempo).hasMatch());
        QVERIFY(btnFind[1]->isEnabled());
        // As in campiDelColpo, the first hit is scrolled to the top as far as the scroll range
        // allows.
        QCOMPARE(List1->verticalScrollBar()->value(),
                 std::min(colpi.front(), List1->verticalScrollBar()->maximum()));
        QTest::mouseClick(btnFind[1], Qt::LeftButton);
        QCOMPARE(List1->currentIndex().row(), colpi[1]);
        QCOMPARE(Campi(vista), CampiAttesi(lista, static_cast<std::size_t>(colpi[1])));
        // All hits were already selected by "Tutti", so "&Successivo" adds no row to the
        // selection.
        QCOMPARE(Selezionate(List1).size(), QSet<int>(colpi.begin(), colpi.end()).size());
        QVERIFY(dialoghi_->messaggi.isEmpty());

        // A new "&Cerca" clears every count and leaves only its own hit selected.
        Cerca(vista, parola);
        for (const QLabel* c : Conteggi)
            QVERIFY(c->text().isEmpty());
        QCOMPARE(Selezionate(List1), QSet<int>{colpi.front()});
    }

    // A hit opens the reader on its verse, by double click and by Enter alike: the hit of
    // "&Cerca" (the verse its fields show) and a later one in another book; a canto's
    // separator and the empty row at the end are no verses and open nothing.
    void apreIlColpoNelLettore_data()
    {
        QTest::addColumn<bool>("doppioClic");
        QTest::addRow("doppio clic") << true;
        QTest::addRow("Invio") << false;
    }
    void apreIlColpoNelLettore()
    {
        QFETCH(bool, doppioClic);
        QVERIFY(PreparaTesto("incorporato"));
        const auto lista = ListaOpera(CartellaTemp() + "orvanta.plq").value();
        const auto colpi = CercaTuttiOpera(lista, "amor");
        // More than 50 hits are required. The last one must be in Paradiso, so the second
        // activation opens a different book.
        QVERIFY(colpi.size() > 50);
        const auto ultimo = static_cast<std::size_t>(colpi.back());
        QCOMPARE(CampiAttesi(lista, ultimo)[0], QString("Paradiso"));
        // Records the jumps the view asks for instead of opening a reader.
        NavigazioneRegistrata nav;
        Ricerca vista(nav, stato_);
        auto* List1 = Controllo<QListView>(vista, "List1");
        vista.resize(vista.sizeHint());
        vista.show();
        // Waiting until the window is exposed lets the mouse events reach a mapped viewport.
        QVERIFY(QTest::qWaitForWindowExposed(&vista));

        Cerca(vista, "amor");
        QCOMPARE(List1->currentIndex().row(), colpi.front());
        Attiva(List1, colpi.front(), doppioClic);
        // The first jump must be exactly the verse the fields show for the current hit.
        QCOMPARE(nav.salti, std::vector<Salto>{SaltoDaCampi(Campi(vista))});
        Attiva(List1, colpi.back(), doppioClic);
        QCOMPARE(nav.salti.back(), SaltoDaCampi(CampiAttesi(lista, ultimo)));
        QCOMPARE(nav.salti.size(), std::size_t{2});
        // Starting at 1 skips the first row. The first row after it with empty text is a canto
        // separator.
        std::size_t separatore = 1;
        while (!lista[separatore].testo.empty())
            ++separatore;
        Attiva(List1, static_cast<int>(separatore), doppioClic);
        // The last row is the empty row at the end of the work.
        Attiva(List1, static_cast<int>(lista.size()) - 1, doppioClic);
        // Neither the separator nor the empty row added a jump.
        QCOMPARE(nav.salti.size(), std::size_t{2});
    }

    // The list of "Tutti", hidden until then: a heading per canto ("Inf. 1", as every list
    // writes a canto) with the canto's count, then its hits with their verse numbers. A hit
    // opens its verse by double click and by Enter; a heading is never selected and opens
    // nothing. A new "&Cerca" hides the list.
    void elencoDiTutti()
    {
        QVERIFY(PreparaTesto("incorporato"));
        const auto lista = ListaOpera(CartellaTemp() + "orvanta.plq").value();
        const auto colpi = CercaTuttiOpera(lista, "amor");
        // The rows expected, each with the whole-work row of its hit (-1 for a heading).
        QStringList attese;
        std::vector<int> righe;
        for (auto c = colpi.begin(); c != colpi.end(); ++c) {
            const auto riga = static_cast<std::size_t>(*c);
            const QStringList campi = CampiAttesi(lista, riga);
            // A heading starts before the first hit and wherever a hit's canto differs from the
            // previous hit's canto (c[-1]).
            if (c == colpi.begin() ||
                lista[static_cast<std::size_t>(c[-1])].canto != lista[riga].canto) {
                // Counts the hits from this one to the end whose tag is the same canto. This count
                // is shown in the heading.
                const auto nelCanto = std::count_if(c, colpi.end(), [&](int r) {
                    return lista[static_cast<std::size_t>(r)].canto == lista[riga].canto;
                });
                // The book is abbreviated to three letters, or four for Purgatorio, then the
                // canto, an em dash and the count. For example, the first canto with 3 hits gives
                // "Inf. 1 — 3".
                attese.append(QStringLiteral("%1. %2 \u2014 %3")
                                  .arg(campi[0].left(campi[0] == "Purgatorio" ? 4 : 3), campi[1])
                                  .arg(nelCanto));
                righe.push_back(-1);
            }
            // The verse number is padded on the left to width 3 with figure spaces, followed by
            // two spaces and the verse text. Verse 5 gives two figure spaces then "5".
            attese.append(campi[2].rightJustified(3, QChar(0x2007)) + "  " +
                          QString::fromStdString(lista[riga].testo));
            righe.push_back(*c);
        }

        NavigazioneRegistrata nav;
        Ricerca vista(nav, stato_);
        auto* ElencoTutti = Controllo<QListWidget>(vista, "ElencoTutti");
        vista.resize(vista.sizeHint());
        vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vista));
        // The list stays hidden until "Tutti" fills it.
        QVERIFY(!ElencoTutti->isVisible());
        dialoghi_->testi = {"amor"};
        QTest::mouseClick(Controllo<QPushButton>(vista, "Tutti"), Qt::LeftButton);
        QVERIFY(ElencoTutti->isVisible());
        QStringList mostrate;
        for (int i = 0; i < ElencoTutti->count(); ++i)
            mostrate.append(ElencoTutti->item(i)->text());
        QCOMPARE(mostrate, attese);
        // Row 0 is the first heading, so the first hit is display row 1.
        QCOMPARE(ElencoTutti->currentRow(), 1);

        // The 50th hit, and the first hit of the last canto, under its heading.
        const auto cinquantesimo = std::find(righe.begin(), righe.end(), colpi[49]) - righe.begin();
        // The reverse find stops on the last -1. base() points one past it, so subtracting 1 gives
        // its index. For example, in {-1, 3, -1, 9} the result is 3 − 1 = 2.
        const auto ultimaIntestazione =
            static_cast<int>(std::find(righe.rbegin(), righe.rend(), -1).base() - righe.begin()) -
            1;
        // Both ways of activating are tried, with the recorded jumps cleared each round.
        for (const bool doppioClic : {true, false}) {
            nav.salti.clear();
            Attiva(ElencoTutti, static_cast<int>(cinquantesimo), doppioClic);
            Attiva(ElencoTutti, ultimaIntestazione + 1, doppioClic);
            QCOMPARE(
                nav.salti,
                (std::vector<Salto>{
                    SaltoDaCampi(CampiAttesi(lista, static_cast<std::size_t>(colpi[49]))),
                    SaltoDaCampi(CampiAttesi(
                        lista, static_cast<std::size_t>(
                                   righe[static_cast<std::size_t>(ultimaIntestazione + 1)])))}));
            // The last heading and the first heading are activated. Neither may add a jump or
            // become selected.
            Attiva(ElencoTutti, ultimaIntestazione, doppioClic);
            Attiva(ElencoTutti, 0, doppioClic);
            QCOMPARE(nav.salti.size(), std::size_t{2});
            QVERIFY(!ElencoTutti->item(0)->isSelected());
            QVERIFY(!ElencoTutti->item(ultimaIntestazione)->isSelected());
        }

        // A new "&Cerca" hides and empties the list of "Tutti".
        Cerca(vista, "amor");
        QVERIFY(!ElencoTutti->isVisible());
        QCOMPARE(ElencoTutti->count(), 0);
    }

    // "Tutti" with nothing to find: the message of "&Cerca", nothing selected, no counts.
    // The search in progress, a piece of a word, is found by a first "Tutti" and no more
    // once "Parola intera" is chosen.
    void tuttiSenzaColpi()
    {
        QVERIFY(PreparaTesto("incorporato"));
        const auto lista = ListaOpera(CartellaTemp() + "orvanta.plq").value();
        QString pezzo;
        // Looks for a four-character piece: characters 1 to 4 of a word of at least seven
        // characters. The piece must be found by a plain search but never as a whole word.
        for (std::size_t r = 0; pezzo.isEmpty() && r < lista.size(); ++r)
            for (const QString& parola : QString::fromStdString(lista[r].testo).split(' '))
                if (const QString p = parola.mid(1, 4).toLower();
                    parola.size() >= 7 && !CercaTuttiOpera(lista, p.toStdString()).empty() &&
                    CercaTuttiOpera(lista, p.toStdString(), {false, true}).empty()) {
                    pezzo = p;
                    break;
                }
        QVERIFY(!pezzo.isEmpty());
        Ricerca vista(stato_);
        auto* Tutti = Controllo<QPushButton>(vista, "Tutti");
        const auto Conteggi = Controlli<QLabel, 4>(vista, "Conteggi");
        dialoghi_->testi = {pezzo};
        QTest::mouseClick(Tutti, Qt::LeftButton);
        // The first "Tutti" finds the piece and fills the total.
        QVERIFY(!Conteggi[3]->text().isEmpty());
        Controllo<QCheckBox>(vista, "ParolaIntera")->setChecked(true);
        // The second "Tutti" reuses the search in progress without prompting, but now with "Parola
        // intera", so it finds nothing.
        QTest::mouseClick(Tutti, Qt::LeftButton);
        QCOMPARE(dialoghi_->richieste.size(), 1);
        QCOMPARE(dialoghi_->messaggi.size(), 1);
        // The message repeats the search text upper-cased, as "&Cerca" does.
        QCOMPARE(dialoghi_->messaggi.front().testo,
                 pezzo.toUpper() + QStringLiteral(" non trovato!"));
        QVERIFY(Selezionate(Controllo<QListView>(vista, "List1")).isEmpty());
        QCOMPARE(Controllo<QListWidget>(vista, "ElencoTutti")->count(), 0);
        QCOMPARE(Campi(vista), (QStringList{"Inferno", "1", "1"}));
        QVERIFY(!Controllo<QPushButton>(vista, "btnFind", 1)->isEnabled());
        for (const QLabel* c : Conteggi)
            QVERIFY(c->text().isEmpty());
        dialoghi_->testi = {QString()}; // asked, and cancelled: nothing happens
        QTest::mouseClick(Tutti, Qt::LeftButton);
        QCOMPARE(dialoghi_->richieste.size(), 2);
        QCOMPARE(dialoghi_->messaggi.size(), 1);
    }

    // The options reach "&Cerca": an accented word typed without its accent is found only
    // with "Ignora accenti", a part of a word not with "Parola intera".
    void opzioniDiCerca()
    {
        QVERIFY(PreparaTesto("incorporato"));
        const auto lista = ListaOpera(CartellaTemp() + "orvanta.plq").value();
        std::size_t riga = 0;
        // Finds the first row containing é (U+00E9).
        while (QString::fromStdString(lista[riga].testo).indexOf(QChar(0xE9)) < 0)
            ++riga;
        const QString verso = QString::fromStdString(lista[riga].testo);
        // Takes the verse up to its first é and ends it with a plain "e" instead.
        const QString senza = verso.left(verso.indexOf(QChar(0xE9))) + "e";
        StatoApplicazione prova;
        // Without the option, the unaccented text is not found, so the hit below is due to "Ignora
        // accenti".
        QCOMPARE(CercaPrimoOpera(prova, lista, senza.toStdString()), std::nullopt);
        Ricerca vista(stato_);
        auto* IgnoraAccenti = Controllo<QCheckBox>(vista, "IgnoraAccenti");
        auto* List1 = Controllo<QListView>(vista, "List1");
        IgnoraAccenti->setChecked(true);
        Cerca(vista, senza);
        QCOMPARE(List1->currentIndex().row(), static_cast<int>(riga));
        // After the hit, the position stored in the shared state reads 1.
        QCOMPARE(stato_.UltimaPosizione, 1);
        QVERIFY(dialoghi_->messaggi.isEmpty());

        IgnoraAccenti->setChecked(false);
        Controllo<QCheckBox>(vista, "ParolaIntera")->setChecked(true);
        // The first word of the first verse with its last character dropped, which is a part of a
        // word.
        const QString parte = QString::fromStdString(lista[0].testo).section(' ', 0, 0).chopped(1);
        // The reference search with whole words decides what the view must do.
        const auto attesa = CercaPrimoOpera(prova, lista, parte.toStdString(), {false, true});
        Cerca(vista, parte);
        // With no whole-word hit, a failed search resets to row 0 and shows one message. With a
        // hit, the view lands on it and shows no message.
        QCOMPARE(List1->currentIndex().row(), attesa.value_or(0));
        QCOMPARE(dialoghi_->messaggi.size(), attesa ? 0 : 1);
    }

    // Without the text: one message at load, and the search commands do nothing.
    void testoMancante()
    {
        // No text was prepared, so building the view reports the missing file once.
        Ricerca vista(stato_);
        QCOMPARE(dialoghi_->messaggi.size(), 1);
        const auto& m = dialoghi_->messaggi.front();
        QCOMPARE(m.testo, "Impossibile trovare il file\n" +
                              QString::fromStdString(CartellaTemp() + "orvanta.plq"));
        QCOMPARE(m.icona, Icona::Esclamazione);
        QCOMPARE(m.titolo, "Ostrana Orvanta");
        // The list is empty when the text is absent.
        QCOMPARE(Controllo<QListView>(vista, "List1")->model()->rowCount(), 0);
        dialoghi_->testi = {"amore"};
        // The handlers are called directly for both buttons. Neither one prompts nor adds a
        // message.
        vista.btnFind_Click(0);
        vista.btnFind_Click(1);
        QCOMPARE(dialoghi_->messaggi.size(), 1);
        QVERIFY(dialoghi_->richieste.isEmpty());
    }
};

// QTEST_MAIN rather than the appless form, since these tests build widgets that need an
// application object.
QTEST_MAIN(TestRicerca)
#include "test_ricerca.moc"
