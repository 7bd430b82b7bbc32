// The study controls in the views' fixed sizes: the search view with its options and
// "Tutti" used, the reader with a citation refused in "Vai a:". Each view must lay out in
// its size with no control squeezed below what it needs. With ORVANTA_SCHERMATE naming a
// folder (the end-to-end run under Xvfb sets it), the pictures are saved there: the two
// views, and the reader's tooltips for the refused citation and for a verse's rhymes.
#include "views/Orvanta.h"
#include "views/Ricerca.h"

#include "views/impaginazione.h"
#include "support/gui/schermate.h"
#include "support/gui/viste_lettura.h"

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

using namespace orvanta::core;
using namespace orvanta::views;
using orvanta::test::Salva;
using orvanta::test::SalvaConSuggerimento;

namespace {

// The view's layout needs no more than the view's fixed size, and each control has at
// least the room it asks for, inside the view.
void VerificaCheStiaNellaVista(QWidget& vista, const QList<QWidget*>& controlli)
{
    const QSize dimensione = DimensioneVista();
    const QSize minima = vista.layout()->minimumSize();
    QVERIFY2(minima.width() <= dimensione.width() && minima.height() <= dimensione.height(),
             qPrintable(QStringLiteral("needs %1 x %2").arg(minima.width()).arg(minima.height())));
    for (QWidget* c : controlli) {
        QVERIFY2(c->isVisible(), qPrintable(c->objectName()));
        const QRect dove(c->mapTo(&vista, QPoint(0, 0)), c->size());
        QVERIFY2(vista.rect().contains(dove), qPrintable(c->objectName()));
        QVERIFY2(c->width() >= c->minimumSizeHint().width() && c->height() >= c->minimumSizeHint().height(),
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
        vista.IgnoraAccenti->setChecked(true);
        vista.ParolaIntera->setChecked(true);
        banco_.dialoghi->testi = {"e"};
        QTest::mouseClick(vista.Tutti, Qt::LeftButton);
        QVERIFY(!vista.Conteggi[3]->text().isEmpty());
        QList<QWidget*> controlli{vista.IgnoraAccenti, vista.ParolaIntera, vista.Tutti, vista.btnFind[0], vista.btnFind[1],
                                  vista.Label10, vista.Label4};
        for (QLabel* c : vista.Conteggi)
            controlli.append(c);
        VerificaCheStiaNellaVista(vista, controlli);
        Salva(vista, "schermata_ricerca_tutti.png");
    }

    void orvantaConVaiA()
    {
        Orvanta vista(banco_.stato);
        vista.resize(vista.sizeHint());
        vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vista));
        QTest::keyClicks(vista.VaiA, "Inferno 35, 7");
        QTest::keyClick(vista.VaiA, Qt::Key_Return);
        QVERIFY(vista.ErroreVaiA->isVisible());
        VerificaCheStiaNellaVista(vista, QList<QWidget*>{vista.VaiA, vista.IgnoraAccenti, vista.ParolaIntera, vista.btnFind[0],
                                                         vista.btnPrint, vista.Option2, vista.Navigator[3], vista.Label3});
        Salva(vista, "schermata_orvanta_vai_a.png");
        SalvaConSuggerimento(vista, vista.VaiA, QPoint(10, vista.VaiA->height()), vista.VaiA->toolTip(),
                             "schermata_orvanta_vai_a_suggerimento.png");
        // A good citation, and the rhyme partners of its verse in that verse's tooltip.
        vista.VaiA->clear();
        QTest::keyClicks(vista.VaiA, "Inf. V 100");
        QTest::keyClick(vista.VaiA, Qt::Key_Return);
        QVERIFY(!vista.ErroreVaiA->isVisible());
        const QRect verso = vista.List1->visualItemRect(vista.List1->item(99));
        SalvaConSuggerimento(vista, vista.List1->viewport(), verso.center(), vista.List1->item(99)->toolTip(),
                             "schermata_orvanta_rime.png");
    }
};

QTEST_MAIN(TestSchermate)
#include "test_schermate.moc"
