// The reader's "Metrica": its toggle draws the verses with their metre marked and the
// stressed syllables in bold, the current verse with its positions under it, and adds the
// verse's count, type and stresses to its tooltip; the choice is kept for the next start,
// and turned off the list draws exactly as before.
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QListWidget>
#include <QTextLayout>
#include <QToolTip>
#include <QtTest>

#include "core/sistema/preferenze.h"
#include "core/studio/stato.h"
#include "support/gui/controlli.h"
#include "support/gui/suggerimenti.h"
#include "support/gui/viste_lettura.h"
#include "views/Orvanta.h"
#include "views/delegato_versi.h"
#include "views/metrica_versi.h"
#include "views/preferenze_viste.h"

#include <algorithm>
#include <memory>

using namespace orvanta;
using orvanta::test::Controllo;

namespace {

// The first and last columns of `riga` that hold a dark pixel.
std::pair<int, int> Inchiostro(const QImage& immagine, const QRect& riga)
{
    int primo = -1, ultimo = -1;
    for (int x = riga.left(); x <= riga.right() && x < immagine.width(); ++x)
        for (int y = riga.top(); y <= riga.bottom() && y < immagine.height(); ++y)
            if (qGray(immagine.pixel(x, y)) < 160) {
                if (primo < 0)
                    primo = x;
                ultimo = x;
                break;
            }
    return {primo, ultimo};
}

// Whether the band of `riga` from `alto` down holds a dark pixel.
bool Scuro(const QImage& immagine, const QRect& riga, int alto)
{
    for (int y = alto; y <= riga.bottom(); ++y)
        for (int x = riga.left(); x <= riga.right(); ++x)
            if (qGray(immagine.pixel(x, y)) < 160)
                return true;
    return false;
}

qreal Larghezza(const QString& testo, const QFont& font,
                const QList<QTextLayout::FormatRange>& formati)
{
    QTextLayout layout(testo, font);
    layout.setFormats(formati);
    layout.beginLayout();
    QTextLine riga = layout.createLine();
    riga.setLineWidth(1e6);
    layout.endLayout();
    return riga.naturalTextWidth();
}

} // namespace

class TestMetricaLettore : public QObject {
    Q_OBJECT

private:
    orvanta::test::BancoViste banco_;

private slots:
    void init()
    {
        banco_.Prepara();
        views::RicaricaPreferenze();
        // The real text, whose first verse the tooltip check scans by hand.
        if (!test::PreparaTesto(QStringLiteral("riferimento")))
            QSKIP("the reference text is not installed");
    }
    void cleanup() { banco_.Libera(); }

    // Verse 1 drawn with its marks and bold syllables is as wide as its marked layout, not
    // as the same marks without bold; the current verse 6 grows by its positions, which
    // follow the current verse; turned off, the list is drawn as before.
    void segniEGrassetto()
    {
        auto vista = banco_.Lettore(1400);
        QVERIFY(vista);
        auto* lista = Controllo<QListWidget>(*vista, "List1");
        auto* metrica = Controllo<QAction>(*vista, "Metrica");
        QVERIFY(!metrica->isChecked());
        lista->setCurrentRow(5, QItemSelectionModel::ClearAndSelect);
        lista->scrollToTop();
        QApplication::processEvents();
        const QImage piano = lista->viewport()->grab().toImage();
        const QRect primo = lista->visualItemRect(lista->item(0));
        const int altezzaPiana = lista->visualItemRect(lista->item(5)).height();
        QCOMPARE(lista->visualItemRect(lista->item(4)).height(), altezzaPiana);

        QTest::keyClick(lista, Qt::Key_M, Qt::ControlModifier);
        QTRY_COMPARE(lista->visualItemRect(lista->item(5)).height() > altezzaPiana, true);
        QVERIFY(metrica->isChecked());
        const QImage segnato = lista->viewport()->grab().toImage();
        QVERIFY(segnato != piano);

        const QString verso = lista->item(0)->text();
        const views::VersoMetrico metrico = views::MarcaVerso(verso, Qt::gray);
        QVERIFY(metrico.testo.contains(QChar(0x00B7)));
        QList<QTextLayout::FormatRange> senzaGrassetto;
        for (const auto& f : metrico.formati)
            if (f.format.fontWeight() != QFont::Bold)
                senzaGrassetto.push_back(f);
        const QFont font = lista->font();
        const qreal conGrassetto = Larghezza(metrico.testo, font, metrico.formati);
        const qreal soloSegni = Larghezza(metrico.testo, font, senzaGrassetto);
        QVERIFY2(conGrassetto - soloSegni >= 3,
                 qPrintable(QStringLiteral("%1 %2").arg(conGrassetto).arg(soloSegni)));
        const auto [inizioPiano, finePiano] = Inchiostro(piano, primo);
        const auto [inizio, fine] = Inchiostro(segnato, lista->visualItemRect(lista->item(0)));
        QCOMPARE(inizio, inizioPiano);
        const qreal atteso = finePiano + conGrassetto - Larghezza(verso, font, {});
        QVERIFY2(std::abs(fine - atteso) <= 2,
                 qPrintable(QStringLiteral("%1 ~ %2 (senza grassetto %3)")
                                .arg(fine)
                                .arg(atteso)
                                .arg(finePiano + soloSegni - Larghezza(verso, font, {}))));

        // The positions under the current verse only, and under the next one chosen.
        const int sotto = qRound(views::AltezzaPosizioni(font));
        const QRect corrente = lista->visualItemRect(lista->item(5));
        const int altro = lista->visualItemRect(lista->item(4)).height();
        QVERIFY2(
            std::abs(corrente.height() - altro - sotto) <= 1,
            qPrintable(QStringLiteral("%1 %2 %3").arg(corrente.height()).arg(altro).arg(sotto)));
        QVERIFY(Scuro(segnato, corrente, corrente.bottom() - sotto + 3));
        lista->setCurrentRow(4, QItemSelectionModel::ClearAndSelect);
        QTRY_VERIFY(lista->visualItemRect(lista->item(5)).height() < corrente.height());
        QVERIFY(std::abs(corrente.height() - lista->visualItemRect(lista->item(5)).height() -
                         sotto) <= 1);
        QVERIFY(std::abs(lista->visualItemRect(lista->item(4)).height() - altro - sotto) <= 1);

        metrica->trigger();
        lista->setCurrentRow(5, QItemSelectionModel::ClearAndSelect);
        lista->scrollToTop();
        QTRY_COMPARE(lista->visualItemRect(lista->item(4)).height(), altezzaPiana);
        QCOMPARE(lista->viewport()->grab().toImage(), piano);
    }

    // The rows of a canto are sized before their layouts are made, and only the rows drawn
    // get one: every row keeps its size once drawn, in a wide list and in a narrow one
    // where verses wrap.
    void righeMisurateSenzaImpaginare()
    {
        for (const int larghezza : {1400, 260}) {
            auto vista = banco_.Lettore(larghezza);
            QVERIFY(vista);
            auto* lista = Controllo<QListWidget>(*vista, "List1");
            Controllo<QAction>(*vista, "Metrica")->trigger();
            lista->scrollToTop();
            QApplication::processEvents();
            QList<int> prima;
            for (int i = 0; i < lista->count(); ++i)
                prima.push_back(lista->visualItemRect(lista->item(i)).height());
            for (int i = 0; i < lista->count(); i += 4) {
                lista->scrollToItem(lista->item(i));
                lista->viewport()->repaint();
            }
            QTest::qWait(50);
            QApplication::processEvents();
            QList<int> dopo;
            for (int i = 0; i < lista->count(); ++i)
                dopo.push_back(lista->visualItemRect(lista->item(i)).height());
            QCOMPARE(dopo, prima);
            // Wide, every verse on one line; narrow, some on two (the current verse is taller
            // by its positions either way).
            prima.removeAt(lista->currentRow());
            const auto [minima, massima] = std::minmax_element(prima.begin(), prima.end());
            QCOMPARE(*massima > *minima + 2, larghezza < 1000);
        }
    }

    void ricordata()
    {
        {
            auto vista = banco_.Lettore(1400);
            QVERIFY(vista);
            QTest::keyClick(Controllo<QListWidget>(*vista, "List1"), Qt::Key_M,
                            Qt::ControlModifier);
            QVERIFY(core::LeggiPreferenze().VeroFalso("lettura.metrica", false));
        }
        views::RicaricaPreferenze();
        {
            views::Orvanta vista(banco_.stato);
            auto* lista = Controllo<QListWidget>(vista, "List1");
            QVERIFY(Controllo<QAction>(vista, "Metrica")->isChecked());
            QVERIFY(dynamic_cast<views::DelegatoVersi*>(lista->itemDelegate())->Metrica());
            Controllo<QAction>(vista, "Metrica")->trigger();
            QVERIFY(!dynamic_cast<views::DelegatoVersi*>(lista->itemDelegate())->Metrica());
        }
        QVERIFY(!core::LeggiPreferenze().VeroFalso("lettura.metrica", true));
    }

    // The verse's own tooltip (its rhymes) follows the metre's line, as plain text.
    void suggerimento()
    {
        auto vista = banco_.Lettore(1400);
        QVERIFY(vista);
        auto* lista = Controllo<QListWidget>(*vista, "List1");
        lista->scrollToTop();
        const QString proprio = lista->item(0)->toolTip();
        QVERIFY(!proprio.isEmpty());
        QCOMPARE(orvanta::test::SuggerimentoRiga(*lista, 0), proprio);
        Controllo<QAction>(*vista, "Metrica")->trigger();
        QCOMPARE(orvanta::test::SuggerimentoRiga(*lista, 0),
                 QStringLiteral("11 sillabe, a maiore (2-6-8-10)\n\n") + proprio);
    }
};

QTEST_MAIN(TestMetricaLettore)
#include "test_metrica_lettore.moc"
