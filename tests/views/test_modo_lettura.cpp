// The reading mode: F11 in the reader shows the canto alone on the whole screen, paged with
// Space, PgDn and PgUp from one canto into the next, zoomed as the reader is; Esc or F11
// leaves it, the reader then on the verse reached.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QtTest>

#include "core/sistema/risorse.h"
#include "core/testo/cantiche.h"
#include "support/gui/controlli.h"
#include "support/gui/viste_lettura.h"
#include "views/Orvanta.h"
#include "views/delegato_versi.h"
#include "views/impaginazione.h"
#include "views/modo_lettura.h"
#include "views/preferenze_viste.h"

#include <cmath>
#include <memory>

using namespace orvanta::core;
using namespace orvanta::views;
using orvanta::test::Controllo;
using orvanta::test::Selezionate;

namespace {

// The rows a page shows: the first and the last not hidden.
struct Pagina {
    int primo = -1;
    int ultimo = -1;
};

Pagina Mostrata(const QListWidget& versi)
{
    Pagina pagina;
    for (int i = 0; i < versi.count(); ++i)
        if (!versi.isRowHidden(i)) {
            pagina.primo = pagina.primo < 0 ? i : pagina.primo;
            pagina.ultimo = i;
        }
    return pagina;
}

} // namespace

class TestModoLettura : public QObject {
    Q_OBJECT

private:
    orvanta::test::BancoViste banco_;
    std::unique_ptr<Orvanta> vista_;

    // The reader on show on verse `verso` of a canto, then F11 on its verse list.
    ModoLettura* Apri(int libro, int canto, int verso)
    {
        vista_ = std::make_unique<Orvanta>(banco_.stato);
        vista_->resize(DimensioneVista());
        vista_->show();
        vista_->activateWindow();
        if (!QTest::qWaitForWindowActive(vista_.get()))
            return nullptr;
        vista_->MostraVerso(libro, canto, verso);
        auto* List1 = Controllo<QListWidget>(*vista_, "List1");
        List1->setFocus();
        QTest::keyClick(List1, Qt::Key_F11);
        ModoLettura* modo = vista_->FinestraLettura();
        if (modo && !QTest::qWaitForWindowExposed(modo))
            return nullptr;
        return modo;
    }

    // The page shows whole verses that fill it: each shown row lies inside the list, and the
    // next one (when there is one) would not fit below the last.
    static void ControllaPagina(const QListWidget& versi)
    {
        const Pagina pagina = Mostrata(versi);
        QVERIFY(pagina.primo >= 0);
        const int altezza = versi.viewport()->height();
        int occupato = 0;
        for (int i = pagina.primo; i <= pagina.ultimo; ++i) {
            QVERIFY(!versi.isRowHidden(i));
            QVERIFY(versi.visualItemRect(versi.item(i)).bottom() < altezza);
            occupato += versi.sizeHintForRow(i);
        }
        if (pagina.ultimo + 1 < versi.count())
            QVERIFY(occupato + versi.sizeHintForRow(pagina.ultimo + 1) > altezza);
    }

private slots:
    void init()
    {
        banco_.Prepara();
        QVERIFY(EstraiRisorsa("orvanta.plq", RisorsaPoema));
    }
    void cleanup()
    {
        vista_.reset();
        banco_.Libera();
    }

    // The whole screen, the canto's heading, the reader's font, size and verse numbers.
    void apreIlCantoSulloSchermo()
    {
        PreferenzeCorrenti().Imposta("zoom.lettore", 14);
        PreferenzeCorrenti().Imposta("lettura.numeri", std::string("ogni"));
        PreferenzeCorrenti().Imposta("lettura.carattere", std::string("serif"));
        ModoLettura* modo = Apri(1, 4, 20);
        QVERIFY(modo);
        auto* List1 = Controllo<QListWidget>(*vista_, "List1");
        auto* Versi = Controllo<QListWidget>(*modo, "Versi");
        QVERIFY(modo->isWindow());
        QVERIFY(modo->windowState() & Qt::WindowFullScreen);
        QCOMPARE(modo->geometry(), vista_->screen()->geometry());
        QCOMPARE(Controllo<QLabel>(*modo, "Titolo")->text(),
                 QStringLiteral("Purgatorio \u00B7 Canto IV"));
        QCOMPARE(Versi->font().family(), List1->font().family());
        QCOMPARE(Versi->font().pointSizeF(), 14.0);
        QCOMPARE(List1->font().pointSizeF(), 14.0);
        auto* delegato = dynamic_cast<DelegatoVersi*>(Versi->itemDelegate());
        QVERIFY(delegato);
        QCOMPARE(delegato->Numeri(), NumeriVersi::Ogni);
        QCOMPARE(Versi->count(), List1->count());
        for (int i = 0; i < Versi->count(); ++i)
            QCOMPARE(Versi->item(i)->text(), List1->item(i)->text());
        // From the reader's current verse.
        QCOMPARE(Mostrata(*Versi).primo, 19);
        ControllaPagina(*Versi);
    }

    // Page after page to the canto's end, every verse once and in order, then the next canto
    // from its first verse; back from there to the last page of the canto left; Shift+Space
    // back a page and Space forward again.
    void sfogliaIlCantoEIlSeguente()
    {
        ModoLettura* modo = Apri(0, 34, 1);
        QVERIFY(modo);
        auto* Versi = Controllo<QListWidget>(*modo, "Versi");
        auto* Titolo = Controllo<QLabel>(*modo, "Titolo");
        const int versi = Versi->count();
        int atteso = 0;
        int pagine = 0;
        while (Titolo->text() == QStringLiteral("Inferno \u00B7 Canto XXXIV")) {
            const Pagina pagina = Mostrata(*Versi);
            QCOMPARE(pagina.primo, atteso);
            ControllaPagina(*Versi);
            atteso = pagina.ultimo + 1;
            QTest::keyClick(modo, ++pagine % 2 ? Qt::Key_PageDown : Qt::Key_Space);
            QVERIFY(pagine <= versi);
        }
        QCOMPARE(atteso, versi);
        QVERIFY(pagine > 1);
        QCOMPARE(Titolo->text(), QStringLiteral("Purgatorio \u00B7 Canto I"));
        QCOMPARE(Mostrata(*Versi).primo, 0);

        QTest::keyClick(modo, Qt::Key_PageUp);
        QCOMPARE(Titolo->text(), QStringLiteral("Inferno \u00B7 Canto XXXIV"));
        const Pagina ultima = Mostrata(*Versi);
        QCOMPARE(ultima.ultimo, versi - 1);
        ControllaPagina(*Versi);
        QTest::keyClick(modo, Qt::Key_Space, Qt::ShiftModifier);
        const Pagina penultima = Mostrata(*Versi);
        QVERIFY(penultima.primo < ultima.primo);
        QTest::keyClick(modo, Qt::Key_Space);
        QCOMPARE(Mostrata(*Versi).primo, penultima.ultimo + 1);
    }

    // At the ends of the books and of the poem: the next book's first canto, or nothing.
    void aiCapiDelPoema_data()
    {
        QTest::addColumn<int>("libro");
        QTest::addColumn<int>("canto");
        QTest::addColumn<bool>("avanti");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<bool>("dallInizio");
        // clang-format off
        QTest::newRow("Purgatorio XXXIII avanti") << 1 << 33 << true  << "Paradiso \u00B7 Canto I"          << true;
        QTest::newRow("Paradiso I indietro")      << 2 << 1  << false << "Purgatorio \u00B7 Canto XXXIII"   << false;
        QTest::newRow("Paradiso XXXIII avanti")   << 2 << 33 << true  << "Paradiso \u00B7 Canto XXXIII"     << false;
        QTest::newRow("Inferno I indietro")       << 0 << 1  << false << "Inferno \u00B7 Canto I"           << true;
        // clang-format on
    }
    void aiCapiDelPoema()
    {
        QFETCH(int, libro);
        QFETCH(int, canto);
        QFETCH(bool, avanti);
        QFETCH(QString, titolo);
        QFETCH(bool, dallInizio);
        // Forward from the canto's last verse, back from its first.
        const int righe = static_cast<int>(
            LeggiCanto(CartellaTemp() + "orvanta.plq", IndiceGlobale(libro, canto))->size());
        ModoLettura* modo = Apri(libro, canto, avanti ? righe : 1);
        QVERIFY(modo);
        auto* Versi = Controllo<QListWidget>(*modo, "Versi");
        QTest::keyClick(modo, avanti ? Qt::Key_PageDown : Qt::Key_PageUp);
        QCOMPARE(Controllo<QLabel>(*modo, "Titolo")->text(), titolo);
        const Pagina pagina = Mostrata(*Versi);
        if (dallInizio)
            QCOMPARE(pagina.primo, 0);
        else
            QCOMPARE(pagina.ultimo, Versi->count() - 1);
    }

    // Esc and F11 leave it: the reader on the canto and the first verse of the page reached,
    // that verse alone selected and remembered; a zoom made there is the reader's.
    void lasciatoIlLettoreEDoveSiEra_data()
    {
        QTest::addColumn<int>("tasto");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("F11") << int(Qt::Key_F11);
    }
    void lasciatoIlLettoreEDoveSiEra()
    {
        QFETCH(int, tasto);
        QPointer<ModoLettura> modo = Apri(0, 34, 1);
        QVERIFY(modo);
        auto* Versi = Controllo<QListWidget>(*modo, "Versi");
        const double punti = Versi->font().pointSizeF();
        QTest::keyClick(modo, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(modo, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(Versi->font().pointSizeF(), std::floor(punti) + 2);
        ControllaPagina(*Versi);
        QTest::keyClick(modo, Qt::Key_PageDown);
        QTest::keyClick(modo, Qt::Key_PageDown);
        const int verso = Mostrata(*Versi).primo + 1;
        QVERIFY(verso > 1);
        QTest::keyClick(modo, static_cast<Qt::Key>(tasto));
        QVERIFY(!modo->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!modo);
        QVERIFY(!vista_->FinestraLettura());
        auto* List1 = Controllo<QListWidget>(*vista_, "List1");
        QCOMPARE(Controllo<QComboBox>(*vista_, "Libro")->currentIndex(), 0);
        QCOMPARE(Controllo<QComboBox>(*vista_, "Canti")->currentText(), QStringLiteral("34"));
        QCOMPARE(List1->currentRow(), verso - 1);
        QCOMPARE(Selezionate(List1), QSet<int>{verso - 1});
        QCOMPARE(List1->indexAt(QPoint(1, 1)).row(), verso - 1);
        QCOMPARE(List1->font().pointSizeF(), std::floor(punti) + 2);
        const Preferenze& preferenze = PreferenzeCorrenti();
        QCOMPARE(preferenze.Intero("posto.libro", -1, -1, 9), 0);
        QCOMPARE(preferenze.Intero("posto.canto", -1, -1, 99), 34);
        QCOMPARE(preferenze.Intero("posto.verso", -1, -1, 999), verso);
        QCOMPARE(preferenze.Intero("zoom.lettore", 0, 0, 99),
                 static_cast<int>(std::floor(punti)) + 2);
    }

    // The zoom pages anew: a larger size, fewer verses on the page, from the same one.
    void loZoomImpaginaDiNuovo()
    {
        ModoLettura* modo = Apri(0, 1, 1);
        QVERIFY(modo);
        auto* Versi = Controllo<QListWidget>(*modo, "Versi");
        const Pagina prima = Mostrata(*Versi);
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(modo, Qt::Key_Plus, Qt::ControlModifier);
        const Pagina dopo = Mostrata(*Versi);
        QCOMPARE(dopo.primo, prima.primo);
        QVERIFY(dopo.ultimo < prima.ultimo);
        ControllaPagina(*Versi);
        QTest::keyClick(modo, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(Mostrata(*Versi).ultimo, prima.ultimo);
    }
};

QTEST_MAIN(TestModoLettura)
#include "test_modo_lettura.moc"
