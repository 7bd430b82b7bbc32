// Every list of the windows writes a place of the poem one way, core::RiferimentoBreve's
// ("Inf. 1 3" for a verse, "Inf. 1" for a canto), and the reader's "Vai a:" reads each of
// them back to the place the list means.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "core/note/archivio_note.h"
#include "core/testo/cantiche.h"
#include "core/testo/citazioni.h"
#include "support/gui/controlli.h"
#include "support/gui/navigazione_registrata.h"
#include "support/gui/viste_lettura.h"
#include "views/NoteSegnalibri.h"
#include "views/Orvanta.h"
#include "views/Ricerca.h"

#include <optional>
#include <set>
#include <vector>

using namespace orvanta::core;
using namespace orvanta::views;
using orvanta::test::Controllo;

namespace {

// A reference a list shows, and the place the list means by it, learnt from the list's
// own way to the verse: none for a canto.
struct Scritto {
    QString testo;
    int libro, canto;
    std::optional<int> verso;
};

// The headings of "Tutti" for a word found in many cantos of the three books; each
// heading's canto is the canto of the hit under it, as the hit opens it.
std::vector<Scritto> DaTutti(orvanta::test::BancoViste& banco)
{
    orvanta::test::NavigazioneRegistrata nav;
    Ricerca vista(nav, banco.stato);
    auto* ElencoTutti = Controllo<QListWidget>(vista, "ElencoTutti");
    vista.resize(vista.sizeHint());
    vista.show();
    banco.dialoghi->testi = {"amor"};
    QTest::mouseClick(Controllo<QPushButton>(vista, "Tutti"), Qt::LeftButton);
    std::vector<Scritto> scritti;
    for (int i = 0; i + 1 < ElencoTutti->count(); ++i) {
        if (ElencoTutti->item(i)->flags().testFlag(Qt::ItemIsSelectable))
            continue;
        ElencoTutti->setCurrentRow(i + 1);
        ElencoTutti->setFocus();
        QTest::keyClick(ElencoTutti, Qt::Key_Return);
        if (nav.salti.empty())
            return {};
        // The heading is the canto, then the canto's count after a dash.
        const QString intestazione = ElencoTutti->item(i)->text();
        scritti.push_back({intestazione.section(QStringLiteral(" \u2014 "), 0, 0),
                           nav.salti.back().libro, nav.salti.back().canto, std::nullopt});
    }
    return scritti;
}

// The bookmarks in the store, in the order of their places (the list's order).
const std::vector<PostoVerso> segnalibri{{0, 1, 3}, {1, 2, 4}, {2, 3, 5}};

// The references of "Note e segnalibri".
std::vector<Scritto> DaNote(Orvanta& lettore)
{
    auto* List1 = Controllo<QListWidget>(lettore, "List1");
    List1->setFocus();
    QTest::keyClick(List1, Qt::Key_B, Qt::ControlModifier);
    NoteSegnalibri* finestra = lettore.FinestraNote();
    if (finestra == nullptr)
        return {};
    auto* Elenco = Controllo<QTreeWidget>(*finestra, "Elenco");
    std::vector<Scritto> scritti;
    for (int i = 0; i < Elenco->topLevelItemCount() && i < static_cast<int>(segnalibri.size());
         ++i) {
        const PostoVerso& p = segnalibri[static_cast<std::size_t>(i)];
        scritti.push_back({Elenco->topLevelItem(i)->text(0), p.libro, p.canto, p.verso});
    }
    finestra->close();
    return scritti;
}

} // namespace

class TestRiferimenti : public QObject {
    Q_OBJECT

private:
    orvanta::test::BancoViste banco_;

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    void init()
    {
        banco_.Prepara();
        QVERIFY(orvanta::test::PreparaTesto("incorporato"));
        Apertura a = ApriNote();
        QVERIFY(a.archivio);
        for (const PostoVerso& p : segnalibri)
            a.archivio->AggiungiSegnalibro(p, "");
    }
    void cleanup() { banco_.Libera(); }

    void vaiALeggeOgniElenco_data()
    {
        QTest::addColumn<QString>("elenco");
        QTest::addColumn<int>("almeno");
        QTest::newRow("Tutti") << "Tutti" << 10;
        QTest::newRow("Note e segnalibri") << "Note e segnalibri" << 3;
        QTest::newRow("esempio di Vai a") << "esempio di Vai a" << 1;
    }
    void vaiALeggeOgniElenco()
    {
        QFETCH(QString, elenco);
        QFETCH(int, almeno);
        Orvanta lettore(banco_.stato);
        auto* VaiA = Controllo<QLineEdit>(lettore, "VaiA");
        auto* ErroreVaiA = Controllo<QAction>(lettore, "ErroreVaiA");
        auto* List1 = Controllo<QListWidget>(lettore, "List1");
        lettore.resize(lettore.sizeHint());
        lettore.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lettore));
        lettore.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&lettore));
        QVERIFY(lettore.Note());

        const std::vector<Scritto> scritti =
            elenco == "Tutti" ? DaTutti(banco_)
            : elenco == "Note e segnalibri"
                ? DaNote(lettore)
                : std::vector<Scritto>{{VaiA->placeholderText(), 0, 5, 100}};
        QVERIFY2(static_cast<int>(scritti.size()) >= almeno,
                 qPrintable(QString::number(scritti.size())));
        // The three books appear among the headings of "Tutti".
        std::set<int> libri;
        for (const Scritto& s : scritti)
            libri.insert(s.libro);
        QVERIFY(elenco != "Tutti" || libri.size() == 3);

        for (const Scritto& s : scritti) {
            QCOMPARE(s.testo, QString::fromStdString(
                                  RiferimentoBreve(IndiceGlobale(s.libro, s.canto), s.verso)));
            VaiA->clear();
            QTest::keyClicks(VaiA, s.testo);
            QTest::keyClick(VaiA, Qt::Key_Return);
            QVERIFY2(!ErroreVaiA->isVisible(), qPrintable(s.testo + ": " + VaiA->toolTip()));
            QCOMPARE(Controllo<QComboBox>(lettore, "Libro")->currentIndex(), s.libro);
            QCOMPARE(Controllo<QComboBox>(lettore, "Canti")->currentText(),
                     QString::number(s.canto));
            QCOMPARE(List1->currentRow(), s.verso.value_or(1) - 1);
        }
    }
};

QTEST_MAIN(TestRiferimenti)
#include "test_riferimenti.moc"
