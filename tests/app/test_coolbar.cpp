// The toolbar: layout of the buttons, hit results, drawing of the button states on the
// grabbed image, recolouring of the picture strip and the delayed tooltip.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "app/Principale.h"
#include "support/gui/pixel.h"
#include "widgets/clsCoolbar.h"
#include "widgets/contrasto.h"
#include "widgets/frmToolTip.h"

#include <cstdlib>
#include <memory>

using namespace orvanta::widgets;

namespace {

using orvanta::test::ContaColore;

constexpr int NumeroPulsanti = 11;
constexpr int LatoBitmap = 25;

// Distinct colours, none of them one of the strip's standard greys.
const QColor Faccia(212, 206, 196);
const QColor Luce(250, 248, 240);
const QColor Ombra(96, 100, 120);
const QColor Testo(20, 30, 90);

// Picture colour of button i (1 to 11) in strip row riga (0 normal, 1 hover, 2 disabled).
QRgb ColoreCella(int i, int riga)
{
    return qRgb(10 * i + 5, 40 + 70 * riga, 200 - 10 * i);
}

// The strip's standard greys, at these places of every picture: the face, the shadow and
// the highlight of the classic palette.
const QRgb Grigi[] = {qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(255, 255, 255)};
const QPoint PostiGrigi[] = {{3, 3}, {4, 3}, {5, 3}};

// A 273 x 75 strip like the program's, each picture one solid colour but for a pixel of
// each standard grey; the eleventh picture is cut 2 pixels short by the strip's edge.
QImage StripSintetico()
{
    QImage strip(NumeroPulsanti * LatoBitmap - 2, 3 * LatoBitmap, QImage::Format_RGB32);
    for (int riga = 0; riga < 3; ++riga)
        for (int i = 1; i <= NumeroPulsanti; ++i) {
            const QRect cella =
                QRect((i - 1) * LatoBitmap, riga * LatoBitmap, LatoBitmap, LatoBitmap) &
                strip.rect();
            for (int y = cella.top(); y <= cella.bottom(); ++y)
                for (int x = cella.left(); x <= cella.right(); ++x)
                    strip.setPixel(x, y, ColoreCella(i, riga));
            for (int k = 0; k < 3; ++k)
                strip.setPixel(cella.topLeft() + PostiGrigi[k], Grigi[k]);
        }
    return strip;
}

// A font in which every caption of the main window fits the 60-pixel buttons, so that the
// layout is the one the main window's settings give; without antialiasing, so that the
// captions are drawn in exactly their colours.
QFont CarattereStretto()
{
    QFont carattere = QApplication::font();
    carattere.setPixelSize(9);
    carattere.setStyleStrategy(QFont::NoAntialias);
    return carattere;
}

// The toolbar as the main window sets it up, on a palette of distinct colours.
std::unique_ptr<clsCoolbar> BarraPrincipale(const QImage& strip,
                                            const QFont& carattere = CarattereStretto())
{
    auto barra = std::make_unique<clsCoolbar>();
    orvanta::test::TavolozzaPulsanti(*barra, Faccia, Luce, Ombra, Testo);
    barra->setFont(carattere);
    barra->resize(725, 60);
    barra->Create(strip);
    orvanta::app::AllestisciBarra(*barra);
    // Shown, so that the resize a first show delivers (and the redraw it causes) is over
    // before a test moves the mouse.
    barra->show();
    if (!QTest::qWaitForWindowExposed(barra.get()))
        qWarning("the toolbar was not shown");
    return barra;
}

QPoint Centro(const clsCoolbar& barra, int i)
{
    const QRect r = barra.ButtonRect(i);
    return {r.left() + r.width() / 2, r.top() + r.height() / 2};
}

// Where the picture of button i lies when drawn without shift.
QPoint PostoBitmap(const clsCoolbar& barra, int i)
{
    const QRect r = barra.ButtonRect(i);
    return {r.left() + qRound((r.width() - LatoBitmap) / 2.0 + 0.0), r.top() + 4};
}

// The caption area of button i, one pixel wider on every side than the caption can reach
// when shifted.
QRect AreaDidascalia(const clsCoolbar& barra, int i)
{
    const QRect r = barra.ButtonRect(i);
    const int cima = r.top() + 4 + LatoBitmap + 1;
    return QRect(r.left() + 1, cima, r.width() - 1, r.top() + r.height() - cima);
}

// Counts the paint events a widget receives.
class ContaDisegni : public QObject {
public:
    int disegni = 0;
    bool eventFilter(QObject*, QEvent* evento) override
    {
        disegni += evento->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class TestCoolbar : public QObject {
    Q_OBJECT

private slots:
    void posizioniEAltezzeDellaFinestraPrincipale()
    {
        const auto barra = BarraPrincipale(StripSintetico());
        const int attese[NumeroPulsanti] = {12, 72, 138, 198, 258, 324, 384, 444, 510, 570, 630};
        QCOMPARE(barra->ButtonCount(), NumeroPulsanti);
        for (int i = 1; i <= NumeroPulsanti; ++i)
            QCOMPARE(barra->ButtonRect(i).left(), attese[i - 1]);

        // The captions raise the buttons above 40 pixels when the text needs it; the
        // 25-pixel pictures add 5 more.
        const int altezzaTesto = QFontMetrics(CarattereStretto()).height();
        const int pulsante = std::max(40, 20 + 4 + 2 + altezzaTesto + 2) + 5;
        QCOMPARE(barra->ButtonRect(1).size(), QSize(60, pulsante));
        QCOMPARE(barra->height(), 2 * 4 + pulsante + 1);
        QCOMPARE(barra->ButtonRect(0), QRect());
        QCOMPARE(barra->ButtonRect(12), QRect());
        QCOMPARE(clsCoolbar::Version(), QStringLiteral("1.0"));
    }

    void lunghezzaDidascalieEImpostazioni_data()
    {
        QTest::addColumn<bool>("testo");
        QTest::addColumn<bool>("maniglia");
        QTest::addColumn<QList<int>>("primi");
        // The small buttons, 28 pixels wide, grew by 5 with the 25-pixel pictures.
        QTest::newRow("senza didascalie") << false << true << QList<int>{12, 45, 84, 117};
        QTest::newRow("senza maniglia") << true << false << QList<int>{6, 66, 132, 192};
        QTest::newRow("piccoli senza maniglia") << false << false << QList<int>{6, 39, 78, 111};
    }

    void lunghezzaDidascalieEImpostazioni()
    {
        QFETCH(bool, testo);
        QFETCH(bool, maniglia);
        QFETCH(QList<int>, primi);
        const auto barra = BarraPrincipale(StripSintetico());
        barra->ShowText(testo);
        barra->ShowHandle(maniglia);
        for (int i = 0; i < primi.size(); ++i)
            QCOMPARE(barra->ButtonRect(i + 1).left(), primi[i]);
        QCOMPARE(barra->height(), 2 * 4 + barra->ButtonRect(1).height() + 1);
    }

    void didascaliaLungaAllargaIPulsanti()
    {
        const QFont carattere = QApplication::font();
        const auto barra = BarraPrincipale(StripSintetico(), carattere);
        const QString lunga = QStringLiteral("Una didascalia lunga davvero");
        barra->AddButton(lunga, QString());
        const int larghezza = QFontMetrics(carattere).horizontalAdvance(lunga) + 4;
        QVERIFY(larghezza > 60);
        QCOMPARE(barra->ButtonRect(12).width(), larghezza);
        QCOMPARE(barra->ButtonRect(2).left() - barra->ButtonRect(1).left(), larghezza);
        QCOMPARE(barra->ButtonRect(3).left() - barra->ButtonRect(2).left(), larghezza + 6);
    }

    void separatorePrimaDiUnPulsanteCheNonCe()
    {
        const auto barra = BarraPrincipale(StripSintetico());
        const QImage prima = barra->grab().toImage();
        barra->AddBar(12);
        barra->Refresh();
        QCOMPARE(barra->ButtonRect(11).left(), 630);
        QCOMPARE(barra->grab().toImage(), prima);
    }

    void rilascio_data()
    {
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("disabilitato");
        QTest::addColumn<QPoint>("punto");
        QTest::addColumn<int>("atteso");
        QTest::newRow("centro del primo") << 725 << 0 << QPoint(42, 20) << 1;
        QTest::newRow("bordo sinistro del primo") << 725 << 0 << QPoint(12, 4) << 1;
        QTest::newRow("a sinistra del primo") << 725 << 0 << QPoint(11, 20) << 0;
        QTest::newRow("bordo comune va al secondo") << 725 << 0 << QPoint(72, 20) << 2;
        QTest::newRow("bordo destro del secondo") << 725 << 0 << QPoint(132, 20) << 2;
        QTest::newRow("spazio del separatore") << 725 << 0 << QPoint(135, 20) << 0;
        QTest::newRow("sopra i pulsanti") << 725 << 0 << QPoint(42, 3) << 0;
        QTest::newRow("pulsante disabilitato") << 725 << 4 << QPoint(228, 20) << 0;
        QTest::newRow("vicino del disabilitato") << 725 << 4 << QPoint(258, 20) << 5;
        QTest::newRow("disabilitare il 12 non cambia nulla") << 725 << 12 << QPoint(660, 20) << 11;
        QTest::newRow("disabilitare lo 0 non cambia nulla") << 725 << 0 << QPoint(42, 20) << 1;
        QTest::newRow("ultimo pulsante, barra intera") << 725 << 0 << QPoint(685, 20) << 11;
        QTest::newRow("ultimo pulsante oltre la barra") << 680 << 0 << QPoint(685, 20) << 0;
    }

    void rilascio()
    {
        QFETCH(int, larghezza);
        QFETCH(int, disabilitato);
        QFETCH(QPoint, punto);
        QFETCH(int, atteso);
        const auto barra = BarraPrincipale(StripSintetico());
        barra->resize(larghezza, barra->height());
        barra->EnableButton(disabilitato, false);
        QCOMPARE(barra->MouseUpEvent(1, 0, punto.x(), punto.y()), atteso);
    }

    void bordoInferioreCompreso()
    {
        const auto barra = BarraPrincipale(StripSintetico());
        const QRect r = barra->ButtonRect(1);
        QCOMPARE(barra->MouseUpEvent(1, 0, 42, r.top() + r.height()), 1);
        QCOMPARE(barra->MouseUpEvent(1, 0, 42, r.top() + r.height() + 1), 0);
    }

    void premereSuUnoERilasciareSuUnAltro()
    {
        const auto barra = BarraPrincipale(StripSintetico());
        barra->show();
        QVERIFY(QTest::qWaitForWindowExposed(barra.get()));
        QSignalSpy cliccati(barra.get(), &clsCoolbar::ButtonClicked);

        QTest::mousePress(barra.get(), Qt::LeftButton, {}, Centro(*barra, 1));
        QTest::mouseMove(barra.get(), Centro(*barra, 2));
        QTest::mouseRelease(barra.get(), Qt::LeftButton, {}, Centro(*barra, 2));
        QTest::mouseClick(barra.get(), Qt::LeftButton, {}, QPoint(135, 20));
        barra->EnableButton(9, false);
        QTest::mouseClick(barra.get(), Qt::LeftButton, {}, Centro(*barra, 9));
        QTest::mouseClick(barra.get(), Qt::LeftButton, {}, Centro(*barra, 11));

        QCOMPARE(cliccati.size(), 2);
        QCOMPARE(cliccati[0][0].toInt(), 2);
        QCOMPARE(cliccati[1][0].toInt(), 11);
        QCOMPARE(barra->MouseDownEvent(1, 0, Centro(*barra, 3).x(), Centro(*barra, 3).y()), 3);
    }

    void ilPassaggioRidisegnaSoloCambiandoPulsante()
    {
        const auto barra = BarraPrincipale(StripSintetico());
        barra->show();
        QVERIFY(QTest::qWaitForWindowExposed(barra.get()));
        ContaDisegni conta;
        barra->installEventFilter(&conta);

        QCOMPARE(barra->MouseMoveEvent(0, 0, 30, 20), 1);
        QCoreApplication::processEvents();
        conta.disegni = 0;
        QCOMPARE(barra->MouseMoveEvent(0, 0, 50, 30), 0);
        QCoreApplication::processEvents();
        QCOMPARE(conta.disegni, 0);

        QCOMPARE(barra->MouseMoveEvent(0, 0, 90, 30), 2);
        QCoreApplication::processEvents();
        QCOMPARE(conta.disegni, 1);
        // Pressing on the same button changes what is drawn.
        QCOMPARE(barra->MouseMoveEvent(1, 0, 91, 30), 2);
    }

    void clicAllaPosizioneDelCursoreETasti()
    {
        const auto barra = BarraPrincipale(StripSintetico());
        const QRect r = barra->ButtonRect(5);
        QCursor::setPos(barra->mapToGlobal(Centro(*barra, 5)));
        QCOMPARE(barra->ClickEvent(), 5);
        QCOMPARE(barra->grab().toImage().pixelColor(r.left() + 5, r.top()), Ombra);
        QCursor::setPos(barra->mapToGlobal(QPoint(135, 20)));
        QCOMPARE(barra->ClickEvent(), 0);

        // A key clears the hover frame.
        QCOMPARE(barra->MouseMoveEvent(0, 0, Centro(*barra, 5).x(), Centro(*barra, 5).y()), 5);
        QCOMPARE(barra->grab().toImage().pixelColor(r.left() + 5, r.top()), Luce);
        barra->KeyDownEvent();
        QCOMPARE(barra->grab().toImage().pixelColor(r.left() + 5, r.top()), Faccia);
    }

    // The hover frame goes whatever way the pointer leaves: a leave that no move over the
    // bar announced (a fast flick out right after a click, a window coming up under the
    // pointer), the window losing the focus, the bar hidden. The next move over a button
    // draws it again.
    void ilPassaggioSiSpegneComunqueSiEsca()
    {
        const auto barra = BarraPrincipale(StripSintetico());
        const QRect r = barra->ButtonRect(5);
        const auto bordo = [&] {
            return barra->grab().toImage().pixelColor(r.left() + 5, r.top());
        };
        const auto passa = [&] {
            QCOMPARE(barra->MouseMoveEvent(0, 0, Centro(*barra, 5).x(), Centro(*barra, 5).y()), 5);
            QCOMPARE(bordo(), Luce);
        };

        // Clicked: the button is drawn raised under the pointer, then the pointer flicks out.
        QCOMPARE(barra->MouseDownEvent(1, 0, Centro(*barra, 5).x(), Centro(*barra, 5).y()), 5);
        QCOMPARE(barra->MouseUpEvent(1, 0, Centro(*barra, 5).x(), Centro(*barra, 5).y()), 5);
        QCOMPARE(bordo(), Luce);
        QEvent uscita(QEvent::Leave);
        QApplication::sendEvent(barra.get(), &uscita);
        QCOMPARE(bordo(), Faccia);

        // The window loses the focus to another one.
        barra->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(barra.get()));
        passa();
        QWidget altra;
        altra.setGeometry(barra->geometry().translated(0, 100));
        altra.show();
        altra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&altra));
        QCOMPARE(bordo(), Faccia);

        // Hidden and shown again.
        passa();
        barra->hide();
        barra->show();
        QVERIFY(QTest::qWaitForWindowExposed(barra.get()));
        QCOMPARE(bordo(), Faccia);
        passa();
    }

    void disegnoSollevatoEAbbassato()
    {
        const auto barra = BarraPrincipale(StripSintetico());
        const QRect r = barra->ButtonRect(2);
        const QPoint b = PostoBitmap(*barra, 2);
        QCOMPARE(b.x(), 72 + 18); // (60 - 25) / 2 = 17.5 goes to the even 18

        QCOMPARE(barra->MouseMoveEvent(0, 0, Centro(*barra, 2).x(), Centro(*barra, 2).y()), 2);
        const QImage sollevato = barra->grab().toImage();
        QCOMPARE(sollevato.pixelColor(r.left() + 5, r.top()), Luce);
        QCOMPARE(sollevato.pixelColor(r.left(), r.top() + 5), Luce);
        QCOMPARE(sollevato.pixelColor(r.left() + 5, r.top() + r.height()), Ombra);
        QCOMPARE(sollevato.pixelColor(r.left() + r.width(), r.top() + 5), Ombra);
        QCOMPARE(sollevato.pixel(b), ColoreCella(2, 1));
        QCOMPARE(sollevato.pixel(b + QPoint(LatoBitmap - 1, LatoBitmap - 1)), ColoreCella(2, 1));
        // The other buttons show their normal pictures and no frame.
        QCOMPARE(sollevato.pixel(PostoBitmap(*barra, 1)), ColoreCella(1, 0));
        QCOMPARE(sollevato.pixelColor(barra->ButtonRect(1).left() + 5, r.top()), Faccia);

        QCOMPARE(barra->MouseDownEvent(1, 0, Centro(*barra, 2).x(), Centro(*barra, 2).y()), 2);
        const QImage abbassato = barra->grab().toImage();
        QCOMPARE(abbassato.pixelColor(r.left() + 5, r.top()), Ombra);
        QCOMPARE(abbassato.pixelColor(r.left(), r.top() + 5), Ombra);
        QCOMPARE(abbassato.pixelColor(r.left() + 5, r.top() + r.height()), Luce);
        QCOMPARE(abbassato.pixelColor(r.left() + r.width(), r.top() + 5), Luce);
        QCOMPARE(abbassato.pixelColor(b), Faccia);
        QCOMPARE(abbassato.pixel(b + QPoint(1, 1)), ColoreCella(2, 1));
        QCOMPARE(abbassato.pixel(b + QPoint(LatoBitmap, LatoBitmap)), ColoreCella(2, 1));

        // The caption moves with the picture: the pressed caption is the raised one shifted
        // by (1, 1).
        const QRect area = AreaDidascalia(*barra, 2).adjusted(1, 1, -2, -2);
        QVERIFY(ContaColore(sollevato, area, Testo) > 0);
        QCOMPARE(abbassato.copy(area.translated(1, 1)), sollevato.copy(area));
        QVERIFY(abbassato.copy(area) != sollevato.copy(area));

        // Released over it: raised again, no shift.
        QCOMPARE(barra->MouseUpEvent(1, 0, Centro(*barra, 2).x(), Centro(*barra, 2).y()), 2);
        QCOMPARE(barra->grab().toImage(), sollevato);
    }

    void spostamentiImpostati()
    {
        const auto barra = BarraPrincipale(StripSintetico());
        barra->RaisedOffset(-1, -2);
        barra->LoweredOffset(2, 3);
        const QPoint b = PostoBitmap(*barra, 1);
        barra->MouseMoveEvent(0, 0, 42, 20);
        QCOMPARE(barra->grab().toImage().pixel(b + QPoint(-1, -2)), ColoreCella(1, 1));
        barra->MouseMoveEvent(1, 0, 42, 21);
        const QImage premuto = barra->grab().toImage();
        QCOMPARE(premuto.pixel(b + QPoint(2, 3)), ColoreCella(1, 1));
        QCOMPARE(premuto.pixelColor(b + QPoint(1, 2)), Faccia);
    }

    void disegnoDisabilitato()
    {
        const auto barra = BarraPrincipale(StripSintetico());
        barra->EnableButton(4, false);
        const QRect r = barra->ButtonRect(4);
        const QPoint b = PostoBitmap(*barra, 4);
        // Over a disabled button nothing is raised and nothing is reported.
        QCOMPARE(barra->MouseMoveEvent(0, 0, Centro(*barra, 4).x(), Centro(*barra, 4).y()), 0);
        const QImage immagine = barra->grab().toImage();
        QCOMPARE(immagine.pixel(b), ColoreCella(4, 2));
        QCOMPARE(immagine.pixel(b + QPoint(LatoBitmap - 1, LatoBitmap - 1)), ColoreCella(4, 2));
        QCOMPARE(immagine.pixelColor(r.left() + 5, r.top()), Faccia);
        QCOMPARE(immagine.pixelColor(r.left() + r.width(), r.top() + 5), Faccia);

        // An engraved caption: highlight and shadow, never the text colour.
        const QRect area = AreaDidascalia(*barra, 4);
        QCOMPARE(ContaColore(immagine, area, Testo), 0);
        QVERIFY(ContaColore(immagine, area, Luce) > 0);
        QVERIFY(ContaColore(immagine, area, Ombra) > 0);
        QVERIFY(ContaColore(immagine, AreaDidascalia(*barra, 5), Testo) > 0);
        QCOMPARE(immagine.pixel(PostoBitmap(*barra, 5)), ColoreCella(5, 0));

        barra->EnableButton(4, true);
        QCOMPARE(barra->grab().toImage().pixel(b), ColoreCella(4, 0));
    }

    void ultimaImmagineTagliataDalBordoDelloStrip()
    {
        const auto barra = BarraPrincipale(StripSintetico());
        const QImage immagine = barra->grab().toImage();
        const QPoint b = PostoBitmap(*barra, 11);
        QCOMPARE(immagine.pixel(b + QPoint(LatoBitmap - 3, 5)), ColoreCella(11, 0));
        QCOMPARE(immagine.pixelColor(b + QPoint(LatoBitmap - 2, 5)), Faccia);
        QCOMPARE(immagine.pixelColor(b + QPoint(LatoBitmap - 1, 5)), Faccia);
    }

    void stiliDellaBarra_data()
    {
        QTest::addColumn<int>("stile");
        QTest::addColumn<int>("stileAtteso");
        // Colours of the rows 0, 1, H - 2, H - 1 and H: 'o' shadow, 'l' light, 'f' face.
        QTest::addColumn<QString>("righe");
        QTest::newRow("piatta") << 0 << 0 << "fffff";
        QTest::newRow("incisa") << 1 << 1 << "ololf";
        QTest::newRow("in rilievo") << 2 << 2 << "lffof";
        QTest::newRow("incassata") << 3 << 3 << "offlf";
        QTest::newRow("4 vale 1") << 4 << 1 << "ololf";
        QTest::newRow("-1 vale 1") << -1 << 1 << "ololf";
    }

    void stiliDellaBarra()
    {
        QFETCH(int, stile);
        QFETCH(int, stileAtteso);
        QFETCH(QString, righe);
        const auto barra = BarraPrincipale(StripSintetico());
        barra->BarStyle(stile);
        QCOMPARE(barra->BarStyle(), stileAtteso);
        const QImage immagine = barra->grab().toImage();
        const int h = barra->height() - 1;
        const int y[] = {0, 1, h - 2, h - 1, h};
        const QMap<QChar, QColor> colori{{'o', Ombra}, {'l', Luce}, {'f', Faccia}};
        for (int k = 0; k < 5; ++k)
            QCOMPARE(immagine.pixelColor(barra->width() - 3, y[k]), colori[righe[k]]);
    }

    void manigliaESeparatori_data()
    {
        QTest::addColumn<int>("stileSeparatori");
        QTest::addColumn<int>("stileBarra");
        QTest::addColumn<int>("stileAtteso");
        QTest::addColumn<int>("cima");
        QTest::addColumn<int>("fondoDallAltezza"); // last row, counted back from the height
        QTest::newRow("alti come i pulsanti") << 0 << 1 << 0 << 4 << 5;
        QTest::newRow("alti come la barra") << 1 << 1 << 1 << 1 << 2;
        QTest::newRow("alti come la barra piatta") << 1 << 0 << 1 << 0 << 1;
        QTest::newRow("2 vale 0") << 2 << 1 << 0 << 4 << 5;
    }

    void manigliaESeparatori()
    {
        QFETCH(int, stileSeparatori);
        QFETCH(int, stileBarra);
        QFETCH(int, stileAtteso);
        QFETCH(int, cima);
        QFETCH(int, fondoDallAltezza);
        const auto barra = BarraPrincipale(StripSintetico());
        barra->BarStyle(stileBarra);
        barra->SeparatorStyle(stileSeparatori);
        QCOMPARE(barra->SeparatorStyle(), stileAtteso);
        const QImage immagine = barra->grab().toImage();
        const int fondo = barra->height() - fondoDallAltezza;
        // Before buttons 3, 6 and 9: a shadow line 4 pixels left of the button, then a
        // highlight line.
        for (int prima : {3, 6, 9}) {
            const int x = barra->ButtonRect(prima).left() - 4;
            for (int y : {cima, 20, fondo}) {
                QCOMPARE(immagine.pixelColor(x, y), Ombra);
                QCOMPARE(immagine.pixelColor(x + 1, y), Luce);
            }
            if (fondo + 1 < barra->height())
                QVERIFY(immagine.pixelColor(x, fondo + 1) != Ombra);
        }
        // The gripper: two raised bars at x 3 to 5 and 6 to 8.
        const int fondoPulsanti = 4 + barra->ButtonRect(1).height();
        const char* attesi = "lfolfo"; // x = 3 to 8
        for (int x = 3; x <= 8; ++x) {
            const QColor colore = attesi[x - 3] == 'l'   ? Luce
                                  : attesi[x - 3] == 'o' ? Ombra
                                                         : Faccia;
            QCOMPARE(immagine.pixelColor(x, 20), colore);
        }
        QCOMPARE(immagine.pixelColor(4, 4), Luce);
        QCOMPARE(immagine.pixelColor(7, fondoPulsanti), Ombra);
    }

    void ricoloraITreGrigiConLaTavolozza()
    {
        const auto barra = BarraPrincipale(StripSintetico());
        const QPoint b = PostoBitmap(*barra, 1);
        const auto controlla = [&](const QColor& faccia, const QColor& ombra, const QColor& luce) {
            const QImage immagine = barra->grab().toImage();
            QCOMPARE(immagine.pixelColor(b + PostiGrigi[0]), faccia);
            QCOMPARE(immagine.pixelColor(b + PostiGrigi[1]), ombra);
            QCOMPARE(immagine.pixelColor(b + PostiGrigi[2]), luce);
            // On a dark face a picture's colour keeps its hue, its lightness mirrored, and
            // stands out from the face; on a light one it is drawn as it is.
            const QColor disegno = immagine.pixelColor(b + QPoint(10, 10));
            const QColor cella = QColor(ColoreCella(1, 0));
            if (faccia.lightness() < 128) {
                QVERIFY(std::abs(disegno.hslHue() - cella.hslHue()) <= 2);
                QVERIFY(disegno.lightness() > cella.lightness());
                QVERIFY(RapportoContrasto(disegno, faccia) >= ContrastoDisegni);
            } else {
                QCOMPARE(disegno, cella);
            }
            QCOMPARE(immagine.pixelColor(barra->width() - 3, 0), ombra);
        };
        controlla(Faccia, Ombra, Luce);

        // A new palette recolours the pictures.
        QPalette nuova = barra->palette();
        nuova.setColor(QPalette::Button, QColor(60, 63, 65));
        nuova.setColor(QPalette::Dark, QColor(30, 30, 30));
        nuova.setColor(QPalette::Light, QColor(90, 95, 99));
        barra->setPalette(nuova);
        controlla(QColor(60, 63, 65), QColor(30, 30, 30), QColor(90, 95, 99));

        // Without the system colours the pictures and the bar keep the classic greys.
        barra->UseSystemColours(false);
        QVERIFY(!barra->UseSystemColours());
        controlla(QColor(192, 192, 192), QColor(128, 128, 128), Qt::white);
        barra->UseSystemColours(true);
        controlla(QColor(60, 63, 65), QColor(30, 30, 30), QColor(90, 95, 99));
    }

    void stripDelProgrammaSulColoreDellaBarra()
    {
        QImage strip(":/toolbar.png");
        QVERIFY2(!strip.isNull(), "the toolbar strip is not among the resources");
        QCOMPARE(strip.size(), QSize(273, 75));
        strip = strip.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(strip.pixel(0, 0), Grigi[0]);

        const auto barra = BarraPrincipale(strip);
        const QImage immagine = barra->grab().toImage();
        for (int i = 1; i <= NumeroPulsanti; ++i) {
            const QPoint b = PostoBitmap(*barra, i);
            for (int y = 0; y < LatoBitmap; ++y)
                for (int x = 0; x < LatoBitmap && (i - 1) * LatoBitmap + x < strip.width(); ++x) {
                    const QRgb originale = strip.pixel((i - 1) * LatoBitmap + x, y);
                    const QRgb atteso = originale == Grigi[0] ? Faccia.rgb() : originale;
                    QCOMPARE(immagine.pixel(b + QPoint(x, y)), atteso);
                }
        }
    }

    void suggerimentoDopoIlRitardoNascostoDalMovimento()
    {
        const auto barra = BarraPrincipale(StripSintetico());
        barra->move(0, 0);
        barra->show();
        QVERIFY(QTest::qWaitForWindowExposed(barra.get()));
        QVERIFY(barra->ShowToolTips());

        const QPoint locale = Centro(*barra, 2);
        const QPoint cursore = barra->mapToGlobal(locale);
        QCursor::setPos(cursore);
        barra->MouseMoveEvent(0, 0, locale.x(), locale.y());
        const auto visibile = [&] {
            const frmToolTip* popup = barra->findChild<frmToolTip*>();
            return popup != nullptr && popup->isVisible();
        };
        // The timer cannot fire before 500 ms.
        QTest::qWait(300);
        QVERIFY(!visibile());
        QTRY_VERIFY_WITH_TIMEOUT(visibile(), 3000);
        const frmToolTip* popup = barra->findChild<frmToolTip*>();
        QCOMPARE(popup->Caption(), QStringLiteral(" Ricerca testo "));
        QCOMPARE(popup->pos(), cursore + QPoint(0, 20));
        QVERIFY(QApplication::activeWindow() != popup);

        barra->MouseMoveEvent(0, 0, locale.x() + 1, locale.y());
        QVERIFY(!visibile());

        // It comes back after the next rest; leaving the bar hides it too.
        QTRY_VERIFY_WITH_TIMEOUT(visibile(), 3000);
        QEvent uscita(QEvent::Leave);
        QApplication::sendEvent(barra.get(), &uscita);
        QVERIFY(!visibile());
        QTest::qWait(700);
        QVERIFY(!visibile());
    }

    void nessunSuggerimentoSenzaTestoOQuandoSpenti()
    {
        const auto barra = BarraPrincipale(StripSintetico());
        barra->AddButton(QStringLiteral("Vuoto"), QStringLiteral("   "));
        barra->resize(800, barra->height());
        barra->show();
        QVERIFY(QTest::qWaitForWindowExposed(barra.get()));
        const auto mostrato = [&](int pulsante) {
            barra->MouseMoveEvent(0, 0, Centro(*barra, pulsante).x(), Centro(*barra, pulsante).y());
            QTest::qWait(800);
            const frmToolTip* popup = barra->findChild<frmToolTip*>();
            return popup != nullptr && popup->isVisible();
        };
        QVERIFY(!mostrato(12));
        barra->ShowToolTips(false);
        QVERIFY(!mostrato(1));
        barra->ShowToolTips(true);
        QVERIFY(mostrato(3));
        barra->ShowToolTips(false);
        QVERIFY(!barra->findChild<frmToolTip*>()->isVisible());
    }
};

QTEST_MAIN(TestCoolbar)
#include "test_coolbar.moc"
