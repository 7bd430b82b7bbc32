// The reader's "Testo a fronte": a second text, made here from the stand-in and imported
// through the core as a user's file would be, in a column beside the verses. Line beside
// line where the canto's counts agree (the selected verse marked on both sides, the two
// sides moving as one), else block beside block and never a line beside a verse it does not
// render; the other edition's readings marked and in the tooltip as typed; the copy with
// both texts; "Vai a:", the search and the reading mode with the column shown; the choice
// kept for the next start; what a screen reader hears of it, and the heading that names it.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <QtTest>

#include "core/fronte/allineamento.h"
#include "core/fronte/archivio_fronte.h"
#include "core/fronte/importa_fronte.h"
#include "core/sistema/impostazioni.h"
#include "core/sistema/preferenze.h"
#include "core/testo/cantiche.h"
#include "support/edizioni/edizioni_di_prova.h"
#include "support/gui/controlli.h"
#include "support/gui/schermate.h"
#include "support/gui/suggerimenti.h"
#include "support/gui/viste_lettura.h"
#include "views/Orvanta.h"
#include "views/accessibilita.h"
#include "views/colonna_fronte.h"
#include "views/comandi_stampa.h"
#include "views/delegato_versi.h"
#include "views/modo_lettura.h"

#include <memory>

using namespace orvanta;
using orvanta::test::Controllo;

namespace {

// Canto 2 of the translation has two lines fewer than the poem's: aligned by blocks.
constexpr int cantoCorto = 2;
// The verses (from 0) of canto 1 the edition reads otherwise, and its word there; the
// second looks like markup, which the tooltip must show as typed.
constexpr int variate[] = {1, 4};
const std::string paroleVariate[] = {"selvaggia", "<i>ombra</i>"};

// A Greek word before every other line, a Russian word after every third.
std::string Tradotta(std::string riga, std::size_t v)
{
    if (v % 2 == 0)
        riga = "\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82 " + riga; // λόγος
    if (v % 3 == 1)
        riga += " \xD0\xB6\xD0\xB8\xD0\xB7\xD0\xBD\xD1\x8C"; // жизнь
    return riga;
}

// The cantos of the built-in stand-in, which the reader shows.
test::Opera Sostitutivo()
{
    QFile file(QStringLiteral(ORVANTA_POEM_FILE));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return test::LeggiOpera(file.readAll().toStdString());
}

// Imports `opera` as a plain text with a heading a canto, as `affianca` does a user's file.
void Importa(const test::Opera& opera, const std::string& nome, const std::string& lingua)
{
    test::Impaginazione impaginazione;
    impaginazione.intestazione = test::IntestazioneSemplice;
    const core::ImportazioneAFronte fatta =
        core::ConvertiAFronte(test::Edizione(opera, impaginazione), nome, lingua);
    core::SalvaTestoAFronte(fatta.testo);
}

// What `programma` writes for `argomenti`, and whether it ended well.
std::pair<bool, QString> Esegui(const QString& programma, const QStringList& argomenti)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programma, argomenti);
    const bool finito = p.waitForFinished(60000);
    return {finito && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
            QString::fromUtf8(p.readAll())};
}

// Whether the part of `zona` in `immagine` holds a pixel of `colore`, or (without one) a
// dark one.
bool Tinta(const QImage& immagine, const QRect& zona, std::optional<QColor> colore = {})
{
    for (int y = zona.top(); y <= zona.bottom() && y < immagine.height(); ++y)
        for (int x = zona.left(); x <= zona.right() && x < immagine.width(); ++x) {
            const QRgb p = immagine.pixel(x, y);
            if (colore ? QColor(p) == *colore : qGray(p) < 110)
                return true;
        }
    return false;
}

// What a screen reader hears of a verse as set beside the second text.
enum class Udito { Riga, PrimoDelBlocco, NelBlocco, Semplice };

QStringList RigheDi(const QListWidgetItem* voce)
{
    const QString testo = voce->data(views::RuoloFronte).toString();
    return testo.isEmpty() ? QStringList() : testo.split(QChar::LineSeparator);
}

} // namespace

Q_DECLARE_METATYPE(Udito)

class TestTestoAFronte : public QObject {
    Q_OBJECT

private:
    test::BancoViste banco_;
    test::Opera poema_;
    test::Opera traduzione_;
    test::Opera edizione_;

    std::unique_ptr<views::Orvanta> Lettore()
    {
        auto vista = std::make_unique<views::Orvanta>(banco_.stato);
        vista->resize(1400, 700);
        vista->show();
        if (!QTest::qWaitForWindowExposed(vista.get()))
            return nullptr;
        QApplication::processEvents();
        return vista;
    }

    // Chooses the text `nome` in the menu, as the reader does.
    static void Scegli(views::Orvanta& vista, const QString& nome)
    {
        auto* menu = Controllo<QMenu>(vista, "MenuFronte");
        emit menu->aboutToShow();
        Controllo<QAction>(*menu, "Fronte_" + nome)->trigger();
        QApplication::processEvents();
    }

private slots:
    void init()
    {
        banco_.Prepara();
        QVERIFY(test::PreparaTesto(QStringLiteral("incorporato")));
        poema_ = Sostitutivo();
        QCOMPARE(poema_.size(), std::size_t{100});
        traduzione_ = poema_;
        for (auto& canto : traduzione_)
            for (std::size_t v = 0; v < canto.size(); ++v)
                canto[v] = Tradotta(canto[v], v);
        traduzione_[cantoCorto - 1].resize(traduzione_[cantoCorto - 1].size() - 2);
        Importa(traduzione_, "greco", "el");
        edizione_ = poema_;
        for (std::size_t k = 0; k < std::size(variate); ++k) {
            std::string& verso = edizione_[0][static_cast<std::size_t>(variate[k])];
            verso = verso.substr(0, verso.rfind(' ') + 1) + paroleVariate[k];
        }
        Importa(edizione_, "edizione", "it");
    }
    void cleanup() { banco_.Libera(); }

    // Canto 1, as many lines as verses: each line in its verse's row; the selected verse
    // highlighted on both sides; scrolled down, each side shows the same row's text.
    void rigaPerRiga()
    {
        auto vista = Lettore();
        QVERIFY(vista);
        auto* lista = Controllo<QListWidget>(*vista, "List1");
        auto* delegato = dynamic_cast<views::DelegatoVersi*>(lista->itemDelegate());
        QVERIFY(!delegato->Fronte());
        const QImage senza = lista->viewport()->grab().toImage();
        Scegli(*vista, "greco");
        QVERIFY(delegato->Fronte());
        QVERIFY(Controllo<QAction>(*vista, "AFronte")->isChecked());
        QCOMPARE(lista->count(), static_cast<int>(poema_[0].size()));
        for (int i = 0; i < lista->count(); ++i) {
            QCOMPARE(RigheDi(lista->item(i)), QStringList{QString::fromStdString(
                                                  traduzione_[0][static_cast<std::size_t>(i)])});
            QCOMPARE(lista->item(i)->data(views::RuoloBlocco).toInt(), 0);
        }
        // The right half of a verse not selected was blank without the column.
        const int meta = lista->viewport()->width() / 2;
        const QRect riga2 = lista->visualItemRect(lista->item(2));
        QVERIFY(!lista->item(2)->isSelected());
        QVERIFY(!Tinta(senza,
                       QRect(meta + 20, riga2.top(), riga2.right() - meta - 20, riga2.height())));

        const int scelto = 40;
        lista->setCurrentRow(scelto, QItemSelectionModel::ClearAndSelect);
        lista->scrollToItem(lista->item(scelto), QAbstractItemView::PositionAtTop);
        QApplication::processEvents();
        const QImage con = lista->viewport()->grab().toImage();
        const QColor evidenza = lista->palette().color(QPalette::Active, QPalette::Highlight);
        for (const int riga : {scelto, scelto + 3}) {
            const QRect r = lista->visualItemRect(lista->item(riga));
            const QRect sinistra(r.left() + 2, r.top(), meta - 20, r.height());
            const QRect destra(meta + 20, r.top(), r.right() - meta - 20, r.height());
            // Ink on both sides in the row's own band: the two sides scroll as one.
            QVERIFY2(Tinta(con, sinistra) && Tinta(con, destra), qPrintable(QString::number(riga)));
            QCOMPARE(Tinta(con, sinistra, evidenza), riga == scelto);
            QCOMPARE(Tinta(con, destra, evidenza), riga == scelto);
        }
        test::Salva(*vista, "lettore_testo_a_fronte.png");
    }

    // A canto with fewer lines than verses: blocks as the core aligns them, every line once
    // and in order, each block's first and last verse marked, and not line beside line.
    void perBlocchi()
    {
        auto vista = Lettore();
        QVERIFY(vista);
        Scegli(*vista, "greco");
        vista->MostraVerso(0, cantoCorto, 1);
        auto* lista = Controllo<QListWidget>(*vista, "List1");
        const auto& righe = traduzione_[cantoCorto - 1];
        const core::AllineamentoCanto allineamento = core::AllineaCanto(lista->count(), righe);
        QVERIFY(allineamento.modo != core::ModoAllineamento::RigaPerRiga);
        bool diversa = false;
        for (const core::BloccoAllineato& b : allineamento.blocchi) {
            QStringList attese, trovate;
            for (int r = b.primaRiga; r < b.primaRiga + b.righe; ++r)
                attese.append(QString::fromStdString(righe[static_cast<std::size_t>(r)]));
            for (int v = b.primoVerso; v < b.primoVerso + b.versi; ++v) {
                const QListWidgetItem* voce = lista->item(v);
                trovate += RigheDi(voce);
                const int blocco = voce->data(views::RuoloBlocco).toInt();
                QVERIFY(blocco & views::PerBlocchi);
                QCOMPARE(bool(blocco & views::InizioBlocco), v == b.primoVerso);
                QCOMPARE(bool(blocco & views::FineBlocco), v == b.primoVerso + b.versi - 1);
                diversa = diversa || RigheDi(voce).size() != 1;
            }
            QCOMPARE(trovate, attese);
        }
        QVERIFY(diversa);
        // The blocks' first rows level on both sides: their first lines stand beside them.
        QCOMPARE(RigheDi(lista->item(0)).value(0), QString::fromStdString(righe[0]));
        test::Salva(*vista, "lettore_testo_a_fronte_blocchi.png");
    }

    // The edition's readings: its changed verses marked and their tooltips giving the other
    // reading as typed; the other verses not.
    void varianti()
    {
        auto vista = Lettore();
        QVERIFY(vista);
        Scegli(*vista, "edizione");
        auto* lista = Controllo<QListWidget>(*vista, "List1");
        lista->scrollToTop();
        QApplication::processEvents();
        for (int i = 0; i < 8; ++i) {
            const auto k = std::find(std::begin(variate), std::end(variate), i);
            const bool variata = k != std::end(variate);
            QCOMPARE(lista->item(i)->data(views::RuoloVariante).isValid(), variata);
            const QString suggerimento = test::SuggerimentoRiga(*lista, i);
            QCOMPARE(suggerimento.contains(QStringLiteral("Altra lezione (edizione)")), variata);
            if (!variata)
                continue;
            const QString parola = QString::fromStdString(paroleVariate[k - std::begin(variate)]);
            // Shown as typed, the tags and all.
            QVERIFY2(test::TestoMostrato(suggerimento).contains(parola), qPrintable(suggerimento));
        }
        // Turned off, no mark and no reading left.
        Controllo<QAction>(*vista, "AFronte")->trigger();
        QVERIFY(!lista->item(variate[0])->data(views::RuoloVariante).isValid());
        QVERIFY(
            !test::SuggerimentoRiga(*lista, variate[0]).contains(QStringLiteral("Altra lezione")));
    }

    // The copy: the verses, then the second text's lines of the same verses, the reference
    // and the line naming the text; for a selection inside a block, the whole block.
    void copia()
    {
        auto vista = Lettore();
        QVERIFY(vista);
        Scegli(*vista, "greco");
        auto* lista = Controllo<QListWidget>(*vista, "List1");
        Controllo<QRadioButton>(*vista, "Option2")->setChecked(true);
        lista->clearSelection();
        for (int i = 3; i <= 5; ++i)
            lista->item(i)->setSelected(true);
        const std::string crediti =
            core::LeggiImpostazioni().rigaCrediti + std::to_string(QDate::currentDate().year());
        std::string atteso;
        for (int i = 3; i <= 5; ++i)
            atteso += poema_[0][static_cast<std::size_t>(i)] + "\r\n";
        atteso += "\r\n\r\n";
        for (int i = 3; i <= 5; ++i)
            atteso += traduzione_[0][static_cast<std::size_t>(i)] + "\r\n";
        atteso += "\r\n\r\nOstrana Orvanta - Inferno, Canto I, Versi 4 - 6\r\n"
                  "Testo a fronte: greco (el)\r\n\r\n" +
                  crediti;
        QCOMPARE(vista->TestoDaCopiare().toStdString(), atteso);
        Controllo<QPushButton>(*vista, "btnPrint")->click();
        QCOMPARE(QApplication::clipboard()->text().toStdString(), atteso);

        // Canto 2 by blocks: verse 1 alone brings its block's lines, all of them.
        vista->MostraVerso(0, cantoCorto, 1);
        const auto& righe = traduzione_[cantoCorto - 1];
        const core::BloccoAllineato primo =
            core::AllineaCanto(lista->count(), righe).blocchi.front();
        std::string linee;
        for (int r = 0; r < primo.righe; ++r)
            linee += righe[static_cast<std::size_t>(r)] + "\r\n";
        const std::string copiato = vista->TestoDaCopiare().toStdString();
        QVERIFY2(copiato.find("\r\n\r\n\r\n" + linee +
                              "\r\n\r\nOstrana Orvanta - Inferno, "
                              "Canto II, Verso 1\r\n") != std::string::npos,
                 copiato.c_str());
    }

    // "Vai a:" and the search with the column shown: the cited verse at the top and alone,
    // the column following to its canto; the word found in the canto on show.
    void vaiAECerca()
    {
        auto vista = Lettore();
        QVERIFY(vista);
        Scegli(*vista, "greco");
        auto* lista = Controllo<QListWidget>(*vista, "List1");
        auto* vaiA = Controllo<QLineEdit>(*vista, "VaiA");
        vaiA->setText(QStringLiteral("Inf. II 10"));
        QTest::keyClick(vaiA, Qt::Key_Return);
        QCOMPARE(vista->CantoMostrato(), cantoCorto);
        QCOMPARE(lista->currentRow(), 9);
        QCOMPARE(test::Selezionate(lista), QSet<int>{9});
        QCOMPARE(lista->indexAt(QPoint(1, 1)).row(), 9);
        QVERIFY(lista->item(0)->data(views::RuoloBlocco).toInt() & views::PerBlocchi);

        const std::string& verso = poema_[cantoCorto - 1][20];
        const std::string parola = verso.substr(0, verso.find(' '));
        banco_.dialoghi->testi.append(QString::fromStdString(parola));
        Controllo<QPushButton>(*vista, "btnFind0")->click();
        QVERIFY(lista->currentRow() >= 0);
        QVERIFY(lista->currentItem()->text().contains(QString::fromStdString(parola),
                                                      Qt::CaseInsensitive));
        QVERIFY(banco_.dialoghi->messaggi.isEmpty());
    }

    // The words a verse is read with beside the second text: the line after the verse, a
    // full stop only where the verse has no pause of its own; a block's lines once, with the
    // verses they stand beside; nothing added with nothing beside it.
    void paroleParlate_data()
    {
        QTest::addColumn<QString>("verso");
        QTest::addColumn<QStringList>("righe");
        QTest::addColumn<bool>("blocco");
        QTest::addColumn<int>("versi");
        QTest::addColumn<QString>("atteso");
        const QString luogo = QStringLiteral("Inferno, canto I, verso 4: ");
        // clang-format off
        QTest::newRow("riga") << "Per l'aria bruna" << QStringList{"Through the dark air"} << false << 1
            << luogo + "Per l'aria bruna. A fronte: Through the dark air";
        QTest::newRow("dopo il punto") << "Per l'aria bruna." << QStringList{"Through the dark air"} << false << 1
            << luogo + "Per l'aria bruna. A fronte: Through the dark air";
        QTest::newRow("dopo la virgola") << "Per l'aria bruna," << QStringList{"Through"} << false << 1
            << luogo + "Per l'aria bruna, A fronte: Through";
        QTest::newRow("blocco") << "Per l'aria bruna" << QStringList{"One", "two"} << true << 3
            << luogo + "Per l'aria bruna. A fronte dei versi da 4 a 6: One\ntwo";
        QTest::newRow("blocco di un verso") << "Per l'aria bruna" << QStringList{"One", "two"} << true << 1
            << luogo + "Per l'aria bruna. A fronte del verso 4: One\ntwo";
        QTest::newRow("niente a fronte") << "Per l'aria bruna" << QStringList{} << true << 3
            << luogo + "Per l'aria bruna";
        // clang-format on
    }
    void paroleParlate()
    {
        QFETCH(QString, verso);
        QFETCH(QStringList, righe);
        QFETCH(bool, blocco);
        QFETCH(int, versi);
        QFETCH(QString, atteso);
        QCOMPARE(views::VersoParlato(0, 1, 4, verso, views::FronteDaLeggere{righe, blocco, versi}),
                 atteso);
    }

    // The verses as the reader's list gives them to a screen reader: line beside line each
    // with its own line; by blocks the block's lines on its first verse only; after the
    // column is hidden, or the text changed, as the list now shows them. `scelte` are the
    // texts chosen in turn, an empty one hiding the column.
    void parlato_data()
    {
        QTest::addColumn<QStringList>("scelte");
        QTest::addColumn<int>("canto");
        QTest::addColumn<int>("riga");
        QTest::addColumn<Udito>("udito");
        // clang-format off
        QTest::newRow("riga per riga") << QStringList{"greco"} << 1 << 2 << Udito::Riga;
        QTest::newRow("cambiato") << QStringList{"greco", "edizione"} << 1 << 2 << Udito::Riga;
        QTest::newRow("primo del blocco") << QStringList{"greco"} << cantoCorto << 0 << Udito::PrimoDelBlocco;
        QTest::newRow("secondo del blocco") << QStringList{"greco"} << cantoCorto << 1 << Udito::NelBlocco;
        QTest::newRow("nascosto") << QStringList{"greco", ""} << 1 << 2 << Udito::Semplice;
        QTest::newRow("nascosto, per blocchi") << QStringList{"greco", ""} << cantoCorto << 0 << Udito::Semplice;
        // clang-format on
    }
    void parlato()
    {
        QFETCH(QStringList, scelte);
        QFETCH(int, canto);
        QFETCH(int, riga);
        QFETCH(Udito, udito);
        auto vista = Lettore();
        QVERIFY(vista);
        vista->MostraVerso(0, canto, 1);
        for (const QString& nome : scelte)
            if (nome.isEmpty())
                Controllo<QAction>(*vista, "AFronte")->trigger();
            else
                Scegli(*vista, nome);
        auto* lista = Controllo<QListWidget>(*vista, "List1");
        const QListWidgetItem* voce = lista->item(riga);
        const QString semplice = QStringLiteral("Inferno, canto %1, verso %2: %3")
                                     .arg(canto == 1 ? "I" : "II")
                                     .arg(riga + 1)
                                     .arg(voce->text());
        const test::Opera& testo = scelte.back() == "edizione" ? edizione_ : traduzione_;
        const auto& righe = testo[static_cast<std::size_t>(canto - 1)];
        const core::AllineamentoCanto allineamento = core::AllineaCanto(lista->count(), righe);
        const auto blocco = std::find_if(
            allineamento.blocchi.begin(), allineamento.blocchi.end(),
            [&](const core::BloccoAllineato& b) { return riga < b.primoVerso + b.versi; });
        QVERIFY(blocco != allineamento.blocchi.end());
        QString coda;
        switch (udito) {
        case Udito::Riga:
            QCOMPARE(allineamento.modo, core::ModoAllineamento::RigaPerRiga);
            coda = QStringLiteral("A fronte: ") +
                   QString::fromStdString(righe[static_cast<std::size_t>(riga)]);
            break;
        case Udito::PrimoDelBlocco: {
            QVERIFY(allineamento.modo != core::ModoAllineamento::RigaPerRiga);
            QCOMPARE(blocco->primoVerso, riga);
            QVERIFY(blocco->versi > 1);
            QStringList linee;
            for (int r = blocco->primaRiga; r < blocco->primaRiga + blocco->righe; ++r)
                linee.append(QString::fromStdString(righe[static_cast<std::size_t>(r)]));
            coda = QStringLiteral("A fronte dei versi da %1 a %2: ")
                       .arg(riga + 1)
                       .arg(riga + blocco->versi) +
                   linee.join(QLatin1Char('\n'));
            break;
        }
        case Udito::NelBlocco:
            QVERIFY(allineamento.modo != core::ModoAllineamento::RigaPerRiga);
            QVERIFY(blocco->primoVerso < riga);
            break;
        case Udito::Semplice:
            QVERIFY(!vista->TestoAFronte());
            break;
        }
        const QString parlato = voce->data(Qt::AccessibleTextRole).toString();
        if (coda.isEmpty())
            QCOMPARE(parlato, semplice);
        else
            QVERIFY2(parlato == semplice + ". " + coda || parlato == semplice + " " + coda,
                     qPrintable(parlato));
    }

    // The heading over the column names the text on show as the copy does, to the eye and
    // to a screen reader; hidden with the column, when the list stands where it stood.
    void intestazione()
    {
        auto vista = Lettore();
        QVERIFY(vista);
        auto* lista = Controllo<QListWidget>(*vista, "List1");
        auto* intestazione = Controllo<QLabel>(*vista, "IntestazioneFronte");
        QVERIFY(!intestazione->isVisible());
        const QRect senza = lista->geometry();

        struct Caso {
            const char* nome;
            QString atteso;
        };
        for (const Caso& caso : {Caso{"greco", "Testo a fronte: greco (el)"},
                                 Caso{"edizione", "Testo a fronte: edizione (it)"}}) {
            Scegli(*vista, QString::fromLatin1(caso.nome));
            QTRY_VERIFY(intestazione->isVisible());
            QCOMPARE(intestazione->text(), caso.atteso);
            QCOMPARE(intestazione->accessibleName(), caso.atteso);
            // The same words as the copied text's.
            QVERIFY(vista->TestoDaCopiare().contains(caso.atteso));
            // Over the column, the right half of the list, and covering no row.
            const QRect sopra = intestazione->geometry();
            QVERIFY2(sopra.bottom() < lista->geometry().top(),
                     qPrintable(QStringLiteral("%1 %2").arg(sopra.bottom()).arg(lista->y())));
            QVERIFY(sopra.left() >= lista->geometry().center().x() - 20);
            QVERIFY(sopra.left() < lista->geometry().center().x() + 40);
        }
        test::Salva(*vista, "lettore_testo_a_fronte_intestazione.png");

        Controllo<QAction>(*vista, "AFronte")->trigger();
        QTRY_VERIFY(!intestazione->isVisible());
        QTRY_COMPARE(lista->geometry(), senza);
        QCOMPARE(intestazione->accessibleName(), QStringLiteral("Testo a fronte"));
    }

    // F11 with the column shown: the reading mode sets the second text beside the verses,
    // its column twice as wide, reads each verse aloud as the reader does, and still pages
    // on.
    void modoLettura()
    {
        auto vista = Lettore();
        QVERIFY(vista);
        vista->ApriModoLettura();
        QTRY_VERIFY(vista->FinestraLettura());
        views::ModoLettura* solo = vista->FinestraLettura();
        QTRY_VERIFY(solo->isFullScreen());
        QApplication::processEvents();
        const int larghezzaSola = Controllo<QListWidget>(*solo, "Versi")->width();
        QVERIFY(!solo->findChild<QLabel*>(QStringLiteral("IntestazioneFronte")));
        // Each verse read aloud as the reader reads it: with its place, and alone.
        auto* lista = Controllo<QListWidget>(*vista, "List1");
        const auto parlato = [](const QListWidget* l, int riga) {
            return l->item(riga)->data(Qt::AccessibleTextRole).toString();
        };
        const QListWidget* soli = Controllo<QListWidget>(*solo, "Versi");
        QCOMPARE(parlato(soli, 2),
                 QStringLiteral("Inferno, canto I, verso 3: ") + soli->item(2)->text());
        QCOMPARE(parlato(soli, 2), parlato(lista, 2));
        QTest::keyClick(vista->FinestraLettura(), Qt::Key_Escape);
        QTRY_VERIFY(!vista->FinestraLettura());

        Scegli(*vista, "greco");
        vista->ApriModoLettura();
        QTRY_VERIFY(vista->FinestraLettura());
        views::ModoLettura* modo = vista->FinestraLettura();
        auto* versi = Controllo<QListWidget>(*modo, "Versi");
        QVERIFY(dynamic_cast<views::DelegatoVersi*>(versi->itemDelegate())->Fronte());
        // Twice the verses' column, or the whole screen when that is narrower.
        QTRY_VERIFY2(versi->width() >= std::min(2 * larghezzaSola, modo->width()) - 30,
                     qPrintable(QStringLiteral("%1 %2").arg(versi->width()).arg(larghezzaSola)));
        QCOMPARE(RigheDi(versi->item(0)), QStringList{QString::fromStdString(traduzione_[0][0])});
        // With the second text, as the reader reads it with the column: the verse's own line.
        QVERIFY(parlato(versi, 2).contains(QString::fromStdString(traduzione_[0][2])));
        QCOMPARE(parlato(versi, 2), parlato(lista, 2));
        // Named under the canto's heading, as over the reader's column.
        auto* intestazione = Controllo<QLabel>(*modo, "IntestazioneFronte");
        QCOMPARE(intestazione->text(), QStringLiteral("Testo a fronte: greco (el)"));
        QCOMPARE(intestazione->accessibleName(), intestazione->text());
        QVERIFY(intestazione->isVisible());
        QVERIFY(intestazione->geometry().bottom() < versi->geometry().top());
        test::Salva(*modo, "modo_lettura_testo_a_fronte.png");
        modo->PaginaAvanti();
        QTRY_VERIFY(versi->isRowHidden(0));
        QTest::keyClick(modo, Qt::Key_Escape);
        QTRY_VERIFY(!vista->FinestraLettura());
    }

    // The reader's print with the column shown: both texts in the file, the Greek and the
    // Russian words back as they were; the file sound to qpdf and mupdf.
    void stampa()
    {
        auto vista = Lettore();
        QVERIFY(vista);
        Scegli(*vista, "greco");
        QString scritto;
        views::ImpostaVisualizzatore(
            [&](const QString& percorso, std::function<void()>) { scritto = percorso; });
        banco_.dialoghi->risposte = {views::Risposta::Si};
        views::ComandoStampa(core::Vista::Lettore, vista.get(), core::LeggiImpostazioni());
        views::ImpostaVisualizzatore({});
        QVERIFY(!scritto.isEmpty());
        const auto [controllato, qpdf] = Esegui(QStringLiteral("qpdf"), {"--check", scritto});
        QVERIFY2(controllato, qPrintable(qpdf));
        QVERIFY(Esegui(QStringLiteral("mutool"), {"info", scritto}).first);
        const auto [letto, testo] = Esegui(QStringLiteral("pdftotext"), {scritto, "-"});
        QVERIFY(letto);
        const QString semplice = testo.simplified();
        QVERIFY(semplice.contains(QStringLiteral("greco (el)")));
        for (const std::string& riga : {traduzione_[0][0], traduzione_[0][1], poema_[0][1]})
            QVERIFY2(semplice.contains(QString::fromStdString(riga).simplified()), riga.c_str());
    }

    // Kept for the next start, the text chosen with it; Ctrl+T turns it off and on again.
    void ricordato()
    {
        {
            auto vista = Lettore();
            QVERIFY(vista);
            Scegli(*vista, "greco");
        }
        QVERIFY(core::LeggiPreferenze().VeroFalso("lettura.fronte", false));
        views::RicaricaPreferenze();
        auto vista = Lettore();
        QVERIFY(vista);
        auto* lista = Controllo<QListWidget>(*vista, "List1");
        QVERIFY(vista->TestoAFronte());
        QCOMPARE(RigheDi(lista->item(0)), QStringList{QString::fromStdString(traduzione_[0][0])});
        auto* intestazione = Controllo<QLabel>(*vista, "IntestazioneFronte");
        QVERIFY(intestazione->isVisible());
        QCOMPARE(intestazione->text(), QStringLiteral("Testo a fronte: greco (el)"));
        QTest::keyClick(lista, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(!vista->TestoAFronte());
        QVERIFY(!intestazione->isVisible());
        QVERIFY(!lista->item(0)->data(views::RuoloFronte).isValid());
        QVERIFY(!core::LeggiPreferenze().VeroFalso("lettura.fronte", true));
        QTest::keyClick(lista, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(vista->TestoAFronte());
        QCOMPARE(RigheDi(lista->item(0)), QStringList{QString::fromStdString(traduzione_[0][0])});
    }
};

QTEST_MAIN(TestTestoAFronte)
#include "test_testo_a_fronte.moc"
