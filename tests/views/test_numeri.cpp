// The numbers view: its fixed figures against the poem text, the frames at their twip
// positions, the right-aligned column, and labels that have room for their text.
#include "Numeri.h"
#include "ambiente_temporaneo.h"
#include "schermo.h"

#include <QFrame>
#include <QLabel>
#include <QTest>

#include <filesystem>
#include <fstream>

using namespace orvanta::test;

namespace {

// Verse lines (non-empty lines other than the final NUL line) and cantos of a poem file.
struct Conteggio {
    int versi = 0;
    int canti = 0;
};

Conteggio Conta(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    Conteggio c;
    int vuote = 0;
    for (std::string riga; std::getline(in, riga);) {
        if (!riga.empty() && riga.back() == '\r')
            riga.pop_back();
        if (riga.empty())
            ++vuote;
        else if (riga != std::string(1, '\0'))
            ++c.versi;
    }
    c.canti = vuote - 2; // the two empty lines after the last canto open none
    return c;
}

QString Numero(int n)
{
    QLocale italiano(QLocale::Italian);
    return italiano.toString(n);
}

} // namespace

class TestNumeri : public QObject {
    Q_OBJECT

private slots:
    void cifreComeIlTesto()
    {
        orvanta::views::Numeri vista;
        QCOMPARE(vista.windowTitle(), QStringLiteral("I numeri"));
        const Conteggio c = Conta(TestoSostitutivo());
        QCOMPARE(vista.Cifre[0]->text(), QStringLiteral("3"));
        QCOMPARE(vista.Cifre[1]->text(), Numero(c.canti));
        QCOMPARE(vista.Cifre[2]->text(), QStringLiteral("4.745"));
        QCOMPARE(vista.Cifre[3]->text(), Numero(c.versi));
        QCOMPARE(vista.Date[1]->text(), QStringLiteral("1316"));
    }

    // Only the counts are compared: the character total is a fixed figure of the view, not
    // one counted from the text installed.
    void versiComeIlTestoVero()
    {
        const auto vero = TestoRiferimento();
        if (vero.empty())
            QSKIP("the reference poem text (../shared/data/reference) is absent");
        orvanta::views::Numeri vista;
        const Conteggio c = Conta(vero);
        QCOMPARE(vista.Cifre[1]->text(), Numero(c.canti));
        QCOMPARE(vista.Cifre[3]->text(), Numero(c.versi));
    }

    void corniciEColonna()
    {
        orvanta::views::Numeri vista;
        QCOMPARE(vista.Frame1[0]->geometry(), orvanta::widgets::RettangoloTwips(2160, 1185, 6825, 2190));
        QCOMPARE(vista.Frame1[1]->geometry(), orvanta::widgets::RettangoloTwips(4020, 3405, 4965, 2130));
        for (const auto& colonna : {vista.Cifre, vista.Date}) {
            for (const QLabel* l : colonna) {
                QVERIFY(l->alignment() & Qt::AlignRight);
                QCOMPARE(l->geometry().right(), colonna[0]->geometry().right());
            }
        }
        QCOMPARE(vista.palette().color(QPalette::Window), vista.palette().color(QPalette::Button));
        // The picture at the lower left: left of the second frame, down to its bottom.
        QVERIFY(vista.Image1->geometry().right() < vista.Frame1[1]->geometry().left());
        QCOMPARE(vista.Image1->geometry().bottom(), vista.Frame1[1]->geometry().bottom());
    }

    // With the desktop's fonts every label still has room for its whole text.
    void nessunTestoTagliato()
    {
        orvanta::views::Numeri vista;
        vista.resize(vista.sizeHint());
        const auto etichette = vista.findChildren<QLabel*>();
        QVERIFY(etichette.size() >= 25);
        for (const QLabel* l : etichette) {
            QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(l->text()));
            QVERIFY2(l->sizeHint().height() <= l->height(), qPrintable(l->text()));
            QVERIFY2(vista.rect().contains(l->geometry().translated(l->parentWidget()->mapTo(&vista, QPoint()))),
                     qPrintable(l->text()));
        }
    }
};

QTEST_MAIN(TestNumeri)
#include "test_numeri.moc"
