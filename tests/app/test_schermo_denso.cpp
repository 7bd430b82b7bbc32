// A screen of two device pixels to the pixel (the whole program at QT_SCALE_FACTOR=2): the
// toolbar takes its pictures from the strip drawn at twice the size, the status bar's text
// and icon, the views' pictures and the reader's marks are drawn at the screen's density,
// never a 1x drawing with every pixel doubled.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include "app/About.h"
#include "app/Principale.h"
#include "app/Splash.h"
#include "core/sistema/impostazioni.h"
#include "support/gui/controlli.h"
#include "support/gui/pixel.h"
#include "support/gui/viste_lettura.h"
#include "views/Numeri.h"
#include "views/Orvanta.h"
#include "views/Ricerca.h"
#include "views/Vorlano.h"
#include "widgets/CStatusBar32x.h"
#include "widgets/clsCoolbar.h"
#include "widgets/schermo.h"

#include <memory>
#include <vector>

using orvanta::test::Controllo;
using orvanta::widgets::clsCoolbar;

namespace {

constexpr int Rapporto = 2;
constexpr int LatoBitmap = 25;
const QColor Faccia(212, 206, 196);

// How many of the area's 2 x 2 blocks of device pixels, aligned on the logical pixels, are
// not of one colour: a drawing made at 1x and doubled has none.
int BlocchiSfumati(const QImage& immagine, const QRect& area)
{
    int n = 0;
    for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2)
        for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
            const QRgb p = immagine.pixel(x, y);
            n += immagine.pixel(x + 1, y) != p || immagine.pixel(x, y + 1) != p ||
                 immagine.pixel(x + 1, y + 1) != p;
        }
    return n;
}

QRect InPixelDelDispositivo(const QRect& logico)
{
    return {logico.topLeft() * Rapporto, logico.size() * Rapporto};
}

QImage Pixel(const QImage& immagine)
{
    QImage pixel = immagine.convertToFormat(QImage::Format_RGB32);
    pixel.setDevicePixelRatio(1);
    return pixel;
}

// Where button i's picture starts, in logical pixels: centred in the button, half a pixel
// to the even side.
QPoint PostoBitmap(const clsCoolbar& barra, int i)
{
    const QRect r = barra.ButtonRect(i);
    return {r.left() + qRound((r.width() - LatoBitmap) / 2.0), r.top() + 4};
}

// The toolbar as the main window sets it up, with the program's two strips, shown.
std::unique_ptr<clsCoolbar> Barra(bool coloriDiSistema)
{
    auto barra = std::make_unique<clsCoolbar>();
    orvanta::test::TavolozzaPulsanti(*barra, Faccia, QColor(250, 248, 240), QColor(96, 100, 120),
                                     QColor(20, 30, 90));
    barra->setFont(orvanta::widgets::FontSans(8.25));
    barra->resize(725, 60);
    barra->Create(QImage(":/toolbar.png"), QImage(":/toolbar@2x.png"));
    orvanta::app::AllestisciBarra(*barra);
    barra->UseSystemColours(coloriDiSistema);
    barra->show();
    if (!QTest::qWaitForWindowExposed(barra.get()))
        qWarning("the toolbar was not shown");
    return barra;
}

} // namespace

class TestSchermoDenso : public QObject {
    Q_OBJECT

private:
    orvanta::test::BancoViste banco_;

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), qreal(Rapporto)); }
    void init()
    {
        banco_.Prepara();
        QVERIFY(orvanta::test::PreparaTesto("incorporato"));
    }
    void cleanup() { banco_.Libera(); }

    // Every picture is the 2x strip's, pixel for pixel (the normal row, and the disabled
    // row for a disabled button); the captions are drawn at the screen's density.
    void barraDallaStrisciaDoppia()
    {
        const QImage doppia = Pixel(QImage(":/toolbar@2x.png"));
        QCOMPARE(doppia.size(), QSize(546, 150));
        const auto barra = Barra(false);
        barra->EnableButton(9, false);
        const QImage immagine = Pixel(barra->grab().toImage());
        QCOMPARE(immagine.size(), barra->size() * Rapporto);
        for (int i = 1; i <= barra->ButtonCount(); ++i) {
            const int riga = i == 9 ? 2 : 0;
            const QRect cella = QRect(QPoint(i - 1, riga) * LatoBitmap * Rapporto,
                                      QSize(LatoBitmap, LatoBitmap) * Rapporto) &
                                doppia.rect();
            const QRect posto(PostoBitmap(*barra, i) * Rapporto, cella.size());
            QVERIFY2(immagine.copy(posto) == doppia.copy(cella), qPrintable(QString::number(i)));
            const QRect r = barra->ButtonRect(i);
            const QRect didascalia(r.left(), r.top() + 4 + LatoBitmap + 2, r.width(),
                                   r.height() - 4 - LatoBitmap - 2);
            QVERIFY2(BlocchiSfumati(immagine, InPixelDelDispositivo(didascalia)) > 0,
                     qPrintable(QString::number(i)));
        }
    }

    // With the desktop's colours the 2x strip is recoloured as the 1x one: no picture
    // keeps the classic grey face.
    void barraRicoloraLaStrisciaDoppia()
    {
        const auto barra = Barra(true);
        const QImage immagine = Pixel(barra->grab().toImage());
        for (int i = 1; i <= barra->ButtonCount(); ++i) {
            const QRect area =
                InPixelDelDispositivo(QRect(PostoBitmap(*barra, i), QSize(LatoBitmap, LatoBitmap)));
            QCOMPARE(orvanta::test::ContaColore(immagine, area, QColor(192, 192, 192)), 0);
            QVERIFY(orvanta::test::ContaColore(immagine, area, Faccia) > 0);
        }
    }

    void barraDiStatoNitida()
    {
        orvanta::widgets::CStatusBar32x barra;
        barra.setFont(orvanta::widgets::FontSans(8.25));
        barra.resize(600, 25);
        barra.Create();
        barra.SetIcon(0, 1);
        barra.DrawTextPic(0, QStringLiteral("      Inferno, Canto I"));
        barra.SetStatBarText(1, QStringLiteral("Pronto"));
        QVERIFY(QTest::qWaitForWindowExposed(&barra));
        const QImage immagine = Pixel(barra.grab().toImage());
        QCOMPARE(immagine.size(), barra.size() * Rapporto);
        // The icon (drawn from its 32-pixel picture), the first pane's text, the second's.
        for (const QRect& area :
             {QRect(3, 4, 16, 16), QRect(22, 4, 150, 18), QRect(304, 4, 60, 18)})
            QVERIFY(BlocchiSfumati(immagine, InPixelDelDispositivo(area)) > 0);
    }

    // Every picture of the windows that show one is made for the screen's density and
    // scaled smoothly to it.
    void immaginiDelleViste()
    {
        const orvanta::core::Impostazioni impostazioni;
        std::vector<std::unique_ptr<QWidget>> viste;
        viste.push_back(std::make_unique<orvanta::views::Vorlano>());
        viste.push_back(std::make_unique<orvanta::views::Numeri>());
        viste.push_back(std::make_unique<orvanta::views::Ricerca>(banco_.stato));
        viste.push_back(std::make_unique<orvanta::app::About>(impostazioni));
        viste.push_back(std::make_unique<orvanta::app::Splash>(impostazioni));
        for (const auto& vista : viste) {
            int immagini = 0;
            for (const QLabel* etichetta : vista->findChildren<QLabel*>()) {
                const QPixmap immagine = etichetta->pixmap();
                if (immagine.isNull())
                    continue;
                const QString dove = QString::fromLatin1(vista->metaObject()->className());
                QVERIFY2(immagine.devicePixelRatio() == Rapporto, qPrintable(dove));
                QVERIFY2(BlocchiSfumati(Pixel(immagine.toImage()), immagine.rect()) >
                             immagine.width() * immagine.height() / 4 / 4,
                         qPrintable(dove));
                ++immagini;
            }
            QVERIFY(immagini > 0);
        }
    }

    // A note's mark beside its verse is drawn at the screen's density.
    void segniDelLettore()
    {
        orvanta::views::Orvanta vista(banco_.stato);
        auto* List1 = Controllo<QListWidget>(vista, "List1");
        vista.resize(vista.sizeHint());
        vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vista));
        List1->setCurrentRow(1);
        banco_.dialoghi->testi = {"una nota"};
        Controllo<QAction>(vista, "AggiungiNota")->trigger();
        Controllo<QAction>(vista, "Segnalibro")->trigger();
        const QPixmap segno = List1->item(1)->icon().pixmap(List1->iconSize(), Rapporto);
        QCOMPARE(segno.size(), List1->iconSize() * Rapporto);
        QVERIFY(BlocchiSfumati(Pixel(segno.toImage()), segno.rect()) > 0);
    }
};

int main(int argc, char** argv)
{
    // Before the application exists, as a desktop at 200 % sets it.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(Rapporto));
    QApplication programma(argc, argv);
    TestSchermoDenso prova;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prova, argc, argv);
}

#include "test_schermo_denso.moc"
