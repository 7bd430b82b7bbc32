// Reading comfortably: the text of the reading views zooms with the keys and the wheel and
// is found again at the next start; the reader's verses wrap with a hanging indent beside
// their numbers; the reader's font and numbers are chosen in its menu and remembered.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QWheelEvent>
#include <QtTest>

#include "core/sistema/preferenze.h"
#include "core/sistema/risorse.h"
#include "core/studio/stato.h"
#include "support/gui/controlli.h"
#include "support/gui/viste_lettura.h"
#include "views/Orvanta.h"
#include "views/Ricerca.h"
#include "views/Tip.h"
#include "views/Vorlano.h"
#include "views/delegato_versi.h"
#include "views/navigazione.h"
#include "views/preferenze_viste.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

using namespace orvanta;
using orvanta::test::Controllo;

namespace {

class NessunaNavigazione final : public views::Navigazione {
public:
    void VaiAlVerso(int, int, int) override {}
};

// A view whose text zooms: how it is made, the control whose text zooms, the control that
// has the focus when the keys are pressed, the key it is kept under and its own size.
struct VistaZoom {
    const char* nome;
    std::function<std::unique_ptr<QWidget>(core::StatoApplicazione&)> crea;
    const char* testo;
    const char* fuoco;
    const char* chiave;
    double predefinito;
};

NessunaNavigazione navigazione;

const std::array<VistaZoom, 4> visteZoom{{
    {"lettore", [](core::StatoApplicazione& s) { return std::make_unique<views::Orvanta>(s); },
     "List1", "List1", "zoom.lettore", 9.75},
    {"ricerca", [](core::StatoApplicazione& s) { return std::make_unique<views::Ricerca>(s); },
     "List1", "List1", "zoom.ricerca", 9.75},
    {"biografia", [](core::StatoApplicazione&) { return std::make_unique<views::Vorlano>(); },
     "List1", "List1", "zoom.biografia", 9.75},
    {"terzina", [](core::StatoApplicazione&) { return std::make_unique<views::Tip>(navigazione); },
     "Label1", "Command11", "zoom.terzina", 11.25},
}};

double Punti(QWidget& vista, const char* testo)
{
    return Controllo<QWidget>(vista, testo)->font().pointSizeF();
}

void Tasto(QWidget& vista, const char* fuoco, Qt::Key tasto)
{
    QTest::keyClick(Controllo<QWidget>(vista, fuoco), tasto, Qt::ControlModifier);
}

void Rotella(QWidget& vista, const char* testo, int gradi, Qt::KeyboardModifiers modificatori)
{
    QWidget* bersaglio = Controllo<QWidget>(vista, testo);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(bersaglio))
        bersaglio = area->viewport();
    const QPointF centro = QRectF(bersaglio->rect()).center();
    QWheelEvent evento(centro, bersaglio->mapToGlobal(centro), QPoint(), QPoint(0, gradi * 8),
                       Qt::NoButton, modificatori, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bersaglio, &evento);
}

// The columns of `riga` (in the image of the list) that hold a dark pixel, left to right.
QList<int> ColonneScure(const QImage& immagine, const QRect& riga)
{
    QList<int> colonne;
    for (int x = riga.left(); x <= riga.right() && x < immagine.width(); ++x)
        for (int y = riga.top(); y <= riga.bottom() && y < immagine.height(); ++y)
            if (qGray(immagine.pixel(x, y)) < 160) {
                colonne.append(x);
                break;
            }
    return colonne;
}

views::DelegatoVersi* Delegato(views::Orvanta& vista)
{
    return dynamic_cast<views::DelegatoVersi*>(
        Controllo<QListWidget>(vista, "List1")->itemDelegate());
}

} // namespace

class TestLettura : public QObject {
    Q_OBJECT

private:
    orvanta::test::BancoViste banco_;

    static void Vista_data()
    {
        QTest::addColumn<int>("vista");
        for (std::size_t i = 0; i < visteZoom.size(); ++i)
            QTest::newRow(visteZoom[i].nome) << static_cast<int>(i);
    }

private slots:
    void init()
    {
        banco_.Prepara();
        views::RicaricaPreferenze();
        QVERIFY(test::PreparaTesto(QStringLiteral("incorporato")));
        QVERIFY(core::EstraiRisorsa("vorlano.plq", core::RisorsaBiografia));
    }
    void cleanup() { banco_.Libera(); }

    void zoomAPassi_data() { Vista_data(); }
    void zoomAPassi()
    {
        QFETCH(int, vista);
        const VistaZoom& v = visteZoom[static_cast<std::size_t>(vista)];
        const double uno = std::floor(v.predefinito) + 1;
        const auto salvato = [&] { return core::LeggiPreferenze().Intero(v.chiave, 0, 0, 1000); };
        {
            auto w = v.crea(banco_.stato);
            QCOMPARE(Punti(*w, v.testo), v.predefinito);
            Tasto(*w, v.fuoco, Qt::Key_Plus);
            QCOMPARE(Punti(*w, v.testo), uno);
            QCOMPARE(salvato(), static_cast<int>(uno));
            Tasto(*w, v.fuoco, Qt::Key_Equal);
            QCOMPARE(Punti(*w, v.testo), uno + 1);
            Tasto(*w, v.fuoco, Qt::Key_Minus);
            QCOMPARE(Punti(*w, v.testo), uno);
            Rotella(*w, v.testo, 15, Qt::ControlModifier);
            QCOMPARE(Punti(*w, v.testo), uno + 1);
            Rotella(*w, v.testo, -15, Qt::ControlModifier);
            QCOMPARE(Punti(*w, v.testo), uno);
            // The wheel without Ctrl scrolls, and a key without Ctrl is no zoom.
            Rotella(*w, v.testo, 15, Qt::NoModifier);
            QTest::keyClick(Controllo<QWidget>(*w, v.fuoco), Qt::Key_Plus);
            QCOMPARE(Punti(*w, v.testo), uno);
            Tasto(*w, v.fuoco, Qt::Key_0);
            QCOMPARE(Punti(*w, v.testo), v.predefinito);
            // Back to its own size, the view keeps no number of its own.
            QCOMPARE(salvato(), 0);
            for (int i = 0; i < 60; ++i)
                Tasto(*w, v.fuoco, Qt::Key_Plus);
            QCOMPARE(Punti(*w, v.testo), 48.0);
            QCOMPARE(salvato(), 48);
            for (int i = 0; i < 60; ++i)
                Tasto(*w, v.fuoco, Qt::Key_Minus);
            QCOMPARE(Punti(*w, v.testo), 8.0);
            Tasto(*w, v.fuoco, Qt::Key_Plus);
            Tasto(*w, v.fuoco, Qt::Key_Plus);
        }
        // The next start, from the file.
        views::RicaricaPreferenze();
        auto w = v.crea(banco_.stato);
        QCOMPARE(Punti(*w, v.testo), 10.0);
    }

    void zoomDalFile_data()
    {
        QTest::addColumn<int>("vista");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<double>("atteso");
        // clang-format off
        QTest::newRow("lettore 20")      << 0 << "20"  << 20.0;
        QTest::newRow("lettore 500")     << 0 << "500" << 48.0;
        QTest::newRow("lettore 2")       << 0 << "2"   << 8.0;
        QTest::newRow("lettore vuoto")   << 0 << ""    << 9.75;
        QTest::newRow("ricerca 500")     << 1 << "500" << 48.0;
        QTest::newRow("biografia 500")   << 2 << "500" << 48.0;
        QTest::newRow("terzina 500")     << 3 << "500" << 48.0;
        QTest::newRow("terzina parola")  << 3 << "xyz" << 11.25;
        // clang-format on
    }
    void zoomDalFile()
    {
        QFETCH(int, vista);
        QFETCH(QString, scritto);
        QFETCH(double, atteso);
        const VistaZoom& v = visteZoom[static_cast<std::size_t>(vista)];
        core::Preferenze preferenze;
        preferenze.Imposta(v.chiave, scritto.toStdString());
        core::ScriviPreferenze(preferenze);
        views::RicaricaPreferenze();
        auto w = v.crea(banco_.stato);
        QCOMPARE(Punti(*w, v.testo), atteso);
    }

    // A verse wider than the list takes as many lines as it needs, each row below the one
    // before; in a wide list every verse is one line.
    void versoLungoVaACapo()
    {
        auto largo = banco_.Lettore(1400);
        QVERIFY(largo);
        auto* lista = Controllo<QListWidget>(*largo, "List1");
        int lungo = 0;
        for (int i = 1; i < lista->count(); ++i)
            if (lista->item(i)->text().size() > lista->item(lungo)->text().size())
                lungo = i;
        const QString verso = lista->item(lungo)->text();
        const QFontMetrics misure(lista->font());
        const int unaRiga = lista->visualItemRect(lista->item(lungo)).height();
        QVERIFY(unaRiga < 2 * misure.lineSpacing());
        largo.reset();

        auto stretto = banco_.Lettore(140);
        QVERIFY(stretto);
        lista = Controllo<QListWidget>(*stretto, "List1");
        QCOMPARE(lista->item(lungo)->text(), verso);
        const QRect riga = lista->visualItemRect(lista->item(lungo));
        const int righe = static_cast<int>(
            std::ceil(double(misure.horizontalAdvance(verso)) / lista->viewport()->width()));
        QVERIFY2(righe >= 2, qPrintable(QString::number(righe)));
        QVERIFY2(riga.height() >= righe * misure.height(),
                 qPrintable(QStringLiteral("%1 < %2 righe").arg(riga.height()).arg(righe)));
        QVERIFY(riga.width() <= lista->viewport()->width());
        QVERIFY(lista->visualItemRect(lista->item(lungo + 1)).top() > riga.bottom());
    }

    // At every size the margin holds the widest number, each number is drawn inside it and
    // the verse after it; every third verse is numbered, or every one, or none.
    void numeriNelMargine_data()
    {
        QTest::addColumn<int>("passi");
        QTest::newRow("8 pt") << -2;
        QTest::newRow("20 pt") << 11;
        QTest::newRow("48 pt") << 39;
    }
    void numeriNelMargine()
    {
        QFETCH(int, passi);
        auto vista = banco_.Lettore(1400);
        QVERIFY(vista);
        auto* lista = Controllo<QListWidget>(*vista, "List1");
        for (int i = 0; i < std::abs(passi); ++i)
            Tasto(*vista, "List1", passi > 0 ? Qt::Key_Plus : Qt::Key_Minus);
        QApplication::processEvents();
        views::DelegatoVersi* delegato = Delegato(*vista);
        QVERIFY(delegato);
        const int margine = delegato->Margine(lista->font());
        QVERIFY(margine > QFontMetrics(lista->font()).horizontalAdvance(QStringLiteral("136")));
        lista->setCurrentRow(10, QItemSelectionModel::ClearAndSelect);
        lista->scrollToTop();

        const auto righe = [&] {
            const QImage immagine = lista->viewport()->grab().toImage();
            return std::pair<QList<int>, QList<int>>{
                ColonneScure(immagine, lista->visualItemRect(lista->item(1))),
                ColonneScure(immagine, lista->visualItemRect(lista->item(2)))};
        };
        // Verse 2 has no number, verse 3 has one, in the margin, and its text after it.
        QList<int> secondo, terzo;
        std::tie(secondo, terzo) = righe();
        QVERIFY(!secondo.isEmpty() && !terzo.isEmpty());
        QVERIFY2(secondo.front() >= margine, qPrintable(QString::number(secondo.front())));
        QVERIFY(terzo.front() < margine);
        const auto testo =
            std::find_if(terzo.begin(), terzo.end(), [&](int x) { return x >= margine; });
        QVERIFY(testo != terzo.end());
        const int inizio = *testo;
        // A blank gap between the number's last column and the verse's first.
        QVERIFY2(inizio - *std::prev(testo) >= 2,
                 qPrintable(QStringLiteral("%1 %2").arg(*std::prev(testo)).arg(inizio)));

        Controllo<QAction>(*vista, "NumeriOgni")->trigger();
        std::tie(secondo, terzo) = righe();
        QVERIFY(secondo.front() < margine);

        // Without numbers, no margin: the verse moves left by its width.
        Controllo<QAction>(*vista, "NumeriNessuno")->trigger();
        QCOMPARE(delegato->Margine(lista->font()), 0);
        std::tie(secondo, terzo) = righe();
        QCOMPARE(terzo.front(), inizio - margine);
    }

    void sceltePerLaLettura_data()
    {
        QTest::addColumn<QString>("azione");
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<QString>("valore");
        QTest::addColumn<int>("stile");
        QTest::addColumn<int>("numeri");
        const int sans = QFont::SansSerif, serif = QFont::Serif;
        const int terzo = int(views::NumeriVersi::OgniTerzo), ogni = int(views::NumeriVersi::Ogni),
                  nessuno = int(views::NumeriVersi::Nessuno);
        // clang-format off
        QTest::newRow("con grazie") << "CarattereSerif" << "lettura.carattere" << "serif" << serif << terzo;
        QTest::newRow("ogni verso") << "NumeriOgni"     << "lettura.numeri"    << "ogni"  << sans  << ogni;
        QTest::newRow("nessuno")    << "NumeriNessuno"  << "lettura.numeri"    << "nessuno" << sans << nessuno;
        // clang-format on
    }
    void sceltePerLaLettura()
    {
        QFETCH(QString, azione);
        QFETCH(QString, chiave);
        QFETCH(QString, valore);
        QFETCH(int, stile);
        QFETCH(int, numeri);
        const auto verifica = [&](views::Orvanta& vista, double punti) {
            auto* lista = Controllo<QListWidget>(vista, "List1");
            QCOMPARE(int(lista->font().styleHint()), stile);
            QCOMPARE(lista->font().pointSizeF(), punti);
            QCOMPARE(int(Delegato(vista)->Numeri()), numeri);
            QVERIFY(Controllo<QAction>(vista, azione.toLatin1().constData())->isChecked());
        };
        {
            views::Orvanta vista(banco_.stato);
            // The first start: the sans family and every third verse.
            auto* lista = Controllo<QListWidget>(vista, "List1");
            QCOMPARE(int(lista->font().styleHint()), int(QFont::SansSerif));
            QCOMPARE(Delegato(vista)->Numeri(), views::NumeriVersi::OgniTerzo);
            QVERIFY(Controllo<QAction>(vista, "CarattereSans")->isChecked());
            QVERIFY(Controllo<QAction>(vista, "NumeriTerzo")->isChecked());
            QCOMPARE(Controllo<QMenu>(vista, "MenuCarattere")->actions().size(), 2);
            QCOMPARE(Controllo<QMenu>(vista, "MenuNumeri")->actions().size(), 3);
            // A choice keeps the size the reader zoomed to.
            Tasto(vista, "List1", Qt::Key_Plus);
            Controllo<QAction>(vista, azione.toLatin1().constData())->trigger();
            verifica(vista, 10);
            QCOMPARE(QString::fromStdString(core::LeggiPreferenze().Testo(chiave.toStdString())),
                     valore);
        }
        views::RicaricaPreferenze();
        views::Orvanta vista(banco_.stato);
        verifica(vista, 10);
    }
};

QTEST_MAIN(TestLettura)
#include "test_lettura.moc"
