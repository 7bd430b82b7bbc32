// The Print command of each view: questions, the 60-verse limit, the search view's three
// answers, the file-in-use message, a failing job and a missing text; the files it prints
// and what it hands to the viewer.
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/About.h"
#include "app/Principale.h"
#include "core/sistema/cartella_temp.h"
#include "core/sistema/scrittura_atomica.h"
#include "core/studio/ricerca_testo.h"
#include "core/studio/stato.h"
#include "core/testo/cantiche.h"
#include "core/testo/numero_romano.h"
#include "support/ambiente_temporaneo.h"
#include "support/gui/banco_app.h"
#include "support/gui/controlli.h"
#include "support/gui/dialoghi_finti.h"
#include "views/Inferno.h"
#include "views/Numeri.h"
#include "views/Orvanta.h"
#include "views/Paradiso.h"
#include "views/Purgatorio.h"
#include "views/Ricerca.h"
#include "views/Tip.h"
#include "views/Vorlano.h"
#include "views/comandi_stampa.h"
#include "views/modello_opera.h"
#include "widgets/CStatusBar32x.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace fs = std::filesystem;
using orvanta::core::Vista;
using orvanta::test::Controllo;
using orvanta::views::Icona;
using orvanta::views::Pulsanti;
using orvanta::views::Risposta;

namespace {

// What pdftotext finds in a file, blanks folded.
QString TestoPdf(const QString& file)
{
    // pdftotext -raw writes the text in stream order to standard output ("-"); simplified() turns
    // every run of blanks and line breaks into one space, so a phrase split across lines still
    // matches with single spaces.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")});
    // waitForFinished's default limit is 30 seconds; if the tool is missing, the output is empty
    // and the caller's contains() checks fail.
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

int PaginePdf(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    p.waitForFinished();
    // pdfinfo prints a line such as "Pages:          1"; mid(6) drops the six characters of
    // "Pages:" and the blanks are trimmed before converting.
    for (const QString& riga : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (riga.startsWith(QStringLiteral("Pages:")))
            return riga.mid(6).trimmed().toInt();
    // -1 when no such line appears, for instance when the file is not a PDF or pdfinfo cannot be
    // run, so the page comparisons fail.
    return -1;
}

} // namespace

// aperti_ lists, in order, every path the print commands hand to the viewer, which init replaces
// with a recorder; cartella_ is the temporary folder the prints are written to.
class TestComandiStampa : public QObject {
    Q_OBJECT

    orvanta::test::BancoApp banco_;
    QStringList aperti_;
    QString cartella_;

    // cartella_ already ends with its separator, as the direct concatenation here and in the other
    // tests relies on.
    QString File(const char* nome) const { return cartella_ + QString::fromUtf8(nome); }

    // The one message shown, checked whole.
    void UnMessaggio(const QString& testo, Pulsanti pulsanti, Icona icona, const QString& titolo)
    {
        // Exactly one message must have been recorded, and text, buttons, icon and title are all
        // compared.
        QCOMPARE(banco_.dialoghi->messaggi.size(), 1);
        const auto& m = banco_.dialoghi->messaggi.first();
        QCOMPARE(m.testo, testo);
        QCOMPARE(m.pulsanti, pulsanti);
        QCOMPARE(m.icona, icona);
        QCOMPARE(m.titolo, titolo);
    }

    void SelezionaRighe(orvanta::views::Orvanta& lettore, int primo, int ultimo)
    {
        // Option2 is checked before any rows are selected.
        Controllo<QRadioButton>(lettore, "Option2")->setChecked(true);
        auto* List1 = Controllo<QListWidget>(lettore, "List1");
        // The earlier selection is cleared first. The range is inclusive and 0-based: rows 9 to 68
        // are 60 rows, verses 10 to 69.
        List1->clearSelection();
        for (int i = primo; i <= ultimo; ++i)
            List1->item(i)->setSelected(true);
    }

    // The search view on row `primo` to `ultimo` of its list, with the hit fields on a canto.
    void SelezionaRighe(orvanta::views::Ricerca& ricerca, const char* libro, int canto, int primo,
                        int ultimo)
    {
        auto* List1 = Controllo<QListView>(ricerca, "List1");
        // The book and canto fields are filled by hand, standing for the canto the hits are shown
        // on.
        Controllo<QLineEdit>(ricerca, "Label10")->setText(QString::fromUtf8(libro));
        Controllo<QLineEdit>(ricerca, "Label11")->setText(QString::number(canto));
        const QAbstractItemModel* m = List1->model();
        // ClearAndSelect replaces any earlier selection with the inclusive range.
        List1->selectionModel()->select(QItemSelection(m->index(primo, 0), m->index(ultimo, 0)),
                                        QItemSelectionModel::ClearAndSelect);
    }

    // Row of verse v of canto g in the search view's list.
    static int Riga(const orvanta::views::Ricerca& ricerca, int g, int v)
    {
        // A linear scan over the model's entries: it skips entries with empty text (the
        // separators) and returns the first row in canto g whose verse number is v, or -1 when
        // there is none.
        const auto& voci = ricerca.Modello().Voci();
        for (std::size_t i = 0; i < voci.size(); ++i)
            if (voci[i].canto == g && !voci[i].testo.empty() &&
                orvanta::core::NumeroVersoOpera(voci, i) == v)
                return static_cast<int>(i);
        return -1;
    }

private slots:
    void init()
    {
        QVERIFY(banco_.Prepara());
        aperti_.clear();
        // Paths go to a recorder instead of a viewer, so a print only adds its file to aperti_;
        // the callback for a file that could not be opened is ignored here.
        orvanta::views::ImpostaVisualizzatore(
            [this](const QString& percorso, const std::function<void()>&) {
                aperti_.append(percorso);
            });
        cartella_ = QString::fromStdString(orvanta::core::CartellaTemp());
    }

    void cleanup()
    {
        // An empty function restores the program's own viewer, so one test's recorder does not
        // reach the next.
        orvanta::views::ImpostaVisualizzatore({});
        banco_.Libera();
    }

    // Through the main window's Print button: No prints nothing, Yes prints the canto on
    // show and hands it to the viewer.
    void ilPulsanteStampaDellaFinestraPrincipale()
    {
        orvanta::app::Principale finestra(banco_.stato, banco_.impostazioni);
        finestra.Esegui(1);
        // Answers are handed out in order, one per question; Esegui(9) is the Print button.
        banco_.dialoghi->risposte = {Risposta::No};
        finestra.Esegui(9);
        UnMessaggio(QStringLiteral("Vuoi stampare il canto selezionato?\r\n(Inferno canto I)"),
                    Pulsanti::SiNo, Icona::Domanda, QStringLiteral("Ostrana Orvanta"));
        // After No neither the file nor the viewer appears.
        QVERIFY(!QFile::exists(File("Inferno_1.pdf")));
        QVERIFY(aperti_.isEmpty());

        // The recorded messages are cleared so that the Yes run is counted on its own.
        banco_.dialoghi->messaggi.clear();
        banco_.dialoghi->risposte = {Risposta::Si};
        finestra.Esegui(9);
        QCOMPARE(banco_.dialoghi->messaggi.size(), 1);
        QCOMPARE(aperti_, QStringList{File("Inferno_1.pdf")});
        QCOMPARE(PaginePdf(aperti_.first()), 1);
        // The trailing blank keeps "Canto II" and later cantos from matching "Canto I".
        QVERIFY(TestoPdf(aperti_.first()).contains(QStringLiteral("Inferno - Canto I ")));
    }

    // The random tercet window is no view: Print acts on the search view under it.
    void conLaTerzinaApertaStampaLaVistaSotto()
    {
        orvanta::app::Principale finestra(banco_.stato, banco_.impostazioni);
        // Esegui(2) opens the search view and Esegui(4) the tercet window over it.
        finestra.Esegui(2);
        finestra.Esegui(4);
        QVERIFY(finestra.FinestraTerzina());
        banco_.dialoghi->risposte = {Risposta::Annulla};
        finestra.Esegui(9);
        QCOMPARE(banco_.dialoghi->messaggi.size(), 1);
        // Three buttons is the search view's form of the question, not the reader's; startsWith
        // because the question goes on to offer a verse range.
        QCOMPARE(banco_.dialoghi->messaggi.first().pulsanti, Pulsanti::SiNoAnnulla);
        QVERIFY(banco_.dialoghi->messaggi.first().testo.startsWith(
            QStringLiteral("Vuoi stampare il canto selezionato?\r\n(Inferno canto I)")));
        // Annulla prints nothing.
        QVERIFY(aperti_.isEmpty());
    }

    void lettoreSelezioneESessantaVersi()
    {
        orvanta::views::Orvanta lettore(banco_.stato);
        auto* Canti = Controllo<QComboBox>(lettore, "Canti");
        auto* List1 = Controllo<QListWidget>(lettore, "List1");
        Canti->setCurrentIndex(25);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the
        // signal is emitted by hand for the reader to load canto 26.
        Canti->activated(25);
        QCOMPARE(Canti->currentText(), QStringLiteral("26"));
        // More than 70 rows, so row 69 exists for the 61-row selection.
        QVERIFY(List1->count() > 70);

        // Rows 9 to 69 are 61 verses, one over the limit: only the notice is shown, with no
        // question asked.
        SelezionaRighe(lettore, 9, 69);
        orvanta::views::ComandoStampa(Vista::Lettore, &lettore, banco_.impostazioni);
        // The notice's title is checked exactly as written, in a different case from the
        // question's title.
        UnMessaggio(QStringLiteral("Non puoi selezionare più di 60 versi!"), Pulsanti::Ok,
                    Icona::Informazione, QStringLiteral("Ostrana orvanta"));

        banco_.dialoghi->messaggi.clear();
        // Rows 9 to 68 are exactly 60 verses and pass. The question counts from 1, giving "Versi
        // 10 - 69", while the file is named with the canto in Arabic figures, Inferno_26.pdf.
        SelezionaRighe(lettore, 9, 68);
        banco_.dialoghi->risposte = {Risposta::Si};
        orvanta::views::ComandoStampa(Vista::Lettore, &lettore, banco_.impostazioni);
        UnMessaggio(
            QStringLiteral(
                "Vuoi stampare i versi selezionati?\r\n(Inferno canto XXVI - Versi 10 - 69)"),
            Pulsanti::SiNo, Icona::Domanda, QStringLiteral("Ostrana Orvanta"));
        QCOMPARE(aperti_, QStringList{File("Inferno_26.pdf")});
        const QString testo = TestoPdf(aperti_.first());
        QVERIFY(testo.contains(QStringLiteral("Versi 10 - 69")));
        // Row 9, verse 10, is printed; row 8, verse 9, just outside the range, is not.
        QVERIFY(testo.contains(List1->item(9)->text().simplified()));
        QVERIFY(!testo.contains(List1->item(8)->text().simplified()));

        // Nothing selected: verse 1 alone.
        banco_.dialoghi->messaggi.clear();
        // With no rows selected, the question offers verse 1 alone as "1 - 1", and the print's
        // heading uses the singular "Verso 1".
        List1->clearSelection();
        banco_.dialoghi->risposte = {Risposta::Si};
        orvanta::views::ComandoStampa(Vista::Lettore, &lettore, banco_.impostazioni);
        QCOMPARE(banco_.dialoghi->messaggi.first().testo,
                 QStringLiteral(
                     "Vuoi stampare i versi selezionati?\r\n(Inferno canto XXVI - Versi 1 - 1)"));
        QVERIFY(TestoPdf(File("Inferno_26.pdf")).contains(QStringLiteral("Verso 1 ")));
    }

    void ricercaSiNoAnnulla()
    {
        orvanta::views::Ricerca ricerca(banco_.stato);
        // Book 1, canto 3 is Purgatorio canto III, as the expected question shows.
        const int g = orvanta::core::IndiceGlobale(1, 3);
        const int riga = Riga(ricerca, g, 5);
        // Greater than 0, since row 0 is the first verse of Inferno.
        QVERIFY(riga > 0);
        const QString domanda =
            QStringLiteral("Vuoi stampare il canto selezionato?\r\n(Purgatorio canto "
                           "III)\r\n\r\noppure i versi 5 - 5 del canto?"
                           "\r\n\r\n(Scegli SI per il Canto, NO per i Versi, oppure Annulla)");
        // The text of verse 5 is kept, to be looked for in the print of that verse alone.
        const std::string verso5 = ricerca.Modello().Voci()[static_cast<std::size_t>(riga)].testo;

        SelezionaRighe(ricerca, "Purgatorio", 3, riga, riga);
        banco_.dialoghi->risposte = {Risposta::Annulla};
        orvanta::views::ComandoStampa(Vista::Ricerca, &ricerca, banco_.impostazioni);
        // This question carries the information icon, not the question icon the other views use.
        UnMessaggio(domanda, Pulsanti::SiNoAnnulla, Icona::Informazione,
                    QStringLiteral("Ostrana Orvanta"));
        QVERIFY(aperti_.isEmpty());

        // No prints just the selected verse, under the singular heading "Verso 5".
        banco_.dialoghi->risposte = {Risposta::No};
        orvanta::views::ComandoStampa(Vista::Ricerca, &ricerca, banco_.impostazioni);
        QCOMPARE(aperti_, QStringList{File("Purgatorio_3.pdf")});
        QString testo = TestoPdf(aperti_.first());
        QVERIFY(testo.contains(QStringLiteral("Purgatorio - Canto III Verso 5 ")));
        QVERIFY(testo.contains(QString::fromStdString(verso5).simplified()));

        // Yes prints the whole canto with no verse heading; its last verse, read from the text
        // file, must be in it.
        banco_.dialoghi->risposte = {Risposta::Si};
        orvanta::views::ComandoStampa(Vista::Ricerca, &ricerca, banco_.impostazioni);
        QCOMPARE(aperti_.size(), 2);
        testo = TestoPdf(aperti_.last());
        QVERIFY(!testo.contains(QStringLiteral("Verso 5")));
        const auto versi =
            orvanta::core::LeggiCanto(orvanta::core::CartellaTemp() + "orvanta.plq", g);
        QVERIFY(testo.contains(QString::fromStdString(versi->back()).simplified()));
        // Messages are not cleared between the three answers, so each call has added one question.
        QCOMPARE(banco_.dialoghi->messaggi.size(), 3);
    }

    void ricercaVersiOltreIlLimiteOFuoriDalCanto()
    {
        orvanta::views::Ricerca ricerca(banco_.stato);
        const int g = orvanta::core::IndiceGlobale(0, 1);
        const int inizio = Riga(ricerca, g, 1);
        // inizio to inizio + 60 is 61 verses of Inferno I; with the answer No the question comes
        // first and the limit notice second, hence two messages.
        SelezionaRighe(ricerca, "Inferno", 1, inizio, inizio + 60);
        banco_.dialoghi->risposte = {Risposta::No};
        orvanta::views::ComandoStampa(Vista::Ricerca, &ricerca, banco_.impostazioni);
        QCOMPARE(banco_.dialoghi->messaggi.size(), 2);
        QCOMPARE(banco_.dialoghi->messaggi.last().testo,
                 QStringLiteral("Non puoi selezionare più di 60 versi!"));
        QCOMPARE(banco_.dialoghi->messaggi.last().titolo, QStringLiteral("Ostrana orvanta"));

        // A selection that runs into the next canto: only its verses of the canto shown are
        // offered, and printed.
        banco_.dialoghi->messaggi.clear();
        // fine is the row of verse 2 of the next canto, ultimo the row of the last verse, 136, of
        // canto g; the check also proves that verse 137 does not exist.
        const int fine = Riga(ricerca, g + 1, 2);
        const int ultimo = Riga(ricerca, g, 136);
        // ultimo > fine - 5 makes sure the selection starts inside canto g.
        QVERIFY(ultimo > fine - 5 && Riga(ricerca, g, 137) < 0);
        SelezionaRighe(ricerca, "Inferno", 1, fine - 5, fine);
        banco_.dialoghi->risposte = {Risposta::No};
        orvanta::views::ComandoStampa(Vista::Ricerca, &ricerca, banco_.impostazioni);
        QCOMPARE(banco_.dialoghi->messaggi.size(), 1);
        // The offer runs from the selection's first row to the end of the canto. For example, with
        // one separator row before the next canto, ultimo is fine - 3, so rows fine - 5 to fine -
        // 3 are three verses and the first one is 136 - 2 = 134.
        const QString primo = QString::number(136 - (ultimo - (fine - 5)));
        QVERIFY2(banco_.dialoghi->messaggi.first().testo.contains(
                     QStringLiteral("oppure i versi %1 - 136 del canto?").arg(primo)),
                 qPrintable(banco_.dialoghi->messaggi.first().testo));
        QCOMPARE(aperti_, QStringList{File("Inferno_1.pdf")});
        QVERIFY(TestoPdf(aperti_.first()).contains(QStringLiteral("Versi %1 - 136").arg(primo)));
    }

    // After "Tutti" every hit of the work is selected: the question offers the hits of the
    // canto shown (the first hit's) and nothing of the other cantos, and prints those verses.
    void ricercaDopoTutti()
    {
        orvanta::views::Ricerca ricerca(banco_.stato);
        const auto& voci = ricerca.Modello().Voci();
        // A word of Inferno's first verses found in more than one canto, twice or more in
        // the first, its hits there no more than 60 verses apart.
        QString parola;
        QList<int> versi;
        int g = 0;
        // The candidate word is looked for in the first 200 rows, and the loop stops as soon as a
        // word qualifies.
        for (std::size_t riga = 0; parola.isEmpty() && riga < 200; ++riga) {
            const QString candidata =
                QString::fromStdString(voci[riga].testo).section(' ', 0, 0).toLower();
            // Words shorter than four letters are passed over.
            if (candidata.size() < 4)
                continue;
            const auto colpi = orvanta::core::CercaTuttiOpera(voci, candidata.toStdString());
            if (colpi.empty())
                continue;
            // g is the canto of the first hit, and versi gathers that canto's hit verse numbers in
            // the order the hits come.
            g = voci[static_cast<std::size_t>(colpi.front())].canto;
            versi.clear();
            for (const int c : colpi)
                if (voci[static_cast<std::size_t>(c)].canto == g)
                    versi.append(
                        orvanta::core::NumeroVersoOpera(voci, static_cast<std::size_t>(c)));
            // A word is kept only when its last hit lies in another canto, it has two or more hits
            // in canto g, the hits there are at most 59 verses apart (a range of 60 at most), and
            // canto g is in book 0, Inferno.
            if (voci[static_cast<std::size_t>(colpi.back())].canto != g && versi.size() >= 2 &&
                versi.back() - versi.front() <= 59 && orvanta::core::RiferimentoCanto(g).libro == 0)
                parola = candidata;
        }
        QVERIFY(!parola.isEmpty());
        const auto colpi = orvanta::core::CercaTuttiOpera(voci, parola.toStdString());
        const orvanta::core::Riferimento r = orvanta::core::RiferimentoCanto(g);

        // The fake input box gives this word when Tutti asks for one.
        banco_.dialoghi->testi = {parola};
        Controllo<QPushButton>(ricerca, "Tutti")->click();
        // Every verse with a hit (a verse may hold more than one).
        QCOMPARE(ricerca.RigheSelezionate().size(), QSet<int>(colpi.begin(), colpi.end()).size());
        banco_.dialoghi->risposte = {Risposta::No};
        orvanta::views::ComandoStampa(Vista::Ricerca, &ricerca, banco_.impostazioni);
        QCOMPARE(banco_.dialoghi->messaggi.size(), 1);
        // The range offered runs from the first to the last hit verse of canto g; the Roman
        // numeral is that canto's number within Inferno.
        QCOMPARE(banco_.dialoghi->messaggi.first().testo,
                 QStringLiteral("Vuoi stampare il canto selezionato?\r\n(Inferno canto %1)\r\n\r\n"
                                "oppure i versi %2 - %3 del canto?\r\n\r\n"
                                "(Scegli SI per il Canto, NO per i Versi, oppure Annulla)")
                     .arg(QString::fromStdString(orvanta::core::NumeroRomano(r.canto)))
                     .arg(versi.front())
                     .arg(versi.back()));
        // The file name uses the canto's number within Inferno in Arabic figures.
        const QString file = QStringLiteral("Inferno_%1.pdf").arg(r.canto);
        QCOMPARE(aperti_, QStringList{cartella_ + file});
        QVERIFY(
            TestoPdf(aperti_.first())
                .contains(
                    versi.front() == versi.back()
                        ? QStringLiteral("Verso %1 ").arg(versi.front())
                        : QStringLiteral("Versi %1 - %2").arg(versi.front()).arg(versi.back())));
    }

    void domandeFileEImmaginiDelleAltreViste_data()
    {
        // For each view: its question, the file Yes prints, the pictures written in any case, and
        // the expected page count.
        QTest::addColumn<Vista>("vista");
        QTest::addColumn<QString>("domanda");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("immagini");
        QTest::addColumn<int>("pagine");
        QTest::newRow("biografia")
            << Vista::Biografia
            << "Vuoi stampare le informazioni su Vorlano della sezione selezionata?"
            << "vorlano.pdf" << QStringList{} << 8;
        QTest::newRow("numeri") << Vista::Numeri << "Vuoi stampare i numeri della Ostrana Orvanta?"
                                << "numeri.pdf" << QStringList{"vorlano.gif"} << 1;
        QTest::newRow("inferno") << Vista::Inferno
                                 << "Vuoi stampare la struttura dell'Inferno vorlanesco?"
                                 << "inferno.pdf" << QStringList{} << 1;
        QTest::newRow("purgatorio")
            << Vista::Purgatorio << "Vuoi stampare la struttura del Purgatorio vorlanesco?"
            << "purgatorio.pdf" << QStringList{} << 1;
        QTest::newRow("paradiso") << Vista::Paradiso
                                  << "Vuoi stampare la struttura del Paradiso vorlanesco?"
                                  << "paradiso.pdf" << QStringList{} << 1;
        QTest::newRow("opera") << Vista::Informazioni
                               << "Vuoi visualizzare l'intera Ostrana Orvanta?"
                               << "orvanta.pdf"
                               << QStringList{"vorlano.gif", "curva.gif", "fregio.gif"} << 103;
    }

    // The pictures are written before the question even when the answer is No; Yes prints
    // the view's file and hands it over.
    void domandeFileEImmaginiDelleAltreViste()
    {
        QFETCH(Vista, vista);
        QFETCH(QString, domanda);
        QFETCH(QString, file);
        QFETCH(QStringList, immagini);
        QFETCH(int, pagine);
        std::unique_ptr<QWidget> widget;
        switch (vista) {
        case Vista::Biografia:
            widget = std::make_unique<orvanta::views::Vorlano>();
            break;
        case Vista::Numeri:
            widget = std::make_unique<orvanta::views::Numeri>();
            break;
        case Vista::Inferno:
            widget = std::make_unique<orvanta::views::Inferno>();
            break;
        case Vista::Purgatorio:
            widget = std::make_unique<orvanta::views::Purgatorio>();
            break;
        case Vista::Paradiso:
            widget = std::make_unique<orvanta::views::Paradiso>();
            break;
        // Every other view in the data, here only Informazioni, is the About window.
        default:
            widget = std::make_unique<orvanta::app::About>(banco_.impostazioni);
            break;
        }
        banco_.dialoghi->risposte = {Risposta::No};
        orvanta::views::ComandoStampa(vista, widget.get(), banco_.impostazioni);
        UnMessaggio(domanda, Pulsanti::SiNo, Icona::Domanda, QStringLiteral("Ostrana Orvanta"));
        // The pictures have to be there even though the answer was No.
        for (const QString& immagine : immagini)
            QVERIFY2(QFile::exists(cartella_ + immagine), qPrintable(immagine));
        // No prints no PDF.
        QVERIFY(!QFile::exists(cartella_ + file));

        banco_.dialoghi->risposte = {Risposta::Si};
        // The same window is reused for the Yes run.
        orvanta::views::ComandoStampa(vista, widget.get(), banco_.impostazioni);
        QCOMPARE(aperti_, QStringList{cartella_ + file});
        QCOMPARE(PaginePdf(cartella_ + file), pagine);
    }

    void biografiaDellaSezioneScelta()
    {
        orvanta::views::Vorlano vorlano;
        auto* Combo1 = Controllo<QComboBox>(vorlano, "Combo1");
        // Section 8 of the biography alone takes one page, while the untouched view in the data
        // row prints eight.
        Combo1->setCurrentIndex(8);
        banco_.dialoghi->risposte = {Risposta::Si};
        orvanta::views::ComandoStampa(Vista::Biografia, &vorlano, banco_.impostazioni);
        QCOMPARE(PaginePdf(File("vorlano.pdf")), 1);
        // The chosen section's name, followed by a blank, must be in the print.
        QVERIFY(TestoPdf(File("vorlano.pdf")).contains(Combo1->currentText() + " "));
    }

    // A viewer that still holds the last print: the message, no job, the file unchanged.
    void fileInUsoDaUnAltroProcesso()
    {
        orvanta::views::Inferno inferno;
        const QString file = File("inferno.pdf");
        {
            // Known content is written first, so any overwrite would show.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("vecchio");
        }
        QProcess viewer;
        // The shell gets the file as $0 and opens it for reading on descriptor 3. It prints
        // "pronto" once that is done, then exec replaces the shell with sleep, which inherits the
        // open descriptor.
        viewer.start(QStringLiteral("sh"),
                     {QStringLiteral("-c"),
                      QStringLiteral("exec 3<\"$0\"; echo pronto; exec sleep 30"), file});
        // Output arriving means the descriptor is already open before the print starts.
        QVERIFY(viewer.waitForReadyRead());
        banco_.dialoghi->risposte = {Risposta::Si};
        orvanta::views::ComandoStampa(Vista::Inferno, &inferno, banco_.impostazioni);
        // The question comes first, then the in-use notice.
        QCOMPARE(banco_.dialoghi->messaggi.size(), 2);
        const auto& m = banco_.dialoghi->messaggi.last();
        QCOMPARE(
            m.testo,
            QStringLiteral(
                "Il file è già aperto e in uso.\rChiudere il file aperto e rilanciare la stampa."));
        QCOMPARE(m.pulsanti, Pulsanti::Ok);
        QCOMPARE(m.icona, Icona::Informazione);
        QCOMPARE(m.titolo, QStringLiteral("Ostrana Orvanta"));
        QVERIFY(aperti_.isEmpty());
        // The old content is untouched: the job did not overwrite the file.
        QCOMPARE(orvanta::test::LeggiFile(file.toStdString()), std::string("vecchio"));

        // Once the viewer is gone the same print goes through and replaces the file.
        viewer.kill();
        // Waiting for the end of the process makes sure the descriptor is closed before the next
        // print.
        viewer.waitForFinished();
        banco_.dialoghi->risposte = {Risposta::Si};
        orvanta::views::ComandoStampa(Vista::Inferno, &inferno, banco_.impostazioni);
        QCOMPARE(aperti_, QStringList{file});
        QCOMPARE(PaginePdf(file), 1);
    }

    // What a print wrote is the program's to delete when it ends; the same name written by
    // someone else since (the companion printing) is not.
    void laPuliziaCancellaLeStampeDelProgramma()
    {
        orvanta::views::Inferno inferno;
        orvanta::views::Paradiso paradiso;
        // Two Yes answers, one for each print.
        banco_.dialoghi->risposte = {Risposta::Si, Risposta::Si};
        orvanta::views::ComandoStampa(Vista::Inferno, &inferno, banco_.impostazioni);
        orvanta::views::ComandoStampa(Vista::Paradiso, &paradiso, banco_.impostazioni);
        QCOMPARE(aperti_, (QStringList{File("inferno.pdf"), File("paradiso.pdf")}));
        const std::string compagno = "del compagno";
        // The file is replaced through ScriviFileAtomico with new content, as another writer would
        // do.
        orvanta::core::ScriviFileAtomico(
            File("paradiso.pdf").toStdString(),
            {reinterpret_cast<const unsigned char*>(compagno.data()), compagno.size()});
        // CancellaPdf removes inferno.pdf, still the program's own print, but leaves the replaced
        // paradiso.pdf alone.
        orvanta::core::CancellaPdf();
        QVERIFY(!QFile::exists(File("inferno.pdf")));
        QCOMPARE(orvanta::test::LeggiFile(File("paradiso.pdf").toStdString()), compagno);
    }

    // The job cannot write its file (a folder stands in its place): the message names the
    // file, nothing is launched, and the next print works.
    void unLavoroCheFallisce()
    {
        orvanta::views::Paradiso paradiso;
        const QString file = File("paradiso.pdf");
        // A folder at the file's path makes the job's write fail.
        QVERIFY(QDir().mkpath(file));
        banco_.dialoghi->risposte = {Risposta::Si};
        orvanta::views::ComandoStampa(Vista::Paradiso, &paradiso, banco_.impostazioni);
        QCOMPARE(banco_.dialoghi->messaggi.size(), 2);
        const auto& m = banco_.dialoghi->messaggi.last();
        // The reason in Italian, after the file the writer could not finish.
        QCOMPARE(m.testo, QStringLiteral("Impossibile stampare il file\n") + file + "\n\n" + file +
                              QStringLiteral(": È una cartella"));
        QCOMPARE(m.icona, Icona::Esclamazione);
        QCOMPARE(m.titolo, QStringLiteral("Ostrana Orvanta"));
        QVERIFY(aperti_.isEmpty());

        // Once the folder is removed, the same print goes through.
        QVERIFY(QDir(file).removeRecursively());
        banco_.dialoghi->risposte = {Risposta::Si};
        orvanta::views::ComandoStampa(Vista::Paradiso, &paradiso, banco_.impostazioni);
        QCOMPARE(aperti_, QStringList{file});
    }

    // Without the text file the reader stays empty; Print says the file is missing instead
    // of printing an empty page, and asks nothing.
    void testoMancante()
    {
        // The text file is removed before any view is built.
        fs::remove(orvanta::core::CartellaTemp() + "orvanta.plq");
        banco_.dialoghi->messaggi.clear();
        // The numbers page counts its figures in the text, so it needs it as well.
        for (const Vista vista : {Vista::Lettore, Vista::Numeri, Vista::Informazioni}) {
            std::unique_ptr<QWidget> widget;
            if (vista == Vista::Lettore)
                widget = std::make_unique<orvanta::views::Orvanta>(banco_.stato);
            else if (vista == Vista::Numeri)
                widget = std::make_unique<orvanta::views::Numeri>();
            else
                widget = std::make_unique<orvanta::app::About>(banco_.impostazioni);
            banco_.dialoghi->messaggi.clear();
            orvanta::views::ComandoStampa(vista, widget.get(), banco_.impostazioni);
            QCOMPARE(banco_.dialoghi->messaggi.size(), 1);
            // Each of the three views shows just this one message with the text file's full path,
            // and asks nothing.
            QCOMPARE(banco_.dialoghi->messaggi.first().testo,
                     QStringLiteral("Impossibile trovare il file\n") + (cartella_ + "orvanta.plq"));
            QCOMPARE(banco_.dialoghi->messaggi.first().icona, Icona::Esclamazione);
        }
        QVERIFY(aperti_.isEmpty());
        // Neither the reader's print nor the whole work's was written.
        QVERIFY(!QFile::exists(File("Inferno_1.pdf")));
        QVERIFY(!QFile::exists(File("orvanta.pdf")));
    }

    // After Yes the status bar names the file written, which only its owner may read, as
    // everything else in the private folder.
    void laBarraDiStatoNominaIlFileScritto()
    {
        orvanta::app::Principale finestra(banco_.stato, banco_.impostazioni);
        finestra.show();
        auto* StatBar = Controllo<orvanta::widgets::CStatusBar32x>(finestra, "StatBar");
        finestra.Esegui(1);
        banco_.dialoghi->risposte = {Risposta::No};
        finestra.Esegui(9);
        // After No, pane 1 of the status bar names no PDF.
        QVERIFY(!StatBar->PaneText(1).contains(QStringLiteral(".pdf")));
        banco_.dialoghi->risposte = {Risposta::Si};
        finestra.Esegui(9);
        // The canto on show is the one the reader was left on.
        QCOMPARE(aperti_.size(), 1);
        QVERIFY(aperti_.first().startsWith(File("Inferno_")));
        // After Yes the pane holds "Stampa scritta nel file " and the path, trimmed of padding.
        QCOMPARE(StatBar->PaneText(1).trimmed(),
                 QStringLiteral("Stampa scritta nel file ") + aperti_.first());
        // The one-second redraw keeps the notice.
        finestra.UpDateStat();
        // UpDateStat is the one-second redraw; the notice must still end with the path after it.
        QVERIFY(StatBar->PaneText(1).endsWith(aperti_.first()));
        // Permissions are exactly owner read and write, 0600.
        QCOMPARE(fs::status(aperti_.first().toStdString()).permissions(),
                 fs::perms::owner_read | fs::perms::owner_write);
    }

    // No program opens the print: the message names its file and offers a copy, which is
    // the print byte for byte; a cancelled save dialog writes nothing.
    void senzaProgrammaPerIPdfSiSalvaUnaCopia()
    {
        orvanta::views::ImpostaVisualizzatore(
            [this](const QString& percorso, const std::function<void()>& nonAperto) {
                aperti_.append(percorso);
                nonAperto();
            });
        orvanta::views::Inferno inferno;
        const QString copia =
            QString::fromStdString((banco_.ambiente->Radice() / "copia.pdf").string());
        // Two passes: first with no file name for the save dialog (a cancelled dialog), then with
        // the copy's path.
        for (const bool salva : {false, true}) {
            banco_.dialoghi->messaggi.clear();
            banco_.dialoghi->richieste.clear();
            // Si answers the print question, SalvaCopia the following notice.
            banco_.dialoghi->risposte = {Risposta::Si, Risposta::SalvaCopia};
            if (salva)
                banco_.dialoghi->nomiFile = {copia};
            orvanta::views::ComandoStampa(Vista::Inferno, &inferno, banco_.impostazioni);
            QCOMPARE(banco_.dialoghi->messaggi.size(), 2);
            const auto& m = banco_.dialoghi->messaggi.last();
            QVERIFY(m.testo.startsWith(QStringLiteral("Nessun programma per aprire i PDF")));
            QVERIFY(m.testo.contains(QStringLiteral("\n") + File("inferno.pdf") + "\n"));
            QCOMPARE(m.pulsanti, Pulsanti::OkSalvaCopia);
            // Each pass asks for one save name, proposed as inferno.pdf.
            QCOMPARE(banco_.dialoghi->richieste.size(), 1);
            QVERIFY(banco_.dialoghi->richieste.first().endsWith(QStringLiteral("/inferno.pdf")));
            // The copy exists only after the second pass.
            QCOMPARE(QFile::exists(copia), salva);
        }
        const std::string stampa = orvanta::test::LeggiFile(File("inferno.pdf").toStdString());
        // The print is a real PDF, and the copy matches it byte for byte.
        QVERIFY(stampa.starts_with("%PDF-"));
        QCOMPARE(orvanta::test::LeggiFile(copia.toStdString()), stampa);
    }

    // The desktop's opener itself: missing from the PATH, or ending in failure (no viewer
    // for PDF files), brings the message; one that opens the file brings nothing.
    void ilPassaggioAXdgOpen_data()
    {
        QTest::addColumn<QString>("opener"); // the script named xdg-open; none when empty
        QTest::addColumn<bool>("messaggio");
        QTest::newRow("mancante") << QString() << true;
        QTest::newRow("senza visualizzatore") << QStringLiteral("exit 3") << true;
        QTest::newRow("apre") << QStringLiteral("exit 0") << false;
    }
    void ilPassaggioAXdgOpen()
    {
        QFETCH(QString, opener);
        QFETCH(bool, messaggio);
        // An empty function puts back the path through the desktop's opener.
        orvanta::views::ImpostaVisualizzatore({});
        const fs::path bin = banco_.ambiente->Radice() / "bin";
        fs::create_directory(bin);
        const fs::path segno = banco_.ambiente->Radice() / "aperto";
        if (!opener.isEmpty()) {
            // The script writes its first argument, the file it was asked to open, into segno,
            // then runs the row's line, which sets its exit status.
            orvanta::test::ScriviFile(bin / "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" +
                                                            segno.string() + "'\n" +
                                                            opener.toStdString() + "\n");
            // owner_all makes the script executable.
            fs::permissions(bin / "xdg-open", fs::perms::owner_all);
        }
        const QByteArray path = qgetenv("PATH");
        // PATH holds only bin, so the script, or nothing at all, is what gets found; it is
        // restored right after the call, during which the opener was started.
        qputenv("PATH", QByteArray::fromStdString(bin.string()));
        orvanta::views::Paradiso paradiso;
        banco_.dialoghi->risposte = {Risposta::Si};
        orvanta::views::ComandoStampa(Vista::Paradiso, &paradiso, banco_.impostazioni);
        qputenv("PATH", path);
        // The opener is the application's child until it has ended and been seen to.
        QTRY_VERIFY(QCoreApplication::instance()->findChildren<QProcess*>().isEmpty());
        // A missing opener or exit status 3 adds a failure message after the question; exit 0 adds
        // nothing.
        QCOMPARE(banco_.dialoghi->messaggi.size(), messaggio ? 2 : 1);
        if (messaggio)
            QVERIFY(banco_.dialoghi->messaggi.last().testo.contains(File("paradiso.pdf")));
        if (!opener.isEmpty())
            QCOMPARE(orvanta::test::LeggiFile(segno), File("paradiso.pdf").toStdString());
    }
};

// QTEST_MAIN creates the QApplication that the widgets need, then runs each private slot.
QTEST_MAIN(TestComandiStampa)
#include "test_comandi_stampa.moc"
