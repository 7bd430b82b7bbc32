// The study controls in the views' fixed sizes: the search view with its options and
// "Tutti" used, the reader with a citation refused in "Vai a:". Each view must lay out in
// its size with no control squeezed below what it needs. With ORVANTA_SCHERMATE naming a
// folder (the end-to-end run under Xvfb sets it), the pictures are saved there: the two
// views, and the reader's tooltips for the refused citation and for a verse's rhymes.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolTip>
#include <QtTest>

#include "support/gui/controlli.h"
#include "support/gui/schermate.h"
#include "support/gui/viste_lettura.h"
#include "views/Orvanta.h"
#include "views/Ricerca.h"
#include "views/impaginazione.h"

using namespace orvanta::core;
using namespace orvanta::views;
using orvanta::test::Controllo;
using orvanta::test::Salva;
using orvanta::test::SalvaConSuggerimento;

namespace {

// The view's layout needs no more than the view's fixed size, and each control named has
// at least the room it asks for, inside the view.
void VerificaCheStiaNellaVista(QWidget& vista, const QStringList& nomi)
{
    const QSize dimensione = DimensioneVista();
    const QSize minima = vista.layout()->minimumSize();
    QVERIFY2(minima.width() <= dimensione.width() && minima.height() <= dimensione.height(),
             qPrintable(QStringLiteral("needs %1 x %2").arg(minima.width()).arg(minima.height())));
    for (const QString& nome : nomi) {
        const QWidget* c = Controllo<QWidget>(vista, nome);
        QVERIFY2(c->isVisible(), qPrintable(c->objectName()));
        const QRect dove(c->mapTo(&vista, QPoint(0, 0)), c->size());
        QVERIFY2(vista.rect().contains(dove), qPrintable(c->objectName()));
        QVERIFY2(c->width() >= c->minimumSizeHint().width() &&
                     c->height() >= c->minimumSizeHint().height(),
                 qPrintable(c->objectName()));
    }
}

} // namespace

class TestSchermate : public QObject {
    Q_OBJECT

private:
    orvanta::test::BancoViste banco_;

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    void init()
    {
        banco_.Prepara();
        QVERIFY(orvanta::test::PreparaTesto("incorporato"));
    }
    void cleanup() { banco_.Libera(); }

    void ricercaConTutti()
    {
        Ricerca vista(banco_.stato);
        vista.resize(vista.sizeHint());
        vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vista));
        Controllo<QCheckBox>(vista, "IgnoraAccenti")->setChecked(true);
        Controllo<QCheckBox>(vista, "ParolaIntera")->setChecked(true);
        banco_.dialoghi->testi = {"e"};
        QTest::mouseClick(Controllo<QPushButton>(vista, "Tutti"), Qt::LeftButton);
        QVERIFY(!Controllo<QLabel>(vista, "Conteggi", 3)->text().isEmpty());
        // The list of hits, shown now, takes its room at the next layout pass.
        QCoreApplication::sendPostedEvents();
        VerificaCheStiaNellaVista(vista, {"IgnoraAccenti", "ParolaIntera", "Tutti", "btnFind0",
                                          "btnFind1", "Label10", "Label4", "Conteggi0", "Conteggi1",
                                          "Conteggi2", "Conteggi3", "ElencoTutti"});
        Salva(vista, "schermata_ricerca_tutti.png");
    }

    void orvantaConVaiA()
    {
        Orvanta vista(banco_.stato);
        vista.resize(vista.sizeHint());
        vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vista));
        auto* VaiA = Controllo<QLineEdit>(vista, "VaiA");
        auto* ErroreVaiA = Controllo<QAction>(vista, "ErroreVaiA");
        QTest::keyClicks(VaiA, "Inferno 35, 7");
        QTest::keyClick(VaiA, Qt::Key_Return);
        QVERIFY(ErroreVaiA->isVisible());
        VerificaCheStiaNellaVista(vista, {"VaiA", "IgnoraAccenti", "ParolaIntera", "btnFind0",
                                          "btnPrint", "Option2", "Navigator3", "Label3"});
        Salva(vista, "schermata_orvanta_vai_a.png");
        SalvaConSuggerimento(vista, VaiA, QPoint(10, VaiA->height()), VaiA->toolTip(),
                             "schermata_orvanta_vai_a_suggerimento.png");
        // A good citation, and the rhyme partners of its verse in that verse's tooltip.
        VaiA->clear();
        QTest::keyClicks(VaiA, "Inf. V 100");
        QTest::keyClick(VaiA, Qt::Key_Return);
        QVERIFY(!ErroreVaiA->isVisible());
        auto* List1 = Controllo<QListWidget>(vista, "List1");
        const QRect verso = List1->visualItemRect(List1->item(99));
        SalvaConSuggerimento(vista, List1->viewport(), verso.center(), List1->item(99)->toolTip(),
                             "schermata_orvanta_rime.png");
    }
};

QTEST_MAIN(TestSchermate)
#include "test_schermate.moc"
