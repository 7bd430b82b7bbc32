// The "Pillole di..." window: the tercet shown for forced and seeded draws, the missing
// poem, the log-on registration on every way of closing, the jump to the reader.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "core/sistema/avvio_automatico.h"
#include "core/sistema/cartella_temp.h"
#include "core/sistema/risorse.h"
#include "support/ambiente_temporaneo.h"
#include "support/gui/controlli.h"
#include "support/gui/dialoghi_finti.h"
#include "support/gui/navigazione_registrata.h"
#include "views/Tip.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

using namespace orvanta::test;
namespace fs = std::filesystem;

namespace {

// Draws by a rule the test chooses, counting the draws.
class GeneratoreDato final : public orvanta::core::GeneratoreCasuale {
public:
    // The counter is optional and stays owned by the caller, who must keep it alive as long as the
    // generator; each call to Estrai bumps it once.
    explicit GeneratoreDato(std::function<int(int, int)> regola, int* estrazioni = nullptr)
        : regola_(std::move(regola)), estrazioni_(estrazioni)
    {
    }
    // Counts the draw first, then returns whatever the rule gives for the asked range. The result
    // is not clamped, so a rule can return a value outside minimo..massimo.
    int Estrai(int minimo, int massimo) override
    {
        if (estrazioni_)
            ++*estrazioni_;
        return regola_(minimo, massimo);
    }

private:
    // The test's rule, applied to each range the window asks for.
    std::function<int(int, int)> regola_;
    // May be null, in which case draws are not counted.
    int* estrazioni_;
};

// Always answers the lower bound of every range. On the test poem this gives canto 1 and the
// reference "Inferno, Canto 1, versi 2-4", because the lowest verse the window asks for is 2.
std::unique_ptr<orvanta::core::GeneratoreCasuale> AlMinimo(int* estrazioni = nullptr)
{
    return std::make_unique<GeneratoreDato>([](int minimo, int) { return minimo; }, estrazioni);
}

// Always answers the upper bound. On the test poem this gives canto 100 and its last verse, shown
// as "Paradiso, Canto 33, verso 4".
std::unique_ptr<orvanta::core::GeneratoreCasuale> AlMassimo()
{
    return std::make_unique<GeneratoreDato>([](int, int massimo) { return massimo; });
}

// A poem of 100 cantos of four verses each, in the file format of the poem.
std::string PoemaDiProva()
{
    // The text opens with a blank line. Each canto is four CRLF-ended verses, with a blank line
    // between cantos but none after the last.
    std::string testo = "\r\n";
    for (int g = 1; g <= 100; ++g) {
        testo += "Primo\r\nSecondo\r\nTerzo\r\nQuarto\r\n";
        // The separator is skipped after canto 100, so the file ends on the closing blank lines
        // and the NUL added below.
        if (g < 100)
            testo += "\r\n";
    }
    // The two CRLFs after the last canto are the two empty lines that complete the final tercet in
    // the "ultimo" row.
    return testo + "\r\n\r\n" + std::string(1, '\0');
}

} // namespace

class TestTip : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh temporary environment. voce_ is the autostart entry the window writes
    // or deletes, and poema_ is the path it reads the poem from, which is also the path named in
    // the missing-file message.
    void init()
    {
        ambiente_ = std::make_unique<AmbienteTemporaneo>();
        voce_ = fs::path(orvanta::core::CartellaAvvioAutomatico()) / "orvanta.desktop";
        poema_ = orvanta::core::CartellaTemp() + "orvanta.plq";
    }
    // Dropping the environment after every test keeps an entry or poem written by one test out of
    // the next.
    void cleanup() { ambiente_.reset(); }

    void finestra()
    {
        ScriviFile(poema_, PoemaDiProva());
        NavigazioneRegistrata nav;
        orvanta::views::Tip tip(nav, AlMinimo());
        // Two buttons share the name Command1: index 0 is "&Successivo" and index 1 is "&Chiudi".
        const auto Command1 = Controlli<QPushButton, 2>(tip, "Command1");
        QCOMPARE(tip.windowTitle(), QStringLiteral("Pillole di..."));
        QVERIFY(tip.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(tip.windowType(), Qt::Tool); // kept out of the taskbar
        QVERIFY(!(tip.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(tip.windowFlags() & Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(tip.minimumSize(), tip.maximumSize());
        QVERIFY(tip.isWindow());
        QCOMPARE(Controllo<QLabel>(tip, "Label3")->text(),
                 QStringLiteral("Vorlano Belmurri Ostrana Orvanta"));
        QCOMPARE(Controllo<QCheckBox>(tip, "Check1")->text(), QStringLiteral("&Lancia all'avvio"));
        QCOMPARE(Controllo<QPushButton>(tip, "Va")->text(), QStringLiteral("&Vai al verso"));
        QCOMPARE(Command1[0]->text(), QStringLiteral("&Successivo"));
        QCOMPARE(Command1[1]->text(), QStringLiteral("&Chiudi"));
        QVERIFY(Command1[1]->isDefault());
        // The hidden list holds the drawn canto's verses, one row each, and is read back by the
        // draw tests below.
        QVERIFY(Controllo<QListWidget>(tip, "List1")->isHidden());
    }

    // The longest tercet of the built-in text (three verses that wrap) and every caption
    // have room in the fixed window with the desktop's fonts.
    void nessunTestoTagliato()
    {
        // Unpacks the built-in poem to the path the window reads; the check fails if the
        // extraction does.
        QVERIFY(orvanta::core::EstraiRisorsa("orvanta.plq", orvanta::core::RisorsaPoema));
        NavigazioneRegistrata nav;
        int estrazione = 0;
        // The first draw (the canto) gives 50 and every later one (the verse) gives 31. Canto 50
        // is 50 - 34 = Purgatorio 16, and verse index 31 yields "versi 32-34".
        orvanta::views::Tip tip(nav, std::make_unique<GeneratoreDato>([&estrazione](int, int) {
                                    return ++estrazione == 1 ? 50 : 31;
                                }));
        auto* Label4 = Controllo<QLabel>(tip, "Label4");
        auto* Check1 = Controllo<QCheckBox>(tip, "Check1");
        const auto Command1 = Controlli<QPushButton, 2>(tip, "Command1");
        QCOMPARE(Label4->text(), QStringLiteral("Purgatorio, Canto 16, versi 32-34"));
        for (const QLabel* l : {Controllo<QLabel>(tip, "Label1"), Controllo<QLabel>(tip, "Label3")})
            QVERIFY2(l->heightForWidth(l->width()) <= l->height(), qPrintable(l->text()));
        QVERIFY(Label4->sizeHint().width() <= Label4->width());
        QVERIFY(Check1->sizeHint().width() <= Check1->width());
        // Buttons: the caption and a margin each side (their size hint adds a minimum width).
        for (const QPushButton* p : {Controllo<QPushButton>(tip, "Va"), Command1[0], Command1[1]}) {
            // The mnemonic '&' is not painted, so it is removed before measuring the caption.
            const int testo =
                p->fontMetrics().horizontalAdvance(QString(p->text()).remove(QLatin1Char('&')));
            // The 12 pixels are the margin on both sides together.
            QVERIFY2(testo + 12 <= p->width(), qPrintable(p->text()));
            QVERIFY(tip.rect().contains(p->geometry()));
        }
    }

    // At any zoom the whole tercet can be read: the label holds all its wrapped lines (and
    // its longest word), and what the window does not show at once a scroll area around
    // the label reaches; the window stays on the screen.
    void terzinaInteraAdOgniZoom_data()
    {
        QTest::addColumn<int>("passi");
        QTest::addColumn<double>("punti");
        // Each row gives the number of Ctrl+Plus (positive) or Ctrl+Minus (negative) presses and
        // the point size expected afterwards. The rows' names mark 8.0 as the smallest size and
        // 48.0 as the largest.
        QTest::newRow("propria") << 0 << 11.25;
        QTest::newRow("piu-piccola") << -10 << 8.0;
        QTest::newRow("massima") << 40 << 48.0;
    }
    void terzinaInteraAdOgniZoom()
    {
        QFETCH(int, passi);
        QFETCH(double, punti);
        QVERIFY(orvanta::core::EstraiRisorsa("orvanta.plq", orvanta::core::RisorsaPoema));
        NavigazioneRegistrata nav;
        int estrazione = 0;
        // The longest tercet of the built-in text.
        orvanta::views::Tip tip(nav, std::make_unique<GeneratoreDato>([&estrazione](int, int) {
                                    return ++estrazione == 1 ? 50 : 31;
                                }));
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip));
        // The key clicks go to the window, not the label, so the zoom shortcut must work from the
        // window itself.
        for (int i = 0; i < std::abs(passi); ++i)
            QTest::keyClick(&tip, passi > 0 ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier);
        auto* Label1 = Controllo<QLabel>(tip, "Label1");
        QCOMPARE(Label1->font().pointSizeF(), punti);
        // Gives the relayout caused by the font change time to settle before sizes are read.
        QTest::qWait(50);

        QVERIFY2(Label1->heightForWidth(Label1->width()) <= Label1->height(),
                 "the label cuts its last lines");
        QVERIFY2(Label1->minimumSizeHint().width() <= Label1->width(), "a word is cut");
        // The label's rectangle in window coordinates. If the window holds all of it, no scrolling
        // is needed and the scroll checks are skipped.
        const QRect nellaFinestra(Label1->mapTo(&tip, QPoint(0, 0)), Label1->size());
        if (!tip.rect().contains(nellaFinestra)) {
            QScrollArea* area = nullptr;
            // The search walks up from the label's parent and stops at the first scroll area it
            // finds.
            for (QWidget* w = Label1->parentWidget(); w && !area; w = w->parentWidget())
                area = qobject_cast<QScrollArea*>(w);
            QVERIFY2(area, "the tercet is cut by the window and nothing scrolls it");
            QVERIFY(tip.rect().contains(QRect(area->mapTo(&tip, QPoint(0, 0)), area->size())));
            // The viewport plus the scroll range must cover the label, in both height and width;
            // otherwise part of it could never be scrolled into view.
            QVERIFY(area->viewport()->height() + area->verticalScrollBar()->maximum() >=
                    Label1->height());
            QVERIFY(area->viewport()->width() + area->horizontalScrollBar()->maximum() >=
                    Label1->width());
            // The verses' last line is reached.
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
            // With the scroll bar at its maximum, the label's bottom edge, mapped into viewport
            // coordinates, must lie inside the viewport.
            const QPoint fondo = Label1->mapTo(area->viewport(), QPoint(0, Label1->height()));
            QVERIFY(fondo.y() <= area->viewport()->height());
        }
        // Growing fonts must not push the window past the screen's available area.
        QVERIFY(tip.screen()->availableGeometry().contains(tip.geometry()));
    }

    void terzinaForzata_data()
    {
        QTest::addColumn<bool>("alMassimo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("riferimento");
        QTest::addColumn<int>("canto");
        // The lowest draws: canto 1, and verse 2, since verse 1 is never drawn.
        QTest::newRow("primo") << false << QStringLiteral("Secondo\r\nTerzo\r\nQuarto\r\n")
                               << QStringLiteral("Inferno, Canto 1, versi 2-4") << 1;
        // The highest: the last verse of canto 100, alone with two empty lines.
        QTest::newRow("ultimo") << true << QStringLiteral("Quarto\r\n\r\n\r\n")
                                << QStringLiteral("Paradiso, Canto 33, verso 4") << 100;
    }

    void terzinaForzata()
    {
        QFETCH(bool, alMassimo);
        QFETCH(QString, testo);
        QFETCH(QString, riferimento);
        QFETCH(int, canto);
        ScriviFile(poema_, PoemaDiProva());
        NavigazioneRegistrata nav;
        // The window draws in its constructor, so the tercet is already chosen when it returns.
        orvanta::views::Tip tip(nav, alMassimo ? AlMassimo() : AlMinimo());
        auto* List1 = Controllo<QListWidget>(tip, "List1");
        QCOMPARE(tip.TestoTerzina, testo);
        QCOMPARE(Controllo<QLabel>(tip, "Label1")->text(),
                 QString(testo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QCOMPARE(Controllo<QLabel>(tip, "Label4")->text(), riferimento);
        QCOMPARE(tip.CantoCasuale, canto);
        // The list holds the drawn canto's four verses with row 0 current. Every row stores the
        // canto index under Qt::UserRole.
        QCOMPARE(List1->count(), 4);
        QCOMPARE(List1->currentRow(), 0);
        for (int i = 0; i < List1->count(); ++i)
            QCOMPARE(List1->item(i)->data(Qt::UserRole).toInt(), canto);
    }

    // Seeded draws on the built-in text: every canto comes up, verse 1 never opens, both
    // reference forms occur, and book and canto follow from the canto index.
    void sorteggiSulTesto()
    {
        QVERIFY(orvanta::core::EstraiRisorsa("orvanta.plq", orvanta::core::RisorsaPoema));
        NavigazioneRegistrata nav;
        // A fixed seed makes the 2000 draws repeat from run to run, so the coverage checks below
        // are stable.
        orvanta::views::Tip tip(nav, std::make_unique<orvanta::core::GeneratoreUniforme>(4321u));
        auto* successivo = Controllo<QPushButton>(tip, "Command1", 0);
        auto* List1 = Controllo<QListWidget>(tip, "List1");
        auto* Label1 = Controllo<QLabel>(tip, "Label1");
        auto* Label4 = Controllo<QLabel>(tip, "Label4");
        std::set<int> canti;
        bool unVerso = false, treVersi = false, purgatorioUno = false;
        for (int i = 0; i < 2000; ++i) {
            successivo->click();
            canti.insert(tip.CantoCasuale);
            QVERIFY(tip.VersoScelto >= 1);
            QVERIFY(tip.VersoScelto < List1->count());
            // VersoScelto is a row of List1: the tercet shown opens with that row's verse, and it
            // is never row 0.
            QCOMPARE(Label1->text().section(QLatin1Char('\n'), 0, 0),
                     List1->item(tip.VersoScelto)->text());
            const int g = tip.CantoCasuale;
            // The canto index maps to the book in ranges: 1-34 is Inferno, 35-67 is Purgatorio,
            // 68-100 is Paradiso. For example, 35 is Purgatorio 1, 67 is Purgatorio 33 and 68 is
            // Paradiso 1.
            const QString libro = g > 67   ? QStringLiteral("Paradiso")
                                  : g > 34 ? QStringLiteral("Purgatorio")
                                           : QStringLiteral("Inferno");
            QCOMPARE(tip.CanticaScelta, libro);
            QCOMPARE(tip.CantoScelto, g > 67 ? g - 67 : g > 34 ? g - 34 : g);
            const QString inizio =
                libro + QStringLiteral(", Canto ") + QString::number(tip.CantoScelto);
            QVERIFY(Label4->text().startsWith(inizio));
            // Purgatorio 1 (index 35) is checked on its own because it lies right on a range
            // boundary.
            purgatorioUno |= Label4->text().startsWith(QStringLiteral("Purgatorio, Canto 1,"));
            unVerso |= Label4->text().contains(QStringLiteral(", verso "));
            treVersi |= Label4->text().contains(QStringLiteral(", versi "));
        }
        // A set of 100 values running from 1 to 100 means every canto was drawn at least once.
        QCOMPARE(static_cast<int>(canti.size()), 100);
        QCOMPARE(*canti.begin(), 1);
        QCOMPARE(*canti.rbegin(), 100);
        QVERIFY(unVerso);
        QVERIFY(treVersi);
        QVERIFY(purgatorioUno);
    }

    void poemaMancante()
    {
        // No poem is written here, so the constructor finds no file and shows exactly one message
        // through the fake dialogs.
        DialoghiFinti dialoghi;
        NavigazioneRegistrata nav;
        orvanta::views::Tip tip(nav, AlMinimo());
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo,
                 QStringLiteral("Impossibile trovare il file\n") + QString::fromStdString(poema_));
        QCOMPARE(dialoghi.messaggi[0].icona, orvanta::views::Icona::Esclamazione);
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Ostrana Orvanta"));
        QVERIFY(Controllo<QLabel>(tip, "Label1")->text().isEmpty());
        QVERIFY(Controllo<QLabel>(tip, "Label4")->text().isEmpty());
        QVERIFY(tip.CanticaScelta.isEmpty());
        // Each further draw reports the missing file again.
        Controllo<QPushButton>(tip, "Command1", 0)->click();
        QCOMPARE(dialoghi.messaggi.size(), 2);
        // With nothing on show the reader opens at its start.
        Controllo<QPushButton>(tip, "Va")->click();
        QCOMPARE(nav.salti.size(), std::size_t{1});
        // The jump target falls back to book 0, canto 1, verse 1 when no tercet is on show.
        QCOMPARE(nav.salti[0].libro, 0);
        QCOMPARE(nav.salti[0].canto, 1);
        QCOMPARE(nav.salti[0].verso, 1);
    }

    void vaiAlVerso_data()
    {
        QTest::addColumn<bool>("alMassimo");
        QTest::addColumn<int>("libro");
        QTest::addColumn<int>("canto");
        QTest::addColumn<int>("verso");
        QTest::newRow("Inferno 1, verso 2") << false << 0 << 1 << 2;
        // The book is a zero-based index: 0 is Inferno and 2 is Paradiso. The verse is the first
        // verse of the tercet on show.
        QTest::newRow("Paradiso 33, verso 4") << true << 2 << 33 << 4;
    }

    void vaiAlVerso()
    {
        QFETCH(bool, alMassimo);
        QFETCH(int, libro);
        QFETCH(int, canto);
        QFETCH(int, verso);
        ScriviFile(poema_, PoemaDiProva());
        NavigazioneRegistrata nav;
        orvanta::views::Tip tip(nav, alMassimo ? AlMassimo() : AlMinimo());
        tip.show();
        // Ticking the box before jumping shows that the jump closes the window the same way the
        // buttons do, including the autostart registration.
        Controllo<QCheckBox>(tip, "Check1")->setChecked(true);
        Controllo<QPushButton>(tip, "Va")->click();
        QCOMPARE(nav.salti.size(), std::size_t{1});
        QCOMPARE(nav.salti[0].libro, libro);
        QCOMPARE(nav.salti[0].canto, canto);
        QCOMPARE(nav.salti[0].verso, verso);
        QVERIFY(!tip.isVisible());
        // Leaving by the jump updates the registration too.
        QVERIFY(fs::exists(voce_));
    }

    // Ticked on closing: the entry runs this program with "/t"; any entry with a command
    // ticks the box at the next opening; unticked on closing: the entry is deleted.
    void registrazioneAllaChiusura()
    {
        ScriviFile(poema_, PoemaDiProva());
        NavigazioneRegistrata nav;
        {
            // The braces destroy each window before the entry is inspected.
            orvanta::views::Tip tip(nav, AlMinimo());
            auto* Check1 = Controllo<QCheckBox>(tip, "Check1");
            QVERIFY(!Check1->isChecked());
            tip.show();
            Check1->setChecked(true);
            Controllo<QPushButton>(tip, "Command1", 1)->click();
            QVERIFY(!tip.isVisible());
        }
        // The stored command must be exactly the one built for the program that would be launched.
        QCOMPARE(orvanta::core::LeggiValoreRegistro(orvanta::core::CartellaAvvioAutomatico(),
                                                    orvanta::core::VoceAvvio),
                 orvanta::core::ComandoAvvio(orvanta::core::ProgrammaDaAvviare()));
        // Another program's command still counts: any entry with a command makes the next window
        // open with the box ticked.
        ScriviFile(voce_, "[Desktop Entry]\nExec=altro\n");
        {
            orvanta::views::Tip tip(nav, AlMinimo());
            auto* Check1 = Controllo<QCheckBox>(tip, "Check1");
            QVERIFY(Check1->isChecked());
            tip.show();
            Check1->setChecked(false);
            // A plain close() follows the same path as the close button.
            tip.close(); // the close box, or the main window closing the views
        }
        QVERIFY(!fs::exists(voce_));
    }

    // The program's exit deletes the window without closing it: nothing is written.
    void usciteSenzaChiusuraNonRegistrano()
    {
        ScriviFile(poema_, PoemaDiProva());
        NavigazioneRegistrata nav;
        {
            // Destroying a shown window without closing it leaves the disk untouched, even with
            // the box ticked.
            orvanta::views::Tip tip(nav, AlMinimo());
            tip.show();
            Controllo<QCheckBox>(tip, "Check1")->setChecked(true);
        }
        QVERIFY(!fs::exists(voce_));
    }

    void invio()
    {
        ScriviFile(poema_, PoemaDiProva());
        NavigazioneRegistrata nav;
        int estrazioni = 0;
        // The counter shows how many draws each action costs.
        orvanta::views::Tip tip(nav, AlMinimo(&estrazioni));
        auto* Check1 = Controllo<QCheckBox>(tip, "Check1");
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip));
        // Opening costs two draws, one for the canto and one for the verse, as the seeded lambda
        // in nessunTestoTagliato also shows.
        QCOMPARE(estrazioni, 2);
        Controllo<QPushButton>(tip, "Command1", 0)->setFocus();
        // Enter on the focused "&Successivo" presses that button, so two more draws follow and the
        // window stays open.
        QTest::keyClick(&tip, Qt::Key_Return);
        QCOMPARE(estrazioni, 4);
        QVERIFY(tip.isVisible());
        // Elsewhere Enter presses the default button, "&Chiudi".
        Check1->setChecked(true);
        Check1->setFocus();
        QTest::keyClick(&tip, Qt::Key_Return);
        QVERIFY(!tip.isVisible());
        QVERIFY(fs::exists(voce_));
    }

private:
    // Recreated in init and released in cleanup for every test function.
    std::unique_ptr<AmbienteTemporaneo> ambiente_;
    fs::path voce_;
    std::string poema_;
};

// Runs every private slot as a test, with init and cleanup around each one.
QTEST_MAIN(TestTip)
#include "test_tip.moc"
