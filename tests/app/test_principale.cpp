// The main window: caption, toolbar, dispatch of the eleven buttons, status bar, clean-up.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "app/About.h"
#include "app/Principale.h"
#include "app/Splash.h"
#include "app/geometria_finestra.h"
#include "app/main_programma.h"
#include "core/note/archivio_note.h"
#include "core/sistema/cartella_temp.h"
#include "core/sistema/preferenze.h"
#include "core/studio/ricerca_testo.h"
#include "core/studio/stato.h"
#include "core/testo/cantiche.h"
#include "core/testo/testo_poema.h"
#include "support/ambiente_temporaneo.h"
#include "support/gui/banco_app.h"
#include "support/gui/controlli.h"
#include "views/Inferno.h"
#include "views/Numeri.h"
#include "views/Orvanta.h"
#include "views/Paradiso.h"
#include "views/Purgatorio.h"
#include "views/Ricerca.h"
#include "views/Tip.h"
#include "views/Vorlano.h"
#include "views/modo_lettura.h"
#include "views/preferenze_viste.h"
#include "widgets/CStatusBar32x.h"
#include "widgets/clsCoolbar.h"

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;
using orvanta::core::Vista;
using orvanta::test::Controllo;

// Notes, at the splash's first paint, whether the main window was already built.
class OsservaPrimoDisegno : public QObject {
public:
    explicit OsservaPrimoDisegno(const orvanta::app::Applicazione& applicazione)
        : applicazione_(applicazione)
    {
    }
    bool dipinto = false;
    bool principaleGiaCostruita = false;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (!dipinto && evento->type() == QEvent::Paint &&
            qobject_cast<orvanta::app::Splash*>(oggetto)) {
            dipinto = true;
            principaleGiaCostruita = applicazione_.FinestraPrincipale() != nullptr;
        }
        return false;
    }

private:
    const orvanta::app::Applicazione& applicazione_;
};

class TestPrincipale : public QObject {
    Q_OBJECT

    orvanta::test::BancoApp banco_;

private slots:
    void init()
    {
        // Fresh preferences: the window's remembered geometry of one test is not the next
        // one's.
        QVERIFY(banco_.Prepara());
    }

    void cleanup() { banco_.Libera(); }

    void titoloDimensioniEBarre()
    {
        orvanta::app::Principale finestra(banco_.stato, banco_.impostazioni);
        auto* picCoolBar = Controllo<orvanta::widgets::clsCoolbar>(finestra, "picCoolBar");
        auto* Timer1 = Controllo<QTimer>(finestra, "Timer1");
        QCOMPARE(finestra.windowTitle(), QStringLiteral("Ostrana Orvanta - Versione 4.0"));
        // At the first start as large as ever, and never smaller; it may grow and maximise.
        QCOMPARE(finestra.size(), QSize(725, 510));
        QCOMPARE(finestra.minimumSize(), QSize(725, 510));
        QCOMPARE(finestra.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QVERIFY(finestra.windowFlags() & Qt::WindowMaximizeButtonHint);
        const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(finestra.geometry().center(), schermo.center());
        QCOMPARE(picCoolBar->ButtonCount(), 11);
        // With Arial's metrics every caption fits the toolbar's 60-pixel buttons.
        const QList<int> attese{12, 72, 138, 198, 258, 324, 384, 444, 510, 570, 630};
        for (int i = 1; i <= 11; ++i)
            QCOMPARE(picCoolBar->ButtonRect(i).left(), attese[i - 1]);
        QCOMPARE(Timer1->interval(), 1000);
        QVERIFY(Timer1->isActive());
        QCOMPARE(banco_.stato.VistaCorrente, Vista::Nessuna);
    }

    void testiDellaBarraDiStato()
    {
        orvanta::app::Principale finestra(banco_.stato, banco_.impostazioni);
        finestra.show();
        auto* StatBar = Controllo<orvanta::widgets::CStatusBar32x>(finestra, "StatBar");
        const QString riga0 =
            StatBar->DrawTextPic(0, QString(10, ' ') + "Vorlano Belmurri - La Ostrana Orvanta");
        QVERIFY(riga0.endsWith("La Ostrana Orvanta"));
        finestra.UpDateStat(); // repaints both panes without complaint
    }

    void ogniPulsanteMostraLaSuaVista_data()
    {
        QTest::addColumn<int>("pulsante");
        QTest::addColumn<Vista>("vista");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<bool>("riempie");
        // clang-format off
        QTest::newRow("1") << 1 << Vista::Lettore << "orvanta::views::Orvanta"
                           << "Le cantiche" << true;
        QTest::newRow("2") << 2 << Vista::Ricerca << "orvanta::views::Ricerca"
                           << "Ricerca" << true;
        QTest::newRow("3") << 3 << Vista::Biografia << "orvanta::views::Vorlano"
                           << "" << true;
        QTest::newRow("5") << 5 << Vista::Numeri << "orvanta::views::Numeri"
                           << "I numeri" << false;
        QTest::newRow("6") << 6 << Vista::Inferno << "orvanta::views::Inferno"
                           << "Struttura Inferno" << false;
        QTest::newRow("7") << 7 << Vista::Purgatorio << "orvanta::views::Purgatorio"
                           << "" << false;
        QTest::newRow("8") << 8 << Vista::Paradiso << "orvanta::views::Paradiso"
                           << "" << false;
        QTest::newRow("10") << 10 << Vista::Informazioni << "orvanta::app::About"
                            << "Informazioni sul programma" << false;
        // clang-format on
    }

    void ogniPulsanteMostraLaSuaVista()
    {
        QFETCH(int, pulsante);
        QFETCH(Vista, vista);
        QFETCH(QString, classe);
        QFETCH(QString, titolo);
        QFETCH(bool, riempie);
        orvanta::app::Principale finestra(banco_.stato, banco_.impostazioni);
        auto* area = Controllo<QMdiArea>(finestra, "area");
        finestra.show();
        finestra.Esegui(1);
        finestra.Esegui(pulsante);
        QCOMPARE(banco_.stato.VistaCorrente, vista);
        QCOMPARE(area->subWindowList().size(), 1); // the view before is gone
        QWidget* mostrata = finestra.VistaMostrata();
        QVERIFY(mostrata);
        QCOMPARE(QString(mostrata->metaObject()->className()), classe);
        QMdiSubWindow* sotto = area->subWindowList().front();
        // At the first size the two kinds look alike: each fills the area.
        QCOMPARE(sotto->isMaximized(), riempie);
        QCOMPARE(sotto->geometry(), area->viewport()->rect());
        if (!titolo.isEmpty())
            QCOMPARE(finestra.windowTitle(), "Ostrana Orvanta - Versione 4.0 - [" + titolo + "]");

        // Grown, a reading view fills the area; a view of fixed art keeps its size, centred.
        const QSize primo = sotto->size();
        for (const QSize grande : {QSize(1300, 900), QSize(901, 777)}) {
            finestra.resize(grande);
            QCoreApplication::processEvents();
            const QRect interno = area->viewport()->rect();
            QCOMPARE(interno.size(), primo + grande - QSize(725, 510));
            if (riempie) {
                QCOMPARE(sotto->geometry(), interno);
            } else {
                QCOMPARE(mostrata->size(), primo);
                QCOMPARE(sotto->size(), primo);
                QVERIFY(std::abs(sotto->geometry().center().x() - interno.center().x()) <= 1);
                QVERIFY(std::abs(sotto->geometry().center().y() - interno.center().y()) <= 1);
            }
        }
    }

    // The text of a reading view takes all the room the window gains; its controls stay by
    // the edge they belong to (the right one, by the reader's and the search's lists; the
    // left one, by the biography's portrait).
    void leVisteDiLetturaCresconoConLaFinestra_data()
    {
        QTest::addColumn<int>("pulsante");
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<bool>("aDestra");
        QTest::newRow("lettore") << 1 << "btnPrint" << true;
        QTest::newRow("ricerca") << 2 << "Tutti" << true;
        QTest::newRow("biografia") << 3 << "Combo1" << false;
    }
    void leVisteDiLetturaCresconoConLaFinestra()
    {
        QFETCH(int, pulsante);
        QFETCH(QString, controllo);
        QFETCH(bool, aDestra);
        orvanta::app::Principale finestra(banco_.stato, banco_.impostazioni);
        finestra.show();
        finestra.Esegui(pulsante);
        auto* List1 = Controllo<QWidget>(*finestra.VistaMostrata(), "List1");
        auto* fermo = Controllo<QWidget>(*finestra.VistaMostrata(), controllo);
        const auto margine = [&] {
            const int x = fermo->mapTo(&finestra, QPoint()).x();
            return aDestra ? finestra.width() - x : x;
        };
        const QSize prima = List1->size();
        const int marginePrima = margine();
        const int altoPrima = fermo->mapTo(&finestra, QPoint()).y();
        finestra.resize(1300, 900);
        QCoreApplication::processEvents();
        QCOMPARE(List1->size(), prima + QSize(1300 - 725, 900 - 510));
        QCOMPARE(margine(), marginePrima);
        QCOMPARE(fermo->mapTo(&finestra, QPoint()).y(), altoPrima);
    }

    // Size, position and maximised state come back at the next start, whether the window
    // was closed or the program ended with "Esci"; the file holds them, not the memory.
    void laGeometriaTornaAllAvvioSeguente_data()
    {
        QTest::addColumn<bool>("esci");
        QTest::addColumn<bool>("massimizzata");
        QTest::newRow("chiusa") << false << false;
        QTest::newRow("chiusa, massimizzata") << false << true;
        QTest::newRow("Esci") << true << false;
        QTest::newRow("Esci, massimizzata") << true << true;
    }
    void laGeometriaTornaAllAvvioSeguente()
    {
        QFETCH(bool, esci);
        QFETCH(bool, massimizzata);
        const QRect voluta(31, 42, 760, 530);
        {
            orvanta::app::Principale finestra(banco_.stato, banco_.impostazioni);
            finestra.show();
            finestra.setGeometry(voluta);
            if (massimizzata)
                finestra.showMaximized();
            QCoreApplication::processEvents();
            QCOMPARE(finestra.isMaximized(), massimizzata);
            finestra.terminaSubito = [] {};
            if (esci)
                finestra.Esegui(11);
            else
                finestra.close();
        }
        orvanta::views::RicaricaPreferenze();
        orvanta::app::Principale dopo(banco_.stato, banco_.impostazioni);
        QCOMPARE(dopo.geometry(), voluta);
        QCOMPARE(dopo.isMaximized(), massimizzata);
        dopo.show();
        QCOMPARE(dopo.isMaximized(), massimizzata);
    }

    // A settings file written on another screen, or edited by hand, never puts the window
    // off the screen or below its smallest size.
    void unaGeometriaImpossibileTornaSulloSchermo_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("troppo grande") << QByteArray("finestra.x = 0\nfinestra.y = 0\n"
                                                     "finestra.larghezza = 99999\n"
                                                     "finestra.altezza = 88888\n");
        QTest::newRow("fuori a destra") << QByteArray("finestra.x = 5000\nfinestra.y = 20\n"
                                                      "finestra.larghezza = 740\n"
                                                      "finestra.altezza = 520\n");
        QTest::newRow("fuori in alto a sinistra")
            << QByteArray("finestra.x = -3000\nfinestra.y = -99999999999\n");
        QTest::newRow("troppo piccola") << QByteArray("finestra.larghezza = 10\n"
                                                      "finestra.altezza = -5\n");
        QTest::newRow("non numeri") << QByteArray("finestra.x = sinistra\nfinestra.larghezza = \n"
                                                  "finestra.massimizzata = forse\n");
    }
    void unaGeometriaImpossibileTornaSulloSchermo()
    {
        QFETCH(QByteArray, file);
        const fs::path percorso = orvanta::core::PercorsoPreferenze();
        fs::create_directories(percorso.parent_path());
        orvanta::test::ScriviFile(percorso, file.toStdString());
        orvanta::views::RicaricaPreferenze();
        orvanta::app::Principale finestra(banco_.stato, banco_.impostazioni);
        const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(schermo.contains(finestra.geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                       .arg(finestra.x())
                                                                       .arg(finestra.y())
                                                                       .arg(finestra.width())
                                                                       .arg(finestra.height())));
        QVERIFY(finestra.width() >= 725 && finestra.height() >= 510);
        QVERIFY(!finestra.isMaximized());
    }

    // The nearest place on the screens, worked out on two screens side by side.
    void sulloSchermoIlPostoPiuVicino_data()
    {
        QTest::addColumn<QRect>("voluta");
        QTest::addColumn<QRect>("attesa");
        // clang-format off
        QTest::newRow("già sul primo")        << QRect(10, 20, 800, 600)      << QRect(10, 20, 800, 600);
        QTest::newRow("già sul secondo")      << QRect(2000, 100, 800, 600)   << QRect(2000, 100, 800, 600);
        QTest::newRow("a cavallo, centro sul primo") << QRect(1500, 0, 800, 600) << QRect(1120, 0, 800, 600);
        QTest::newRow("più alta del secondo") << QRect(2000, 0, 900, 2000)    << QRect(2000, 0, 900, 1000);
        QTest::newRow("più larga dei due")    << QRect(0, 0, 5000, 600)       << QRect(1920, 0, 1280, 600);
        QTest::newRow("piccola")              << QRect(100, 100, 20, 20)      << QRect(100, 100, 725, 510);
        QTest::newRow("lontana a destra")     << QRect(9000, 300, 800, 600)   << QRect(2400, 300, 800, 600);
        QTest::newRow("lontana in basso")     << QRect(300, 5000, 800, 600)   << QRect(300, 480, 800, 600);
        QTest::newRow("lontana in alto a sinistra") << QRect(-900, -900, 800, 600) << QRect(0, 0, 800, 600);
        // clang-format on
    }
    void sulloSchermoIlPostoPiuVicino()
    {
        QFETCH(QRect, voluta);
        QFETCH(QRect, attesa);
        const QList<QRect> schermi{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1000)};
        QCOMPARE(orvanta::app::SulloSchermo(voluta, QSize(725, 510), schermi), attesa);
        // With no screen there is nothing to correct it to.
        QCOMPARE(orvanta::app::SulloSchermo(voluta, QSize(725, 510), {}), voluta);
    }

    // The caption follows the view's own caption whenever it changes, not only when the
    // view comes: the biography's section choice shows in it at once.
    void ilTitoloSegueQuelloDellaVista()
    {
        orvanta::app::Principale finestra(banco_.stato, banco_.impostazioni);
        finestra.show();
        finestra.Esegui(3);
        auto* vorlano = qobject_cast<orvanta::views::Vorlano*>(finestra.VistaMostrata());
        QVERIFY(vorlano);
        auto* Combo1 = Controllo<QComboBox>(*vorlano, "Combo1");
        QCOMPARE(finestra.windowTitle(),
                 QStringLiteral(
                     "Ostrana Orvanta - Versione 4.0 - [Vorlano Belmurri - (tutte le sezioni)]"));
        for (const int indice : {1, 8, 0}) {
            Combo1->setCurrentIndex(indice);
            emit Combo1->activated(indice);
            QCOMPARE(finestra.windowTitle(),
                     "Ostrana Orvanta - Versione 4.0 - [Vorlano Belmurri - " +
                         Combo1->itemText(indice) + "]");
        }
        // A view that is gone changes the caption no more.
        finestra.Esegui(5);
        QCOMPARE(finestra.windowTitle(),
                 QStringLiteral("Ostrana Orvanta - Versione 4.0 - [I numeri]"));
    }

    void numeriConLaTerzinaApertaLaChiude()
    {
        orvanta::app::Principale finestra(banco_.stato, banco_.impostazioni);
        finestra.show();
        finestra.Esegui(1);
        finestra.Esegui(4);
        QVERIFY(finestra.FinestraTerzina());
        QCOMPARE(banco_.stato.VistaCorrente, Vista::Lettore); // the tercet window is no view
        finestra.Esegui(5);
        QVERIFY(!finestra.FinestraTerzina());
        QCOMPARE(banco_.stato.VistaCorrente, Vista::Numeri);
    }

    void stampaChiedeIlComandoDellaVistaCorrente()
    {
        orvanta::app::Principale finestra(banco_.stato, banco_.impostazioni);
        QList<Vista> chiamate;
        finestra.comandoStampa = [&](Vista vista, QWidget*) { chiamate.append(vista); };
        finestra.Esegui(9); // no view yet: nothing
        finestra.Esegui(2);
        finestra.Esegui(9);
        finestra.Esegui(0);
        finestra.Esegui(12);
        QCOMPARE(chiamate, QList<Vista>{Vista::Ricerca});
    }

    void vaiAlVersoApreIlLettoreSulVerso()
    {
        orvanta::app::Principale finestra(banco_.stato, banco_.impostazioni);
        finestra.Esegui(5);
        finestra.VaiAlVerso(1, 7, 22);
        QVERIFY(finestra.isVisible());
        auto* lettore = qobject_cast<orvanta::views::Orvanta*>(finestra.VistaMostrata());
        QVERIFY(lettore);
        QCOMPARE(Controllo<QComboBox>(*lettore, "Libro")->currentText(),
                 QStringLiteral("Purgatorio"));
        QCOMPARE(Controllo<QComboBox>(*lettore, "Canti")->currentText(), QStringLiteral("7"));
        QVERIFY(Controllo<QListWidget>(*lettore, "List1")->item(21)->isSelected());
    }

    // The 50th hit of "amor", opened from the search view's whole-work list (after "&Cerca"
    // and 49 "&Successivo") or from the list of "Tutti": the reader on its canto, the verse
    // selected and in view.
    void ilColpoSiApreNelLettore_data()
    {
        QTest::addColumn<bool>("daTutti");
        QTest::addRow("lista dell'opera") << false;
        QTest::addRow("elenco di Tutti") << true;
    }
    void ilColpoSiApreNelLettore()
    {
        QFETCH(bool, daTutti);
        const auto lista = orvanta::core::ListaOpera(orvanta::core::CartellaTemp() + "orvanta.plq");
        QVERIFY(lista);
        const auto colpi = orvanta::core::CercaTuttiOpera(*lista, "amor");
        QVERIFY(colpi.size() >= 50);
        const auto riga = static_cast<std::size_t>(colpi[49]);
        const orvanta::core::Riferimento atteso =
            orvanta::core::RiferimentoCanto((*lista)[riga].canto);
        const int verso = orvanta::core::NumeroVersoOpera(*lista, riga);

        orvanta::app::Principale finestra(banco_.stato, banco_.impostazioni);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        finestra.Esegui(2);
        auto* ricerca = qobject_cast<orvanta::views::Ricerca*>(finestra.VistaMostrata());
        QVERIFY(ricerca);
        QAbstractItemView* elenco = nullptr;
        if (daTutti) {
            banco_.dialoghi->testi = {"amor"};
            Controllo<QPushButton>(*ricerca, "Tutti")->click();
            auto* ElencoTutti = Controllo<QListWidget>(*ricerca, "ElencoTutti");
            // The 50th row that is a hit, not a heading.
            int hit = 0, r = 0;
            for (; hit < 50; ++r)
                hit += ElencoTutti->item(r)->flags().testFlag(Qt::ItemIsSelectable) ? 1 : 0;
            ElencoTutti->setCurrentRow(r - 1);
            elenco = ElencoTutti;
        } else {
            banco_.dialoghi->testi = {"amor"};
            Controllo<QPushButton>(*ricerca, "btnFind", 0)->click();
            for (int i = 1; i < 50; ++i)
                Controllo<QPushButton>(*ricerca, "btnFind", 1)->click();
            elenco = Controllo<QListView>(*ricerca, "List1");
            QCOMPARE(elenco->currentIndex().row(), colpi[49]);
        }
        elenco->setFocus();
        QTest::keyClick(elenco, Qt::Key_Return);

        auto* lettore = qobject_cast<orvanta::views::Orvanta*>(finestra.VistaMostrata());
        QVERIFY(lettore);
        QCOMPARE(Controllo<QComboBox>(*lettore, "Libro")->currentIndex(), atteso.libro);
        QCOMPARE(Controllo<QComboBox>(*lettore, "Canti")->currentText(),
                 QString::number(atteso.canto));
        auto* List1 = Controllo<QListWidget>(*lettore, "List1");
        QListWidgetItem* voce = List1->item(verso - 1);
        QVERIFY(voce);
        QCOMPARE(voce->text(), QString::fromStdString((*lista)[riga].testo));
        QCOMPARE(List1->selectedItems(), QList<QListWidgetItem*>{voce});
        QCOMPARE(List1->currentItem(), voce);
        QVERIFY(List1->viewport()->rect().contains(List1->visualItemRect(voce)));
    }

    // F11 reaches the reader's reading mode from anywhere in the main window while the reader
    // is on show (here with the focus in no control), and does nothing over another view.
    void f11DallaFinestraPrincipale_data()
    {
        QTest::addColumn<int>("pulsante");
        QTest::addColumn<bool>("apre");
        QTest::newRow("lettore") << 1 << true;
        QTest::newRow("biografia") << 3 << false;
    }
    void f11DallaFinestraPrincipale()
    {
        QFETCH(int, pulsante);
        QFETCH(bool, apre);
        orvanta::app::Principale finestra(banco_.stato, banco_.impostazioni);
        finestra.show();
        finestra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&finestra));
        finestra.Esegui(pulsante);
        if (QWidget* fuoco = QApplication::focusWidget())
            fuoco->clearFocus();
        QTest::keyClick(&finestra, Qt::Key_F11);
        const auto aperte = [] {
            int n = 0;
            for (const QWidget* w : QApplication::topLevelWidgets())
                n += w->objectName() == QStringLiteral("ModoLettura") && w->isVisible() ? 1 : 0;
            return n;
        };
        QCOMPARE(aperte(), apre ? 1 : 0);
        if (!apre)
            return;
        auto* lettore = qobject_cast<orvanta::views::Orvanta*>(finestra.VistaMostrata());
        QVERIFY(lettore && lettore->FinestraLettura());
        QTest::keyClick(lettore->FinestraLettura(), Qt::Key_Escape);
        QCOMPARE(aperte(), 0);
    }

    void esciPulisceETerminaSenzaChiudereLaTerzina()
    {
        const fs::path cartella = orvanta::core::CartellaTemp();
        // A print of this run, and a file no print of it wrote.
        orvanta::test::ScriviFile(cartella / "Inferno_3.pdf", "x");
        orvanta::core::RicordaFileScritto((cartella / "Inferno_3.pdf").string());
        orvanta::test::ScriviFile(cartella / "altro.pdf", "x");
        // Registered for log-on; the open tercet window would remove it if it were closed.
        const fs::path autoavvio =
            banco_.ambiente->Radice() / "config" / "autostart" / "orvanta.desktop";
        fs::create_directories(autoavvio.parent_path());
        orvanta::test::ScriviFile(autoavvio,
                                  "[Desktop Entry]\nType=Application\nExec=/usr/bin/orvanta /t\n");
        auto finestra =
            std::make_unique<orvanta::app::Principale>(banco_.stato, banco_.impostazioni);
        finestra->show();
        finestra->Esegui(4);
        auto* Check1 = Controllo<QCheckBox>(*finestra->FinestraTerzina(), "Check1");
        QVERIFY(Check1->isChecked());
        Check1->setChecked(false);
        bool terminato = false;
        finestra->terminaSubito = [&] { terminato = true; };
        finestra->Esegui(11);
        QVERIFY(terminato);
        QVERIFY(!fs::exists(cartella / "orvanta.plq"));
        QVERIFY(!fs::exists(cartella / "vorlano.plq"));
        QVERIFY(!fs::exists(cartella / "Inferno_3.pdf"));
        QVERIFY(fs::exists(cartella / "altro.pdf"));
        finestra.reset(); // the program ends: the tercet window goes without closing
        QVERIFY(fs::exists(autoavvio));
    }

    void chiudereLaFinestraPulisce()
    {
        const fs::path cartella = orvanta::core::CartellaTemp();
        orvanta::app::Principale finestra(banco_.stato, banco_.impostazioni);
        finestra.show();
        finestra.Esegui(1);
        QVERIFY(fs::exists(cartella / "orvanta.plq"));
        finestra.close();
        QVERIFY(!fs::exists(cartella / "orvanta.plq"));
        QVERIFY(Controllo<QMdiArea>(finestra, "area")->subWindowList().isEmpty());
    }

    void rilascioFuoriDaiPulsantiNessunComando()
    {
        orvanta::app::Principale finestra(banco_.stato, banco_.impostazioni);
        auto* picCoolBar = Controllo<orvanta::widgets::clsCoolbar>(finestra, "picCoolBar");
        finestra.show();
        QTest::mouseRelease(picCoolBar, Qt::LeftButton, {}, QPoint(700, 5));
        QCOMPARE(banco_.stato.VistaCorrente, Vista::Nessuna);
        QVERIFY(!finestra.VistaMostrata());
        // A release on "Numeri" (x 258 to 318) runs its command.
        QTest::mousePress(picCoolBar, Qt::LeftButton, {}, QPoint(280, 30));
        QTest::mouseRelease(picCoolBar, Qt::LeftButton, {}, QPoint(280, 30));
        QCOMPARE(banco_.stato.VistaCorrente, Vista::Numeri);
    }

    // At start the main window is built once the splash has been painted, never before:
    // building it first would keep the splash off the screen meanwhile. At the end of the
    // splash's two seconds the main window shows and the splash goes.
    void laPrincipaleSiCostruisceDopoIlPrimoDisegnoDelloSplash()
    {
        orvanta::app::Applicazione applicazione;
        OsservaPrimoDisegno osserva(applicazione);
        qApp->installEventFilter(&osserva);
        applicazione.AvviaApplicazione();
        QPointer<orvanta::app::Splash> splash;
        for (QWidget* finestra : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<orvanta::app::Splash*>(finestra))
                splash = s;
        QVERIFY(splash);
        QTRY_VERIFY(applicazione.FinestraPrincipale() != nullptr);
        QVERIFY(osserva.dipinto);
        QVERIFY(!osserva.principaleGiaCostruita);
        QTRY_VERIFY_WITH_TIMEOUT(applicazione.FinestraPrincipale()->isVisible(), 10000);
        QTRY_VERIFY(splash.isNull());
    }

    // A notes store the start cannot use asks, or tells, in a real message box while the
    // splash is up: the box is on screen and the splash is not, and whatever the answer the
    // main window comes, the last window having closed nowhere on the way.
    void unaDomandaSulleNoteNonFermaLAvvio_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("pulsante"); // the one pressed
        QTest::addColumn<bool>("conNote"); // the reader has a store afterwards
        QTest::addColumn<int>("daParte");  // files put aside
        QTest::newRow("danneggiato, no") << "danneggiato" << int(QMessageBox::No) << false << 0;
        QTest::newRow("danneggiato, sì") << "danneggiato" << int(QMessageBox::Yes) << true << 1;
        // As when SQLite cannot be loaded: a message with OK alone, and no notes.
        QTest::newRow("non disponibile") << "non disponibile" << int(QMessageBox::Ok) << false << 0;
    }
    void unaDomandaSulleNoteNonFermaLAvvio()
    {
        QFETCH(QString, caso);
        QFETCH(int, pulsante);
        QFETCH(bool, conNote);
        QFETCH(int, daParte);
        banco_.dialoghi.reset(); // the real message boxes, with their own event loop
        const fs::path note = orvanta::core::PercorsoNote();
        if (caso == "danneggiato") {
            fs::create_directories(note.parent_path());
            orvanta::test::ScriviFile(note, "non sono note");
        } else {
            // The folder of the notes cannot be made: a file stands in its way.
            fs::create_directories(note.parent_path().parent_path());
            orvanta::test::ScriviFile(note.parent_path(), "");
        }
        QSignalSpy ultima(qApp, &QGuiApplication::lastWindowClosed);
        orvanta::app::Applicazione applicazione;
        QStringList domande;
        bool splashVisibile = true;
        QTimer risponde;
        connect(&risponde, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            domande.append(box->text());
            splashVisibile = false;
            for (QWidget* finestra : QApplication::topLevelWidgets())
                splashVisibile |=
                    qobject_cast<orvanta::app::Splash*>(finestra) && finestra->isVisible();
            QAbstractButton* scelto =
                box->button(static_cast<QMessageBox::StandardButton>(pulsante));
            QVERIFY(scelto);
            scelto->click();
        });
        risponde.start(20);
        applicazione.AvviaApplicazione();
        QTRY_VERIFY_WITH_TIMEOUT(applicazione.FinestraPrincipale() &&
                                     applicazione.FinestraPrincipale()->isVisible(),
                                 10000);
        risponde.stop();
        QCOMPARE(domande.size(), 1);
        QVERIFY(domande.first().contains(caso == "danneggiato" ? "danneggiato" : "note"));
        QVERIFY(!splashVisibile);
        QCOMPARE(ultima.count(), 0);
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        const auto* lettore = qobject_cast<orvanta::views::Orvanta*>(
            applicazione.FinestraPrincipale()->VistaMostrata());
        QVERIFY(lettore);
        QCOMPARE(lettore->Note() != nullptr, conNote);
        int messi = 0;
        if (fs::is_directory(note.parent_path()))
            for (const auto& f : fs::directory_iterator(note.parent_path()))
                messi += f.path().filename().string().starts_with("note.sqlite.danneggiato-");
        QCOMPARE(messi, daParte);
    }
};

QTEST_MAIN(TestPrincipale)
#include "test_principale.moc"
