// The places visited by the reader, back and forth, through scripts of visits and moves.
#include <QStringList>
#include <QtTest>

#include "views/cronologia.h"

using orvanta::core::PostoVerso;
using orvanta::views::Cronologia;

namespace {

// "I5.40" is Inferno V 40, "P1.1" Purgatorio I 1, "D33.145" Paradiso XXXIII 145; "-" none.
const QString libri = QStringLiteral("IPD");

PostoVerso Posto(const QString& testo)
{
    const QStringList parti = testo.mid(1).split(QLatin1Char('.'));
    return {static_cast<int>(libri.indexOf(testo.front())), parti[0].toInt(), parti[1].toInt()};
}

QString Testo(const std::optional<PostoVerso>& posto)
{
    if (!posto)
        return QStringLiteral("-");
    return QStringLiteral("%1%2.%3").arg(libri[posto->libro]).arg(posto->canto).arg(posto->verso);
}

} // namespace

class TestCronologia : public QObject {
    Q_OBJECT

private slots:
    // A script of steps: a place is visited, "<" goes back, ">" goes forward. What each "<"
    // and ">" returns, in order, and the current place at the end.
    void percorsi_data()
    {
        QTest::addColumn<QString>("passi");
        QTest::addColumn<QString>("risposte");
        QTest::addColumn<QString>("corrente");
        // clang-format off
        QTest::newRow("vuota")                  << "< >"                        << "- -"             << "-";
        QTest::newRow("un posto")               << "I1.1 < >"                   << "- -"             << "I1.1";
        QTest::newRow("indietro e avanti")      << "I1.1 I5.40 D3.7 < < < > > >" << "I5.40 I1.1 - I5.40 D3.7 -" << "D3.7";
        QTest::newRow("stesso posto una volta") << "I1.1 I1.1 P2.3 P2.3 < <"    << "I1.1 -"          << "I1.1";
        QTest::newRow("stesso canto, il verso") << "I1.1 I1.30 P2.3 P2.9 < >"   << "I1.30 P2.9"      << "P2.9";
        QTest::newRow("visita dopo indietro")   << "I1.1 I2.1 I3.1 < < P4.4 > <" << "I2.1 I1.1 - I1.1" << "I1.1";
        QTest::newRow("verso dopo indietro")    << "I1.1 I2.1 I3.1 < I2.50 >"   << "I2.1 I3.1"       << "I3.1";
        QTest::newRow("ritorno per altra via")  << "I1.1 I2.1 < I2.1 I1.1 < <"  << "I1.1 I2.1 I1.1"  << "I1.1";
        // clang-format on
    }
    void percorsi()
    {
        QFETCH(QString, passi);
        QFETCH(QString, risposte);
        QFETCH(QString, corrente);
        Cronologia cronologia;
        QStringList date;
        for (const QString& passo : passi.split(QLatin1Char(' '))) {
            if (passo == QLatin1String("<"))
                date << Testo(cronologia.Indietro());
            else if (passo == QLatin1String(">"))
                date << Testo(cronologia.Avanti());
            else
                cronologia.Visita(Posto(passo));
        }
        QCOMPARE(date.join(QLatin1Char(' ')), risposte);
        QCOMPARE(Testo(cronologia.Corrente()), corrente);
    }

    // Past the cap the oldest places go: going back stops at the oldest kept, and forward
    // still reaches the newest.
    void capienza()
    {
        constexpr int visite = static_cast<int>(Cronologia::Capienza) + 25;
        Cronologia cronologia;
        for (int i = 0; i < visite; ++i)
            cronologia.Visita({i % 3, i / 3 + 1, i + 1});
        int indietro = 0;
        std::optional<PostoVerso> ultimo;
        while (const auto posto = cronologia.Indietro()) {
            ultimo = posto;
            ++indietro;
        }
        QCOMPARE(indietro, static_cast<int>(Cronologia::Capienza) - 1);
        const int primo = visite - static_cast<int>(Cronologia::Capienza);
        QCOMPARE(Testo(ultimo), Testo(PostoVerso{primo % 3, primo / 3 + 1, primo + 1}));
        int avanti = 0;
        while (cronologia.Avanti())
            ++avanti;
        QCOMPARE(avanti, indietro);
        QCOMPARE(Testo(cronologia.Corrente()),
                 Testo(PostoVerso{(visite - 1) % 3, (visite - 1) / 3 + 1, visite}));
    }
};

QTEST_APPLESS_MAIN(TestCronologia)
#include "test_cronologia.moc"
