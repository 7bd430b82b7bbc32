// The status bar: empty framed panes, icon and text painted in each pane in the palette's
// colours, a text too long for its pane shortened in the middle, after the blank lead of a
// pane without icon.
#include <QPainter>
#include <QTest>

#include "support/gui/pixel.h"
#include "widgets/CStatusBar32x.h"

#include <memory>

using namespace orvanta::widgets;

namespace {

using orvanta::test::ContaColore;

const QColor Faccia(212, 206, 196);
const QColor Luce(250, 248, 240);
const QColor Ombra(96, 100, 120);
const QColor TestoPulsanti(20, 30, 200);
const QString Spazi(10, QLatin1Char(' '));
const QString TestoPannello0 = Spazi + QStringLiteral("Vorlano Belmurri - La Ostrana Orvanta");
const QString TestoPannello1 =
    Spazi + QStringLiteral(
                "\"... fatti non foste a viver come bruti ma per seguir virtute e conoscenza.\"");

// A created bar, 725 pixels wide as in the main window, on a palette of distinct colours.
std::unique_ptr<CStatusBar32x> Barra()
{
    auto barra = std::make_unique<CStatusBar32x>();
    orvanta::test::TavolozzaPulsanti(*barra, Faccia, Luce, Ombra, TestoPulsanti);
    barra->resize(725, 25);
    barra->Create();
    if (!QTest::qWaitForWindowExposed(barra.get()))
        qWarning("the status bar was not shown");
    return barra;
}

// The inside of pane 0 or 1 (within its frame).
QRect Interno(const CStatusBar32x& barra, int pannello)
{
    return pannello == 0 ? QRect(1, 3, 298, 21) : QRect(303, 3, barra.width() - 304, 21);
}

// The rightmost column of the area that holds a pixel of the colour, -1 when none does.
int UltimaColonna(const QImage& immagine, const QRect& area, const QColor& colore)
{
    for (int x = area.right(); x >= area.left(); --x)
        if (ContaColore(immagine, QRect(x, area.top(), 1, area.height()), colore) > 0)
            return x;
    return -1;
}

// An icon of the program as a pane shows it: 16 pixels over the face colour.
QImage IconaSuFaccia(const QString& nome)
{
    QImage atteso(16, 16, QImage::Format_RGB32);
    atteso.fill(Faccia);
    QPainter pittore(&atteso);
    pittore.drawImage(0, 0, QImage(QStringLiteral(":/icons/%1-16.png").arg(nome)));
    return atteso;
}

} // namespace

class TestStatusBar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!QImage(":/icons/stato-16.png").isNull(),
                 "the status icons are not among the resources");
    }

    void pannelliVuotiPrimaDelTesto()
    {
        const auto barra = Barra();
        QCOMPARE(barra->height(), 25);
        const QImage immagine = barra->grab().toImage();
        // Sunken frames: shadow at the top and left, highlight at the bottom and right.
        const struct {
            QPoint punto;
            QColor colore;
        } cornici[] = {
            {{0, 10}, Ombra},    {{150, 2}, Ombra},   {{299, 10}, Luce},  {{150, 24}, Luce},
            {{302, 10}, Ombra},  {{500, 2}, Ombra},   {{724, 10}, Luce},  {{500, 24}, Luce},
            {{300, 10}, Faccia}, {{301, 10}, Faccia}, {{150, 1}, Faccia},
        };
        for (const auto& c : cornici)
            QCOMPARE(immagine.pixelColor(c.punto), c.colore);
        for (int pannello : {0, 1}) {
            const QRect interno = Interno(*barra, pannello);
            QCOMPARE(ContaColore(immagine, interno, Faccia), interno.width() * interno.height());
        }
    }

    void iconaETesto_data()
    {
        QTest::addColumn<int>("pannello");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("icona"); // empty: the pane shows no icon
        QTest::newRow("pannello 0, icona del programma") << 0 << 0 << "orvanta";
        QTest::newRow("pannello 0, icona di stato") << 0 << 1 << "stato";
        QTest::newRow("pannello 1, icona di stato") << 1 << 1 << "stato";
        QTest::newRow("pannello 1, indice 2 assente") << 1 << 2 << "";
        QTest::newRow("indice negativo") << 0 << -1 << "";
        QTest::newRow("pannello 3 ignorato") << 3 << 0 << "";
    }

    void iconaETesto()
    {
        QFETCH(int, pannello);
        QFETCH(int, indice);
        QFETCH(QString, icona);
        const auto barra = Barra();
        barra->SetIcon(pannello, indice);
        QCOMPARE(barra->DrawTextPic(0, TestoPannello0, 1), TestoPannello0);
        // A text that fits with its blank lead keeps it, icon or not.
        const QString breve = Spazi + QStringLiteral("\"... fatti non foste a viver come bruti\"");
        QCOMPARE(barra->DrawTextPic(1, breve), breve);
        QVERIFY(QTest::qWaitForWindowExposed(barra.get()));
        const QImage immagine = barra->grab().toImage();

        for (int p : {0, 1}) {
            const QRect interno = Interno(*barra, p);
            const QImage posto = immagine.copy(interno.left() + 2, 4, 16, 16);
            if (p == pannello && !icona.isEmpty())
                QCOMPARE(posto, IconaSuFaccia(icona));
            else
                QCOMPARE(ContaColore(posto, posto.rect(), Faccia), 16 * 16);
            // The text in the palette's button text (the face is the palette's too), after
            // the ten blanks that leave room for the icon; nothing in a fixed black.
            QVERIFY(ContaColore(immagine, interno.adjusted(25, 0, 0, 0), TestoPulsanti) > 0);
            QCOMPARE(ContaColore(immagine, interno, Qt::black), 0);
        }
    }

    void testoLungoAccorciatoNelMezzo()
    {
        const auto barra = Barra();
        barra->SetIcon(0, 1);
        const QString lungo = Spazi + QStringLiteral("Inizio ") + QString(80, QLatin1Char('m')) +
                              QStringLiteral(" fine del testo");
        const QString mostrato = barra->DrawTextPic(0, lungo);
        QVERIFY(mostrato.size() < lungo.size());
        QCOMPARE(mostrato.count(QChar(0x2026)), 1);
        QVERIFY(mostrato.startsWith(Spazi + QStringLiteral("Inizio ")));
        QVERIFY(mostrato.endsWith(QStringLiteral(" fine del testo")));

        // What is painted stays 2 pixels inside pane 0.
        const QImage immagine = barra->grab().toImage();
        const int ultima = UltimaColonna(immagine, QRect(0, 3, 302, 21), TestoPulsanti);
        QVERIFY(ultima > 200);
        QVERIFY(ultima < 298);

        // Pane 1 runs to the end of the bar: a wider bar shows more of the same text.
        const QString citazione = TestoPannello1.repeated(3);
        const QString stretto = barra->DrawTextPic(1, citazione);
        QVERIFY(stretto.contains(QChar(0x2026)));
        barra->resize(1400, 25);
        const QString largo = barra->DrawTextPic(1, citazione);
        QVERIFY(largo.size() > stretto.size());
        QVERIFY(largo.contains(QChar(0x2026)));
        const QImage ampia = barra->grab().toImage();
        QVERIFY(UltimaColonna(ampia, QRect(302, 3, 1098, 21), TestoPulsanti) < 1400 - 2);
        QVERIFY(UltimaColonna(ampia, QRect(302, 3, 1098, 21), TestoPulsanti) > 1000);
    }

    // A pane without an icon gives up the blank lead (as much as need be) before it cuts
    // the text: a text that fits without it shows whole, from the pane's left. A pane with
    // an icon keeps it.
    void senzaIconaLoSpazioInizialeCedePerPrimo()
    {
        const auto barra = Barra();
        barra->SetIcon(0, 1);
        const QString citazione = TestoPannello1.trimmed();
        // The narrowest bar whose pane 1 shows the quotation whole without its blanks.
        int larga = 1400;
        barra->resize(larga, 25);
        QCOMPARE(barra->DrawTextPic(1, citazione), citazione);
        while (larga > 500) {
            barra->resize(larga - 1, 25);
            if (barra->DrawTextPic(1, citazione) != citazione)
                break;
            --larga;
        }
        barra->resize(larga, 25);
        const QString mostrato = barra->DrawTextPic(1, TestoPannello1);
        QVERIFY2(!mostrato.contains(QChar(0x2026)), qPrintable(mostrato));
        QVERIFY(mostrato.endsWith(citazione));
        QVERIFY(mostrato.size() < TestoPannello1.size());
        // Painted from the pane's left, where the blanks would have been.
        const QImage immagine = barra->grab().toImage();
        const QRect pannello = Interno(*barra, 1);
        int prima = -1;
        for (int x = pannello.left(); x <= pannello.right() && prima < 0; ++x)
            if (ContaColore(immagine, QRect(x, pannello.top(), 1, pannello.height()), Faccia) <
                pannello.height())
                prima = x;
        QVERIFY(prima >= 0);
        QVERIFY2(prima < pannello.left() + 12,
                 qPrintable(QString::number(prima - pannello.left())));

        // Pane 0 with its icon, too narrow for the text: its blanks stay, the text is cut.
        const QString lungo = Spazi + QString(60, QLatin1Char('m'));
        const QString tagliato = barra->DrawTextPic(0, lungo);
        QVERIFY(tagliato.startsWith(Spazi));
        QVERIFY(tagliato.contains(QChar(0x2026)));
    }

    void senzaCreateNessunPannello()
    {
        CStatusBar32x barra;
        barra.resize(725, 25);
        QCOMPARE(barra.DrawTextPic(0, TestoPannello0), TestoPannello0);
        barra.SetIcon(0, 1);
        const QImage immagine = barra.grab().toImage();
        QCOMPARE(ContaColore(immagine, immagine.rect(), barra.palette().color(QPalette::Button)),
                 immagine.width() * immagine.height());
    }

    void testoDatoPrimaCheIlPannelloAbbiaLarghezza()
    {
        const auto barra = Barra();
        barra->resize(250, 25);
        QCOMPARE(barra->DrawTextPic(1, TestoPannello1), TestoPannello1);
        const QImage stretta = barra->grab().toImage();
        QCOMPARE(ContaColore(stretta, stretta.rect(), TestoPulsanti), 0);
        barra->resize(725, 25);
        const QImage immagine = barra->grab().toImage();
        QVERIFY(ContaColore(immagine, Interno(*barra, 1), TestoPulsanti) > 0);
    }

    void pannelloDiTestoSemplice()
    {
        const auto barra = Barra();
        barra->SetIcon(0, 1);
        barra->DrawTextPic(0, TestoPannello0);
        barra->SetStatBarText(0, QString());
        QImage immagine = barra->grab().toImage();
        const QRect interno = Interno(*barra, 0);
        QCOMPARE(ContaColore(immagine, interno, Faccia), interno.width() * interno.height());

        barra->SetStatBarText(0, QStringLiteral("Pronto"));
        immagine = barra->grab().toImage();
        QVERIFY(ContaColore(immagine, interno, TestoPulsanti) > 0);
        QCOMPARE(ContaColore(immagine, interno, Qt::black), 0);
    }
};

QTEST_MAIN(TestStatusBar)
#include "test_statusbar.moc"
