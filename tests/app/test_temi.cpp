// Every window readable in a light and in a dark desktop theme: each text, against the
// colour drawn behind it, keeps a contrast of at least 4.5 : 1, and is really drawn in the
// colour it claims; coloured meanings keep their hue. A screenshot of each window under
// each theme is saved for a person to look at.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QTest>

#include "app/About.h"
#include "app/Principale.h"
#include "app/Splash.h"
#include "core/sistema/cartella_temp.h"
#include "core/sistema/impostazioni.h"
#include "core/sistema/risorse.h"
#include "core/studio/stato.h"
#include "support/ambiente_temporaneo.h"
#include "support/gui/controlli.h"
#include "support/gui/dialoghi_finti.h"
#include "support/gui/tavolozze.h"
#include "views/Tip.h"
#include "views/diagramma.h"
#include "views/titolo_ombreggiato.h"
#include "widgets/CStatusBar32x.h"
#include "widgets/clsCoolbar.h"

#include <memory>

using namespace orvanta::test;

namespace {

constexpr double Minimo = 4.5;

// A text of a window: where it is (in the window's image), the colour it claims, and, for
// the front of a shadowed title, the colour of its shadow.
struct Scritta {
    QString nome;
    QRect area;
    QColor colore;
    QColor ombra;
};

QRect AreaIn(const QWidget* finestra, const QWidget* w)
{
    return QRect(w->mapTo(finestra, QPoint(0, 0)), w->size());
}

// Every text the window shows: its labels, its shadowed titles, its diagram's labels and
// its status panes. `ombre` are the labels that are the shadow of the label they map to.
QList<Scritta> Scritte(const QWidget* finestra,
                       const QMap<const QLabel*, const QLabel*>& ombre = {})
{
    QList<Scritta> scritte;
    QList<const QLabel*> sonoOmbre;
    for (auto it = ombre.begin(); it != ombre.end(); ++it)
        sonoOmbre.append(it.value());
    for (const QLabel* l : finestra->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(finestra) || l->text().trimmed().isEmpty() || sonoOmbre.contains(l))
            continue;
        const QLabel* ombra = ombre.value(l);
        scritte.append({l->text().left(30), AreaIn(finestra, l),
                        l->palette().color(l->foregroundRole()),
                        ombra ? ombra->palette().color(ombra->foregroundRole()) : QColor()});
    }
    for (const auto* t : finestra->findChildren<orvanta::views::TitoloOmbreggiato*>())
        if (t->isVisibleTo(finestra))
            scritte.append({t->Testo(), AreaIn(finestra, t), t->ColoreTesto(), t->ColoreOmbra()});
    for (const auto* d : finestra->findChildren<orvanta::views::Diagramma*>())
        if (d->isVisibleTo(finestra))
            for (const auto& t : d->Testi())
                scritte.append({t.testo,
                                t.rettangolo.translated(d->mapTo(finestra, QPoint(0, 0))),
                                t.colore,
                                {}});
    for (const auto* s : finestra->findChildren<orvanta::widgets::CStatusBar32x*>()) {
        // The two panes, without the frame and the icon of the first.
        const QRect barra = AreaIn(finestra, s);
        scritte.append({"pannello 0",
                        QRect(barra.left() + 22, barra.top() + 3, 278 - 22, 20),
                        s->ColoreTesto(),
                        {}});
        scritte.append({"pannello 1",
                        QRect(barra.left() + 303, barra.top() + 3, barra.width() - 306, 20),
                        s->ColoreTesto(),
                        {}});
    }
    return scritte;
}

// Every text reads on what is behind it and is drawn in its colour. A shadowed title reads
// when its front stands out from the face or from its own shadow, which then outlines it.
void Leggibili(const QImage& immagine, const QList<Scritta>& scritte)
{
    QVERIFY(!scritte.isEmpty());
    for (const Scritta& s : scritte) {
        const QColor fondo = ColoreDiFondo(immagine, s.area);
        double contrasto = Contrasto(s.colore, fondo);
        if (s.ombra.isValid()) {
            contrasto = std::max(contrasto, Contrasto(s.colore, s.ombra));
            QVERIFY2(ScrittoIn(immagine, s.area, s.ombra, fondo) || Contrasto(s.ombra, fondo) < 1.5,
                     qPrintable(s.nome + ": its shadow is not drawn"));
        }
        QVERIFY2(contrasto >= Minimo, qPrintable(QStringLiteral("%1: %2 on %3, %4 : 1")
                                                     .arg(s.nome, s.colore.name(), fondo.name())
                                                     .arg(contrasto, 0, 'f', 2)));
        QVERIFY2(ScrittoIn(immagine, s.area, s.colore, fondo),
                 qPrintable(s.nome + ": no pixel of " + s.colore.name() + " where it is drawn"));
    }
}

void SalvaSchermata(const QImage& immagine, const QString& nome)
{
    const QString cartella = QStringLiteral(ORVANTA_SCHERMATE);
    QDir().mkpath(cartella);
    QVERIFY(immagine.save(cartella + "/" + nome + ".png"));
}

QPalette Tavolozza(const QString& nome)
{
    return nome == "scuro" ? TavolozzaScura() : TavolozzaChiara();
}

// The hue of a colour, -1 for a grey.
int Tinta(const QColor& c)
{
    return c.toHsv().hsvHue();
}

} // namespace

class TestTemi : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbienteTemporaneo> ambiente_;
    std::unique_ptr<DialoghiFinti> dialoghi_;
    orvanta::core::StatoApplicazione stato_;
    orvanta::core::Impostazioni impostazioni_;

private slots:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }

    void init()
    {
        ambiente_ = std::make_unique<AmbienteTemporaneo>();
        dialoghi_ = std::make_unique<DialoghiFinti>();
        stato_ = {};
        orvanta::core::EstraiRisorsa("orvanta.plq", orvanta::core::RisorsaPoema);
        orvanta::core::EstraiRisorsa("vorlano.plq", orvanta::core::RisorsaBiografia);
        impostazioni_.email = "autore@esempio.it";
        impostazioni_.sito = "https://esempio.it/orvanta";
    }

    void cleanup()
    {
        dialoghi_.reset();
        ambiente_.reset();
    }

    // Each view in the main window, under each theme, with the toolbar and status bar.
    void vistePrincipali_data()
    {
        QTest::addColumn<QString>("tema");
        QTest::addColumn<int>("pulsante");
        QTest::addColumn<QString>("nome");
        const std::pair<int, const char*> viste[] = {
            {1, "orvanta"}, {2, "ricerca"},    {3, "vorlano"},  {5, "numeri"},
            {6, "inferno"}, {7, "purgatorio"}, {8, "paradiso"}, {10, "informazioni"}};
        for (const char* tema : {"chiaro", "scuro"})
            for (const auto& [pulsante, nome] : viste)
                QTest::addRow("%s-%s", tema, nome) << QString(tema) << pulsante << QString(nome);
    }

    void vistePrincipali()
    {
        QFETCH(QString, tema);
        QFETCH(int, pulsante);
        QFETCH(QString, nome);
        QApplication::setPalette(Tavolozza(tema));
        orvanta::app::Principale finestra(stato_, impostazioni_);
        finestra.Esegui(pulsante);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        QTest::qWait(50);
        QMap<const QLabel*, const QLabel*> ombre;
        if (auto* about = qobject_cast<orvanta::app::About*>(finestra.VistaMostrata()))
            ombre.insert(Controllo<QLabel>(*about, "Label1", 2),
                         Controllo<QLabel>(*about, "Label1", 1));
        const QImage immagine = finestra.grab().toImage().convertToFormat(QImage::Format_RGB32);
        SalvaSchermata(immagine, tema + "-" + nome);
        Leggibili(immagine, Scritte(&finestra, ombre));
        QVERIFY(dialoghi_->messaggi.isEmpty());
    }

    void terzina_data()
    {
        QTest::addColumn<QString>("tema");
        QTest::newRow("chiaro") << "chiaro";
        QTest::newRow("scuro") << "scuro";
    }

    void terzina()
    {
        QFETCH(QString, tema);
        QApplication::setPalette(Tavolozza(tema));
        orvanta::app::Principale finestra(stato_, impostazioni_);
        orvanta::views::Tip tip(finestra);
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip));
        const QImage immagine = tip.grab().toImage().convertToFormat(QImage::Format_RGB32);
        SalvaSchermata(immagine, tema + "-pillole");
        Leggibili(immagine, Scritte(&tip));
    }

    void splash_data() { terzina_data(); }

    void splash()
    {
        QFETCH(QString, tema);
        QApplication::setPalette(Tavolozza(tema));
        orvanta::app::Splash splash(impostazioni_);
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        const QImage immagine = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
        SalvaSchermata(immagine, tema + "-splash");
        const auto Label1 = Controlli<QLabel, 3>(splash, "Label1");
        Leggibili(immagine, Scritte(&splash, {{Label1[1], Label1[2]}}));
        // The thin border runs round the whole window, in the splash's own black.
        for (const QPoint p :
             {QPoint(0, 0), QPoint(splash.width() - 1, splash.height() / 2),
              QPoint(splash.width() / 2, splash.height() - 1), QPoint(0, splash.height() / 2)})
            QCOMPARE(immagine.pixelColor(p), QColor(Qt::black));
    }

    // The toolbar's pictures keep their lines in a dark theme: every pixel of a picture that
    // stands out by 3 : 1 from the grey the strip is drawn on stands out as much from the
    // dark face (the grey lines of Inferno and Purgatorio faded to about 1.8 : 1, and a
    // recolouring that mirrored a grey onto one of the three greys the bar swaps for the
    // desktop's lost the lines drawn in it to the face and the shadow). The light theme
    // keeps the strip's own pixels, so its picture tells where the lines are; against its
    // lighter face the smoothed edges would count as lines too. Only the pictures: the
    // band of a button above its caption, where nothing else is drawn while no button is
    // under the mouse or has the focus.
    void disegniDellaBarra()
    {
        // The pictures' top margin in a button and their height, as AllestisciBarra sets it.
        constexpr int altezzaDisegno = 4 + 25;
        const QColor disegnatoSu(192, 192, 192);
        const auto barra = [](const QString& tema) {
            QApplication::setPalette(Tavolozza(tema));
            auto coolbar = std::make_unique<orvanta::widgets::clsCoolbar>();
            coolbar->Create(QImage(QStringLiteral(":/toolbar.png")),
                            QImage(QStringLiteral(":/toolbar@2x.png")));
            orvanta::app::AllestisciBarra(*coolbar);
            coolbar->resize(800, coolbar->sizeHint().height());
            QList<QRect> disegni;
            for (int i = 1; i <= coolbar->ButtonCount(); ++i)
                disegni.append(coolbar->ButtonRect(i));
            for (QRect& d : disegni)
                d.setHeight(altezzaDisegno);
            return std::tuple{coolbar->grab().toImage().convertToFormat(QImage::Format_RGB32),
                              coolbar->palette().color(QPalette::Button), disegni};
        };
        const auto [chiara, facciaChiara, disegni] = barra("chiaro");
        const auto [scura, facciaScura, disegniScuri] = barra("scuro");
        SalvaSchermata(chiara, "chiaro-barra");
        SalvaSchermata(scura, "scuro-barra");
        QCOMPARE(chiara.size(), scura.size());
        QCOMPARE(disegni.size(), 11);
        QCOMPARE(disegniScuri, disegni);
        for (int i = 1; i <= 11; ++i) {
            int linee = 0;
            QStringList sbiadite;
            const QRect disegno = disegni[i - 1];
            for (int y = disegno.top(); y <= disegno.bottom(); ++y)
                for (int x = disegno.left(); x <= disegno.right(); ++x) {
                    if (Contrasto(chiara.pixelColor(x, y), disegnatoSu) < 3)
                        continue;
                    ++linee;
                    const double c = Contrasto(scura.pixelColor(x, y), facciaScura);
                    if (c < 3)
                        sbiadite.append(
                            QStringLiteral("(%1, %2) %3 \u2192 %4, %5 : 1")
                                .arg(x)
                                .arg(y)
                                .arg(chiara.pixelColor(x, y).name(), scura.pixelColor(x, y).name())
                                .arg(c, 0, 'f', 2));
                }
            QVERIFY2(linee > 20, qPrintable(QString::number(i)));
            QVERIFY2(sbiadite.isEmpty(),
                     qPrintable(QStringLiteral("button %1: %2 of %3 lines under 3 : 1: %4")
                                    .arg(i)
                                    .arg(sbiadite.size())
                                    .arg(linee)
                                    .arg(sbiadite.mid(0, 8).join(QStringLiteral("; ")))));
        }
    }

    // The colours that mean something keep their hue in both themes: the blue of the poet
    // and the links, the splash's red title.
    void coloriConSignificato()
    {
        for (const QString tema : {"chiaro", "scuro"}) {
            QApplication::setPalette(Tavolozza(tema));
            orvanta::app::About about(impostazioni_);
            for (const QLabel* l :
                 {Controllo<QLabel>(about, "Label1", 0), Controllo<QLabel>(about, "Label2", 5),
                  Controllo<QLabel>(about, "Label2", 6)})
                QCOMPARE(Tinta(l->palette().color(QPalette::WindowText)), 240);
            orvanta::app::Splash splash(impostazioni_);
            const auto Label1 = Controlli<QLabel, 3>(splash, "Label1");
            QCOMPARE(Label1[1]->palette().color(QPalette::WindowText), QColor(204, 51, 51));
            QCOMPARE(Tinta(Label1[0]->palette().color(QPalette::WindowText)), -1);
        }
    }
};

QTEST_MAIN(TestTemi)
#include "test_temi.moc"
