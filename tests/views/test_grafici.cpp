// The charts on screen: a chart painted in a light and in a dark palette with each bar in
// its colour at 3 : 1 or more against the background and its text in the palette's; a
// bar's tooltip; the reader's "Grafici della metrica" with the counts of the text; the
// search view's "Tutti" with the word's occurrences per canto. Screenshots are saved for
// a person to look at.
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>

#include "core/sistema/cartella_temp.h"
#include "core/studio/concordanza.h"
#include "core/studio/ricerca_testo.h"
#include "core/studio/statistiche_metriche.h"
#include "core/testo/cantiche.h"
#include "core/testo/lettore_righe.h"
#include "core/testo/testo_poema.h"
#include "support/gui/controlli.h"
#include "support/gui/schermate.h"
#include "support/gui/tavolozze.h"
#include "support/gui/viste_lettura.h"
#include "views/Orvanta.h"
#include "views/Ricerca.h"
#include "views/grafici_metrica.h"
#include "views/grafico_barre.h"
#include "views/modello_opera.h"

#include <memory>

using namespace orvanta;
using orvanta::test::Controllo;

namespace {

core::Grafico GraficoDiProva()
{
    core::Grafico g;
    g.titolo = "Figure metriche";
    g.serie = {"Inferno", "Purgatorio", "Paradiso"};
    for (const auto& [nome, valori] : {std::pair{"sinalefe", std::array{3300, 3350, 3280}},
                                       {"dialefe", std::array{170, 150, 160}},
                                       {"dieresi", std::array{60, 75, 90}}}) {
        core::GruppoGrafico gruppo{nome, {}};
        for (int l = 0; l < 3; ++l)
            gruppo.barre.push_back({{},
                                    std::string(nome) + " " + std::to_string(l),
                                    valori[static_cast<std::size_t>(l)],
                                    l});
        g.gruppi.push_back(std::move(gruppo));
    }
    return g;
}

QPoint Centro(const core::BarraDisegnata& b)
{
    return QPoint(static_cast<int>(b.x + b.larghezza / 2), static_cast<int>(b.y + b.altezza / 2));
}

} // namespace

class TestGrafici : public QObject {
    Q_OBJECT

private:
    orvanta::test::BancoViste banco_;

private slots:
    void init() { banco_.Prepara(); }
    void cleanup() { banco_.Libera(); }

    void tavolozze_data()
    {
        QTest::addColumn<QPalette>("tavolozza");
        QTest::addColumn<QString>("nome");
        QTest::newRow("chiara") << test::TavolozzaChiara() << "chiara";
        QTest::newRow("scura") << test::TavolozzaScura() << "scura";
    }

    // Each bar painted in its series' colour, which keeps 3 : 1 with the background; the
    // background is the palette's base and the title is drawn in its text colour.
    void tavolozze()
    {
        QFETCH(QPalette, tavolozza);
        QFETCH(QString, nome);
        views::GraficoBarre grafico;
        grafico.setPalette(tavolozza);
        grafico.Imposta(GraficoDiProva());
        grafico.resize(720, 360);
        const QImage immagine = grafico.grab().toImage();
        const QColor sfondo = tavolozza.color(QPalette::Base);
        QCOMPARE(grafico.Sfondo(), sfondo);
        QCOMPARE(immagine.pixelColor(2, 2), sfondo);
        const core::DisegnoGrafico d = grafico.Disegno();
        QCOMPARE(d.barre.size(), std::size_t{9});
        for (const core::BarraDisegnata& b : d.barre) {
            QVERIFY(b.altezza > 4);
            const QColor colore = immagine.pixelColor(Centro(b));
            QCOMPARE(colore.rgb(), grafico.ColoreSerie(b.serie).rgb());
            QVERIFY2(test::Contrasto(colore, sfondo) >= 3.0,
                     qPrintable(QStringLiteral("%1 su %2: %3")
                                    .arg(colore.name(), sfondo.name())
                                    .arg(test::Contrasto(colore, sfondo))));
        }
        // The three series apart.
        QVERIFY(grafico.ColoreSerie(0) != grafico.ColoreSerie(1));
        QVERIFY(grafico.ColoreSerie(1) != grafico.ColoreSerie(2));
        const core::TestoDisegnato& titolo = d.testi.front();
        QCOMPARE(titolo.testo, std::string("Figure metriche"));
        const QRect area(0, static_cast<int>(titolo.y - titolo.corpo), 720,
                         static_cast<int>(titolo.corpo * 1.3));
        QVERIFY(test::ScrittoIn(immagine, area, tavolozza.color(QPalette::Text), sfondo));
        QVERIFY(test::Contrasto(tavolozza.color(QPalette::Text), sfondo) >= 4.5);
        if (!test::Cartella().isEmpty())
            QVERIFY(immagine.save(test::Cartella() + "/grafico_" + nome + ".png"));
    }

    // A bar's tooltip says it in full, over the bar and above it in its column alike; the
    // chart is named for a screen reader by its title.
    void suggerimento()
    {
        views::GraficoBarre grafico;
        grafico.Imposta(GraficoDiProva());
        grafico.resize(720, 360);
        grafico.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grafico));
        QCOMPARE(grafico.accessibleName(), QStringLiteral("Figure metriche"));
        QVERIFY(grafico.accessibleDescription().startsWith(QStringLiteral("sinalefe 0; ")));
        const core::DisegnoGrafico d = grafico.Disegno();
        for (const std::size_t i : {std::size_t{0}, std::size_t{5}}) {
            const core::BarraDisegnata& b = d.barre[i];
            for (const QPoint punto :
                 {Centro(b), QPoint(Centro(b).x(), static_cast<int>(b.y) - 3)}) {
                QHelpEvent evento(QEvent::ToolTip, punto, grafico.mapToGlobal(punto));
                QApplication::sendEvent(&grafico, &evento);
                QTRY_COMPARE(QToolTip::text(), QString::fromStdString(b.barra->descrizione));
            }
        }
        QToolTip::hideText();
    }

    // From the reader's menu: four charts counted from the text on show, the same counts
    // the core makes of it.
    void graficiDellaMetrica()
    {
        QVERIFY(test::PreparaTesto(QStringLiteral("incorporato")));
        views::Orvanta vista(banco_.stato);
        vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vista));
        Controllo<QAction>(vista, "GraficiDellaMetrica")->trigger();
        auto* finestra = vista.findChild<views::GraficiMetrica*>("GraficiMetrica");
        QVERIFY(finestra);
        QVERIFY(QTest::qWaitForWindowExposed(finestra));
        core::LettoreRighe file(core::CartellaTemp() + "orvanta.plq");
        const core::StatisticheMetriche attese = core::ContaMetrica(file);
        const std::vector<core::Grafico> grafici = core::GraficiMetrica(attese);
        for (std::size_t i = 0; i < 4; ++i) {
            const auto* g = Controllo<views::GraficoBarre>(*finestra, "Grafico", i);
            QCOMPARE(g->Dati().titolo, grafici[i].titolo);
            QCOMPARE(g->Dati().gruppi.size(), grafici[i].gruppi.size());
            for (std::size_t k = 0; k < g->Dati().gruppi.size(); ++k)
                for (std::size_t l = 0; l < 3; ++l)
                    QCOMPARE(g->Dati().gruppi[k].barre[l].valore,
                             grafici[i].gruppi[k].barre[l].valore);
        }
        // A maiore of Inferno, the first bar of the first chart.
        QCOMPARE(Controllo<views::GraficoBarre>(*finestra, "Grafico", 0)
                     ->Dati()
                     .gruppi[0]
                     .barre[0]
                     .valore,
                 attese[0].tipi[0]);
        // A second time the same window comes forward.
        Controllo<QAction>(vista, "GraficiDellaMetrica")->trigger();
        QCOMPARE(vista.findChildren<views::GraficiMetrica*>().size(), 1);
        test::Salva(*finestra, "grafici_metrica.png");
    }

    // "Tutti": under the list of hits, a bar a canto with the hits of the canto, the books'
    // counts as the view's own counts say; a new search hides it.
    void distribuzioneDiTutti()
    {
        QVERIFY(test::PreparaTesto(QStringLiteral("incorporato")));
        const auto lista = core::ListaOpera(core::CartellaTemp() + "orvanta.plq").value();
        const auto colpi = core::CercaTuttiOpera(lista, "giglio");
        QVERIFY(!colpi.empty());
        std::array<int, core::NumeroCanti> perCanto{};
        for (const int riga : colpi)
            ++perCanto[static_cast<std::size_t>(lista[static_cast<std::size_t>(riga)].canto - 1)];

        views::Ricerca vista(banco_.stato);
        vista.resize(1200, 860);
        vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vista));
        auto* grafico = Controllo<views::GraficoBarre>(vista, "Distribuzione");
        QVERIFY(!grafico->isVisible());
        banco_.dialoghi->testi = {"giglio"};
        QTest::mouseClick(Controllo<QPushButton>(vista, "Tutti"), Qt::LeftButton);
        QVERIFY(grafico->isVisible());
        std::vector<int> mostrati;
        for (const core::GruppoGrafico& g : grafico->Dati().gruppi)
            for (const core::BarraGrafico& b : g.barre)
                mostrati.push_back(b.valore);
        QCOMPARE(mostrati, std::vector<int>(perCanto.begin(), perCanto.end()));
        for (std::size_t l = 0; l < 3; ++l)
            QCOMPARE(QString::fromStdString(grafico->Dati().gruppi[l].nome),
                     QStringLiteral("%1: %2").arg(
                         QString::fromUtf8(core::Cantiche[l].nome.data(),
                                           static_cast<qsizetype>(core::Cantiche[l].nome.size())),
                         Controllo<QLabel>(vista, "Conteggi", l)->text()));
        QTRY_VERIFY(grafico->height() >= grafico->minimumSizeHint().height());
        test::Salva(vista, "ricerca_distribuzione.png");
        // In a dark palette too.
        vista.setPalette(test::TavolozzaScura());
        test::Salva(vista, "ricerca_distribuzione_scura.png");
        banco_.dialoghi->testi = {"zzzz"};
        QTest::mouseClick(Controllo<QPushButton>(vista, "btnFind0"), Qt::LeftButton);
        QVERIFY(!grafico->isVisible());
    }
};

QTEST_MAIN(TestGrafici)
#include "test_grafici.moc"
