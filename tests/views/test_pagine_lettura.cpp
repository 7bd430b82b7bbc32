// Where the reading mode's pages begin, for rows of given heights.
#include <QStringList>
#include <QtTest>

#include "views/pagine_lettura.h"

#include <vector>

using orvanta::views::PaginaPrecedente;
using orvanta::views::PaginaSeguente;

namespace {

std::vector<int> Altezze(const QString& testo)
{
    std::vector<int> altezze;
    for (const QString& a : testo.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        altezze.push_back(a.toInt());
    return altezze;
}

// -1 for none.
int Riga(std::optional<int> riga)
{
    return riga.value_or(-1);
}

} // namespace

class TestPagineLettura : public QObject {
    Q_OBJECT

private slots:
    // The heights of the rows, the page's height, the row a page starts at, and the first
    // row of the page after it and of the page before it (-1: none).
    void pagine_data()
    {
        QTest::addColumn<QString>("altezze");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<int>("alto");
        QTest::addColumn<int>("seguente");
        QTest::addColumn<int>("precedente");
        // clang-format off
        QTest::newRow("prima pagina")             << "10 10 10 10 10 10 10" << 30 << 0 << 3  << -1;
        QTest::newRow("pagina di mezzo")          << "10 10 10 10 10 10 10" << 30 << 3 << 6  << 0;
        QTest::newRow("ultima pagina")            << "10 10 10 10 10 10 10" << 30 << 6 << -1 << 3;
        QTest::newRow("pagina piena alla fine")   << "10 10 10 10 10 10"    << 30 << 3 << -1 << 0;
        QTest::newRow("riga tagliata non conta")  << "10 10 15 10 10"       << 30 << 0 << 2  << -1;
        QTest::newRow("indietro non oltre l'inizio") << "10 10 10 10 10"    << 30 << 1 << 4  << 0;
        QTest::newRow("righe alte, a capo")       << "10 25 10 10 25 10"    << 30 << 2 << 4  << 1;
        QTest::newRow("riga piu alta della pagina") << "10 50 10 10"        << 30 << 1 << 2  << 0;
        QTest::newRow("dopo la riga piu alta")    << "10 50 10 10"          << 30 << 2 << -1 << 1;
        QTest::newRow("dall'ultima riga in su")   << "10 10 10 10 10 10 10" << 30 << 7 << -1 << 4;
        QTest::newRow("canto piu corto della pagina") << "10 10"            << 30 << 0 << -1 << -1;
        QTest::newRow("canto vuoto")              << ""                     << 30 << 0 << -1 << -1;
        // clang-format on
    }
    void pagine()
    {
        QFETCH(QString, altezze);
        QFETCH(int, pagina);
        QFETCH(int, alto);
        QFETCH(int, seguente);
        QFETCH(int, precedente);
        const std::vector<int> righe = Altezze(altezze);
        QCOMPARE(Riga(PaginaSeguente(righe, alto, pagina)), seguente);
        QCOMPARE(Riga(PaginaPrecedente(righe, alto, pagina)), precedente);
    }

    // Page by page forward then back over a canto of uneven rows: every row is on exactly
    // one page forward, and the pages back cover the canto again from its end in as many.
    void ogniRigaInUnaPagina()
    {
        const std::vector<int> righe = Altezze("12 12 30 12 12 12 45 12 12 12 12 30 12 12 12");
        constexpr int pagina = 40;
        std::vector<int> inizi{0};
        while (const auto dopo = PaginaSeguente(righe, inizi.back(), pagina))
            inizi.push_back(*dopo);
        for (std::size_t i = 0; i < inizi.size(); ++i) {
            const int fine = i + 1 < inizi.size() ? inizi[i + 1] : static_cast<int>(righe.size());
            QVERIFY(fine > inizi[i]);
            int altezza = 0;
            for (int r = inizi[i]; r < fine; ++r)
                altezza += righe[static_cast<std::size_t>(r)];
            // Full pages hold their rows; only a row alone may be taller than the page.
            QVERIFY(altezza <= pagina || fine - inizi[i] == 1);
        }
        int alto = static_cast<int>(righe.size());
        int pagineIndietro = 0;
        while (const auto prima = PaginaPrecedente(righe, alto, pagina)) {
            QVERIFY(*prima < alto);
            alto = *prima;
            ++pagineIndietro;
        }
        QCOMPARE(alto, 0);
        QCOMPARE(pagineIndietro, static_cast<int>(inizi.size()));
    }
};

QTEST_APPLESS_MAIN(TestPagineLettura)
#include "test_pagine_lettura.moc"
