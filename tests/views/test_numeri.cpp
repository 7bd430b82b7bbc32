// The numbers view: its figures counted from the installed poem text, the frames at their
// twip positions, the right-aligned column, and labels that have room for their text.
#include <QFrame>
#include <QLabel>
#include <QTest>

#include "core/sistema/cartella_temp.h"
#include "support/ambiente_temporaneo.h"
#include "support/conta_testo.h"
#include "support/gui/controlli.h"
#include "support/gui/dialoghi_finti.h"
#include "views/Numeri.h"
#include "widgets/schermo.h"

#include <filesystem>
#include <fstream>
#include <memory>

using namespace orvanta::test;

namespace {

// With a dot between thousands, whatever the user's locale.
QString Numero(std::int64_t n)
{
    return QLocale(QLocale::Italian).toString(static_cast<qlonglong>(n));
}

// Puts the text where the program writes it at start.
void Installa(const std::filesystem::path& testo)
{
    const std::string destinazione = orvanta::core::CartellaTemp() + "orvanta.plq";
    std::filesystem::copy_file(testo, destinazione,
                               std::filesystem::copy_options::overwrite_existing);
}

} // namespace

class TestNumeri : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbienteTemporaneo> ambiente_;
    std::unique_ptr<DialoghiFinti> dialoghi_;

private slots:
    void init()
    {
        ambiente_ = std::make_unique<AmbienteTemporaneo>();
        dialoghi_ = std::make_unique<DialoghiFinti>();
        Installa(TestoSostitutivo());
    }

    void cleanup()
    {
        dialoghi_.reset();
        ambiente_.reset();
    }

    // The figures are counted from the installed text (the built-in one, the real one, one
    // of the user's); the books are three, the dates fixed.
    void cifreComeIlTesto_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::newRow("incorporato") << "incorporato";
        QTest::newRow("riferimento") << "riferimento";
    }

    void cifreComeIlTesto()
    {
        QFETCH(QString, testo);
        const auto file = testo == "riferimento" ? TestoRiferimento() : TestoSostitutivo();
        if (file.empty())
            QSKIP("the reference poem text (../shared/data/reference) is absent");
        Installa(file);
        orvanta::views::Numeri vista;
        const auto Cifre = Controlli<QLabel, 5>(vista, "Cifre");
        QCOMPARE(vista.windowTitle(), QStringLiteral("I numeri"));
        const CifreDelTesto c = ContaIlFile(file);
        QCOMPARE(c.canti, std::int64_t{100});
        QCOMPARE(c.terzine, std::int64_t{4711});
        QCOMPARE(Cifre[0]->text(), QStringLiteral("3"));
        QCOMPARE(Cifre[1]->text(), Numero(c.canti));
        QCOMPARE(Cifre[2]->text(), Numero(c.terzine));
        QCOMPARE(Cifre[3]->text(), Numero(c.versi));
        QCOMPARE(Cifre[4]->text(), Numero(c.caratteri));
        QCOMPARE(Controllo<QLabel>(vista, "Date", 1)->text(), QStringLiteral("1316"));
        QVERIFY(dialoghi_->messaggi.isEmpty());
    }

    // A user's text of another shape gets its own figures; without a text the figures stay
    // empty and the user is told which file is missing.
    void unAltroTestoONessuno()
    {
        std::string testo;
        for (int g = 1; g <= 100; ++g) {
            testo += "\r\n";
            for (int v = 1; v <= 7; ++v)
                testo += "verso" + std::to_string(v) + "\r\n"; // 6 characters
        }
        const auto file = ambiente_->Radice() / "mio.plq";
        ScriviFile(file, testo);
        Installa(file);
        {
            orvanta::views::Numeri vista;
            const auto Cifre = Controlli<QLabel, 5>(vista, "Cifre");
            QCOMPARE(Cifre[1]->text(), QStringLiteral("100"));
            QCOMPARE(Cifre[2]->text(), QStringLiteral("200"));
            QCOMPARE(Cifre[3]->text(), QStringLiteral("700"));
            QCOMPARE(Cifre[4]->text(), QStringLiteral("4.200"));
        }
        std::filesystem::remove(orvanta::core::CartellaTemp() + "orvanta.plq");
        orvanta::views::Numeri vista;
        const auto Cifre = Controlli<QLabel, 5>(vista, "Cifre");
        for (std::size_t i = 1; i < Cifre.size(); ++i)
            QVERIFY(Cifre[i]->text().isEmpty());
        QCOMPARE(Cifre[0]->text(), QStringLiteral("3"));
        QCOMPARE(dialoghi_->messaggi.size(), 1);
        QCOMPARE(dialoghi_->messaggi[0].testo,
                 QStringLiteral("Impossibile trovare il file\n") +
                     QString::fromStdString(orvanta::core::CartellaTemp() + "orvanta.plq"));
    }

    void corniciEColonna()
    {
        orvanta::views::Numeri vista;
        const auto Frame1 = Controlli<QFrame, 2>(vista, "Frame1");
        auto* Image1 = Controllo<QLabel>(vista, "Image1");
        QCOMPARE(Frame1[0]->geometry(), orvanta::widgets::RettangoloTwips(2160, 1185, 6825, 2190));
        QCOMPARE(Frame1[1]->geometry(), orvanta::widgets::RettangoloTwips(4020, 3405, 4965, 2130));
        for (const auto& colonna :
             {Controlli<QLabel, 5>(vista, "Cifre"), Controlli<QLabel, 5>(vista, "Date")}) {
            for (const QLabel* l : colonna) {
                QVERIFY(l->alignment() & Qt::AlignRight);
                QCOMPARE(l->geometry().right(), colonna[0]->geometry().right());
            }
        }
        QCOMPARE(vista.palette().color(QPalette::Window), vista.palette().color(QPalette::Button));
        // The picture at the lower left: left of the second frame, down to its bottom.
        QVERIFY(Image1->geometry().right() < Frame1[1]->geometry().left());
        QCOMPARE(Image1->geometry().bottom(), Frame1[1]->geometry().bottom());
    }

    // With the desktop's fonts every label still has room for its whole text.
    void nessunTestoTagliato()
    {
        orvanta::views::Numeri vista;
        vista.resize(vista.sizeHint());
        const auto etichette = vista.findChildren<QLabel*>();
        QVERIFY(etichette.size() >= 25);
        for (const QLabel* l : etichette) {
            QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(l->text()));
            QVERIFY2(l->sizeHint().height() <= l->height(), qPrintable(l->text()));
            QVERIFY2(vista.rect().contains(
                         l->geometry().translated(l->parentWidget()->mapTo(&vista, QPoint()))),
                     qPrintable(l->text()));
        }
    }
};

QTEST_MAIN(TestNumeri)
#include "test_numeri.moc"
