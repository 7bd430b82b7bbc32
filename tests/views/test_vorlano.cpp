// The biography view on the biography resource and on small files: the section list,
// the caption, the whole text and each section, the missing file.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>

#include "core/sistema/cartella_temp.h"
#include "core/sistema/risorse.h"
#include "core/testo/biografia.h"
#include "support/ambiente_temporaneo.h"
#include "support/gui/controlli.h"
#include "support/gui/dialoghi_finti.h"
#include "views/Vorlano.h"

#include <memory>

using namespace orvanta::test;

namespace {

// The first item of the section box, which shows the whole text; every real section starts at
// index 1.
const QString tutte = QStringLiteral("(tutte le sezioni)");

// A section's paragraph as the view shows it: the list of works one entry a line.
QString Visto(const std::string& testo, const QString& sezione)
{
    // Turns the file's CRLFs into the view's LFs. In "Bibliografia" each ';' also becomes a line
    // break, so "A;B" becomes "A\nB".
    QString visto =
        QString::fromStdString(testo).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return sezione == QStringLiteral("Bibliografia")
               ? visto.replace(QLatin1Char(';'), QLatin1Char('\n'))
               : visto;
}

// Chooses item `indice` as a user does, so that the view hears of it.
void Scegli(orvanta::views::Vorlano& vista, int indice)
{
    // setCurrentIndex alone does not emit activated, which Qt emits only for user choices. The
    // signal is therefore emitted here so the view's handler runs.
    auto* Combo1 = Controllo<QComboBox>(vista, "Combo1");
    Combo1->setCurrentIndex(indice);
    emit Combo1->activated(indice);
}

} // namespace

class TestVorlano : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        ambiente_ = std::make_unique<AmbienteTemporaneo>();
        // The path where the view looks for its file; the resource tests unpack the biography
        // there.
        file_ = orvanta::core::CartellaTemp() + "vorlano.plq";
    }
    void cleanup() { ambiente_.reset(); }

    void apreSuTutteLeSezioni()
    {
        QVERIFY(orvanta::core::EstraiRisorsa("vorlano.plq", orvanta::core::RisorsaBiografia));
        DialoghiFinti dialoghi;
        orvanta::views::Vorlano vista;
        auto* Combo1 = Controllo<QComboBox>(vista, "Combo1");
        auto* List1 = Controllo<QPlainTextEdit>(vista, "List1");
        QVERIFY(dialoghi.messaggi.isEmpty());
        QCOMPARE(vista.windowTitle(), QStringLiteral("Vorlano Belmurri - (tutte le sezioni)"));
        // The optional results are dereferenced directly, so the test assumes the unpacked file
        // can be read.
        const std::string testo = *orvanta::core::LeggiTestoIni(file_);
        const std::vector<std::string> sezioni = orvanta::core::SezioniIni(testo);
        // Nine entries: the "all sections" item plus the eight headers, listed in the file's
        // order.
        QCOMPARE(Combo1->count(), 9);
        QCOMPARE(Combo1->itemText(0), tutte);
        QCOMPARE(Combo1->currentIndex(), 0);
        for (std::size_t i = 0; i < sezioni.size(); ++i)
            QCOMPARE(Combo1->itemText(static_cast<int>(i) + 1), QString::fromStdString(sezioni[i]));
        QCOMPARE(Combo1->itemText(1), QStringLiteral("La vita"));
        QCOMPARE(Combo1->itemText(8), QStringLiteral("Bibliografia"));
        const QString intero = List1->toPlainText();
        QVERIFY(intero.startsWith(QStringLiteral("[La vita]\n")));
        QVERIFY(intero.contains(QStringLiteral("\n[Bibliografia]\n")));
        // The NUL characters at the file's end must not reach the text box.
        QVERIFY(!intero.contains(QChar(0)));
        QVERIFY(List1->isReadOnly());
    }

    void ogniSezioneMostraIlSuoParagrafo()
    {
        QVERIFY(orvanta::core::EstraiRisorsa("vorlano.plq", orvanta::core::RisorsaBiografia));
        orvanta::views::Vorlano vista;
        auto* Combo1 = Controllo<QComboBox>(vista, "Combo1");
        auto* List1 = Controllo<QPlainTextEdit>(vista, "List1");
        const std::string testo = *orvanta::core::LeggiTestoIni(file_);
        // Each section shows only its paragraph: the title follows the choice, and no header
        // bracket appears.
        for (int i = 1; i < Combo1->count(); ++i) {
            Scegli(vista, i);
            const QString nome = Combo1->itemText(i);
            QCOMPARE(vista.windowTitle(), QStringLiteral("Vorlano Belmurri - ") + nome);
            QCOMPARE(List1->toPlainText(),
                     Visto(*orvanta::core::TestoSezioneIni(testo, nome.toStdString()), nome));
            QVERIFY(!List1->toPlainText().contains(QLatin1Char('[')));
        }
        // The last section is the list of works, although NUL characters follow it: one
        // entry a line, none glued to the next by the file's ";".
        const QString elenco = List1->toPlainText();
        // After the loop the box still shows the last section, Bibliografia.
        QVERIFY(!elenco.contains(QLatin1Char(';')));
        const QStringList voci = elenco.split(QLatin1Char('\n'));
        QVERIFY(voci.size() >= 5);
        for (const QString& voce : voci)
            QVERIFY2(!voce.trimmed().isEmpty() && voce.size() <= 90, qPrintable(voce));
        Scegli(vista, 0);
        QCOMPARE(vista.windowTitle(), QStringLiteral("Vorlano Belmurri - (tutte le sezioni)"));
        QVERIFY(List1->toPlainText().startsWith(QStringLiteral("[La vita]")));
        // The whole text too.
        QVERIFY(List1->toPlainText().endsWith(QStringLiteral("[Bibliografia]\n") + elenco) ||
                List1->toPlainText().contains(QStringLiteral("[Bibliografia]\n") + elenco + "\n"));
    }

    void sceltaDaTastiera()
    {
        QVERIFY(orvanta::core::EstraiRisorsa("vorlano.plq", orvanta::core::RisorsaBiografia));
        orvanta::views::Vorlano vista;
        auto* List1 = Controllo<QPlainTextEdit>(vista, "List1");
        vista.show();
        // A real key press changes the combo box, which emits activated on its own and moves to
        // "La vita" at index 1.
        QTest::keyClick(Controllo<QComboBox>(vista, "Combo1"), Qt::Key_Down);
        QCOMPARE(vista.windowTitle(), QStringLiteral("Vorlano Belmurri - La vita"));
        QVERIFY(!List1->toPlainText().isEmpty());
        QVERIFY(!List1->toPlainText().startsWith(QLatin1Char('[')));
    }

    void fileMancante()
    {
        DialoghiFinti dialoghi;
        orvanta::views::Vorlano vista;
        // The missing file is reported once, with an OK button, and both controls stay empty.
        QCOMPARE(dialoghi.messaggi.size(), 1);
        const MessaggioMostrato& m = dialoghi.messaggi.front();
        QCOMPARE(m.testo,
                 QStringLiteral("Impossibile trovare il file\n") + QString::fromStdString(file_));
        QCOMPARE(m.icona, orvanta::views::Icona::Esclamazione);
        QCOMPARE(m.pulsanti, orvanta::views::Pulsanti::Ok);
        QCOMPARE(m.titolo, QStringLiteral("Ostrana Orvanta"));
        QCOMPARE(Controllo<QComboBox>(vista, "Combo1")->count(), 0);
        QVERIFY(Controllo<QPlainTextEdit>(vista, "List1")->toPlainText().isEmpty());
    }

    // A bracketed line that is not a header, and a section the file loses after the list
    // was made: the list holds the headers only, the lost section shows nothing.
    void fileModificato()
    {
        // "[Premessa" has no closing bracket, so it is not a header: the list gets only A and B,
        // while the whole text still starts with it.
        ScriviFile(file_, "[Premessa\r\nuno\r\n\r\n[A]\r\ntesto di A\r\n\r\n[B]\r\ntesto di B\r\n");
        orvanta::views::Vorlano vista;
        auto* Combo1 = Controllo<QComboBox>(vista, "Combo1");
        auto* List1 = Controllo<QPlainTextEdit>(vista, "List1");
        QCOMPARE(Combo1->count(), 3);
        QCOMPARE(Combo1->itemText(1), QStringLiteral("A"));
        QCOMPARE(Combo1->itemText(2), QStringLiteral("B"));
        QVERIFY(List1->toPlainText().startsWith(QStringLiteral("[Premessa\nuno\n")));
        Scegli(vista, 2);
        QCOMPARE(List1->toPlainText(), QStringLiteral("testo di B"));
        // The list is not rebuilt when the file changes, so index 2 still names B. Looking up B in
        // the new file finds nothing, which empties the box while the title keeps "B".
        ScriviFile(file_, "[A]\r\ntesto di A\r\n");
        Scegli(vista, 2);
        QVERIFY(List1->toPlainText().isEmpty());
        QCOMPARE(vista.windowTitle(), QStringLiteral("Vorlano Belmurri - B"));
    }

    // The section name is looked for without regard to case; an unknown one leaves the
    // box as it was.
    void sezioneCercataSenzaMaiuscole()
    {
        ScriviFile(file_, "[La Vita]\r\nnacque\r\n");
        orvanta::views::Vorlano vista;
        auto* List1 = Controllo<QPlainTextEdit>(vista, "List1");
        const QString percorso = QString::fromStdString(file_);
        // The lookup matches the header regardless of case, so "la vITA" finds "[La Vita]".
        vista.AddItemFromSection(*List1, percorso, QStringLiteral("la vITA"));
        QCOMPARE(List1->toPlainText(), QStringLiteral("nacque"));
        // An unknown section leaves the box's earlier text in place.
        vista.AddItemFromSection(*List1, percorso, QStringLiteral("Le opere"));
        QCOMPARE(List1->toPlainText(), QStringLiteral("nacque"));
    }

private:
    std::unique_ptr<AmbienteTemporaneo> ambiente_;
    // Path of the biography file under the temporary folder, set again for each test.
    std::string file_;
};

QTEST_MAIN(TestVorlano)
#include "test_vorlano.moc"
