// The window of the notes and bookmarks.
#include "views/NoteSegnalibri.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/note/archivio_note.h"
#include "core/testo/cantiche.h"
#include "core/testo/citazioni.h"
#include "core/testo/testo_poema.h"
#include "views/dialoghi.h"
#include "views/note_viste.h"
#include "views/preferenze_viste.h"
#include "views/testo_semplice.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace orvanta::views {

namespace {

// Columns of the list, in the order of the header labels.
enum Colonna { ColonnaRiferimento, ColonnaGenere, ColonnaTesto };
// Both roles are Qt::UserRole without clashing: the place is stored in the reference column and
// the kind in the kind column.
constexpr int RuoloPosto = Qt::UserRole;
constexpr int RuoloGenere = Qt::UserRole;
// Shared by the window title, the list's accessible name and the title of the delete question.
const QString titolo = QStringLiteral("Note e segnalibri");
// Preference key of the close-on-open box, read by the constructor and written on every toggle.
const std::string chiaveChiudi = "note.chiudi_all_apertura";

// Rebuilds the verse's place from the book, canto and verse list that Aggiorna stores on each row,
// in that order.
core::PostoVerso Posto(const QTreeWidgetItem& voce)
{
    const QList<QVariant> p = voce.data(ColonnaRiferimento, RuoloPosto).toList();
    return {p[0].toInt(), p[1].toInt(), p[2].toInt()};
}

} // namespace

NoteSegnalibri::NoteSegnalibri(const core::ArchivioNote& archivio, std::string percorsoPoema,
                               std::function<void(const core::PostoVerso&)> apri,
                               std::function<void(const core::PostoVerso&, core::Genere)> elimina,
                               QWidget* genitore)
    : QDialog(genitore), archivio_(archivio), percorsoPoema_(std::move(percorsoPoema)),
      apri_(std::move(apri)), elimina_(std::move(elimina))
{
    setWindowTitle(titolo);
    auto* colonna = new QVBoxLayout(this);
    auto* etichetta = new QLabel(QStringLiteral("&Filtro:"), this);
    Filtro = new QLineEdit(this);
    Filtro->setObjectName(QStringLiteral("Filtro"));
    Filtro->setPlaceholderText(QStringLiteral("Parole della nota, o un riferimento come %1")
                                   .arg(QString::fromStdString(core::RiferimentoBreve(5, 100))));
    Filtro->setClearButtonEnabled(true);
    etichetta->setBuddy(Filtro);
    auto* riga = new QHBoxLayout;
    riga->addWidget(etichetta);
    riga->addWidget(Filtro, 1);
    colonna->addLayout(riga);

    Elenco = new QTreeWidget(this);
    Elenco->setObjectName(QStringLiteral("Elenco"));
    Elenco->setRootIsDecorated(false);
    Elenco->setAlternatingRowColors(true);
    Elenco->setHeaderLabels(
        {QStringLiteral("Riferimento"), QStringLiteral("Tipo"), QStringLiteral("Testo")});
    Elenco->header()->setStretchLastSection(true);
    colonna->addWidget(Elenco, 1);

    ChiudiAllApertura =
        new QCheckBox(QStringLiteral("&Chiudi questa finestra quando apri un verso"), this);
    ChiudiAllApertura->setObjectName(QStringLiteral("ChiudiAllApertura"));
    // The box starts from the saved choice, unchecked when none was saved. Each toggle is saved at
    // once, so the next window starts the same way.
    ChiudiAllApertura->setChecked(PreferenzeCorrenti().VeroFalso(chiaveChiudi, false));
    colonna->addWidget(ChiudiAllApertura);
    connect(ChiudiAllApertura, &QCheckBox::toggled, this, [](bool chiudi) {
        PreferenzeCorrenti().ImpostaVeroFalso(chiaveChiudi, chiudi);
        SalvaPreferenze();
    });

    Elimina = new QAction(QStringLiteral("&Elimina…"), this);
    Elimina->setObjectName(QStringLiteral("Elimina"));
    Elimina->setShortcut(QKeySequence::Delete);
    // Because the action is added to the list, Delete works while the focus is in the list. The
    // action starts disabled for a read-only store, and EliminaCorrente checks again.
    Elimina->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Elimina->setEnabled(!archivio_.SolaLettura());
    Elenco->addAction(Elimina);
    connect(Elimina, &QAction::triggered, this, &NoteSegnalibri::EliminaCorrente);
    Elenco->setContextMenuPolicy(Qt::CustomContextMenu);
    // A click outside any row shows no menu. The clicked row is made current first because the
    // shared Elimina action works on the current row.
    connect(Elenco, &QWidget::customContextMenuRequested, this, [this](const QPoint& punto) {
        QTreeWidgetItem* voce = Elenco->itemAt(punto);
        if (voce == nullptr)
            return;
        Elenco->setCurrentItem(voce);
        QMenu menu(this);
        menu.addAction(QStringLiteral("&Apri nel lettore"), this, [this, voce] { Apri(voce); });
        menu.addAction(Elimina);
        menu.exec(Elenco->viewport()->mapToGlobal(punto));
    });

    connect(Filtro, &QLineEdit::textChanged, this, &NoteSegnalibri::Filtra);
    // Double click and Enter alike.
    connect(Elenco, &QTreeWidget::itemActivated, this, &NoteSegnalibri::Apri);
    Filtro->setAccessibleName(QStringLiteral("Filtro"));
    Elenco->setAccessibleName(titolo);
    Elenco->setAccessibleDescription(QStringLiteral(
        "Riferimento, tipo e testo; Invio o doppio clic apre il verso nel lettore, Canc elimina"));
    setTabOrder(Filtro, Elenco);
    setTabOrder(Elenco, ChiudiAllApertura);
    resize(640, 420);
    // Fills the list and applies the empty filter, which also makes the first row current.
    Aggiorna();
}

void NoteSegnalibri::Apri(const QTreeWidgetItem* voce)
{
    apri_(Posto(*voce));
    if (ChiudiAllApertura->isChecked())
        close();
}

void NoteSegnalibri::EliminaCorrente()
{
    // The current row can be hidden when the filter hides every row, since Filtra then leaves it
    // current; such a row is not deleted.
    const QTreeWidgetItem* voce = Elenco->currentItem();
    if (voce == nullptr || voce->isHidden() || archivio_.SolaLettura())
        return;
    const core::PostoVerso posto = Posto(*voce);
    // The kind comes back from the number Aggiorna stored in the kind column, and it picks the
    // wording of the question.
    const auto genere = static_cast<core::Genere>(voce->data(ColonnaGenere, RuoloGenere).toInt());
    const QString domanda = genere == core::Genere::Nota
                                ? QStringLiteral("Eliminare la nota al verso %1?")
                                : QStringLiteral("Eliminare il segnalibro al verso %1?");
    // Only a Sì answer reaches elimina_; the window itself removes nothing.
    if (DialoghiCorrenti().Messaggio(this, domanda.arg(RiferimentoVerso(posto)), Pulsanti::SiNo,
                                     Icona::Domanda, titolo) == Risposta::Si)
        elimina_(posto, genere);
}

void NoteSegnalibri::Scansa(const QRect& area)
{
    const QRect finestra = frameGeometry();
    // Nothing moves unless the window's frame overlaps the area and the window is on a screen.
    if (!finestra.intersects(area) || screen() == nullptr)
        return;
    const QRect schermo = screen()->availableGeometry();
    // Some window managers place the window, not its frame, where it is asked to go: the
    // height of the title bar to spare on either side (the style's, while the frame's own
    // is not known).
    const int margine = std::max(geometry().top() - finestra.top(),
                                 style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    // The upper bound is kept at least the screen's left edge, since std::clamp needs low ≤ high.
    // A window wider than the screen therefore goes to the left edge.
    const int x = std::clamp(finestra.x(), schermo.left(),
                             std::max(schermo.left(), schermo.right() + 1 - finestra.width()));
    const int sopra = area.top() - finestra.height() - margine;
    const int sotto = area.bottom() + 1 + margine;
    // Where the whole window fits; else on the side with more room, as far as the screen
    // lets it go.
    int y = sotto;
    // Example: screen rows 0 to 1079, a window 420 high, area 700 to 719, margin 30. Below would
    // start at 750 and end past 1080, so the window goes above, at 700 − 420 − 30 = 250. When
    // neither side fits, it is pushed against the screen edge on the side with more room, and may
    // then still cover the area.
    if (sotto + finestra.height() > schermo.bottom() + 1)
        y = sopra >= schermo.top() ? sopra
            : area.top() - schermo.top() > schermo.bottom() - area.bottom()
                ? schermo.top()
                : schermo.bottom() + 1 - finestra.height();
    move(x, y);
}

void NoteSegnalibri::Aggiorna()
{
    // Read before the list is cleared: a store that fails leaves it as it was.
    std::vector<std::pair<core::Annotazione, core::Genere>> voci;
    // Notes first, then bookmarks, each in the store's order.
    for (const core::Genere g : {core::Genere::Nota, core::Genere::Segnalibro})
        for (core::Annotazione& a : archivio_.Elenco(g))
            voci.emplace_back(std::move(a), g);
    Elenco->clear();
    // Sorted by place, then by kind. The sort is stable, so entries equal in both keep the store's
    // order.
    std::stable_sort(voci.begin(), voci.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first.posto, a.second) < std::tie(b.first.posto, b.second);
    });
    // The cantos with entries, read once each, to tell the verses that changed.
    std::map<int, std::vector<std::string>> canti;
    for (const auto& [voce, genere] : voci) {
        const core::PostoVerso& p = voce.posto;
        const int g = core::IndiceGlobale(p.libro, p.canto);
        // Each canto is read once. One that cannot be read counts as empty, so all its entries
        // show as changed.
        if (!canti.contains(g))
            canti[g] = core::LeggiCanto(percorsoPoema_, g).value_or(std::vector<std::string>{});
        const auto& versi = canti[g];
        // Verse numbers are 1-based. In a canto of 136 verses, verse 136 reads item 135, while
        // verse 137 does not exist and counts as changed.
        const bool esiste = p.verso <= static_cast<int>(versi.size());
        const std::string ora =
            esiste ? versi[static_cast<std::size_t>(p.verso - 1)] : std::string();
        const bool cambiato = !esiste || ora != voce.testoVerso;
        // A bookmark shows its verse as it reads now, the words it was set on when it has gone.
        const QString testo = QString::fromStdString(genere == core::Genere::Nota ? voce.testo
                                                     : esiste                     ? ora
                                                              : voce.testoVerso);
        const QString segno = QStringLiteral("(%1)").arg(VersoCambiatoQt());
        auto* riga = new QTreeWidgetItem(Elenco);
        riga->setText(ColonnaRiferimento, RiferimentoVerso(p));
        riga->setData(ColonnaRiferimento, RuoloPosto, QList<QVariant>{p.libro, p.canto, p.verso});
        riga->setText(ColonnaGenere, genere == core::Genere::Nota ? QStringLiteral("Nota")
                                                                  : QStringLiteral("Segnalibro"));
        riga->setData(ColonnaGenere, RuoloGenere, static_cast<int>(genere));
        // Line ends become spaces so an entry stays on one row. removeAll drops an empty text, so
        // an empty changed entry shows just the mark, with no leading space.
        QStringList colonna{QString(testo).replace(QLatin1Char('\n'), QLatin1Char(' '))};
        if (cambiato)
            colonna.append(segno);
        colonna.removeAll(QString());
        riga->setText(ColonnaTesto, colonna.join(QLatin1Char(' ')));
        // A long note cut down, and whatever looks like markup shown as typed.
        riga->setToolTip(ColonnaTesto, SuggerimentoSemplice(
                                           TestoRidotto(testo) +
                                           (cambiato ? QStringLiteral("\n\nIl verso era: ") +
                                                           QString::fromStdString(voce.testoVerso)
                                                     : QString())));
    }
    // Only the first two columns fit their contents; the text column, as the stretched last
    // section, takes the rest.
    Elenco->resizeColumnToContents(ColonnaRiferimento);
    Elenco->resizeColumnToContents(ColonnaGenere);
    // The new rows get the filter already typed.
    Filtra();
}

void NoteSegnalibri::Filtra()
{
    // A citation ("Inf. I", "Inferno 1 10") keeps the entries of its canto or verse; any
    // other text the entries whose reference or text holds it.
    const QString cercato = Filtro->text().trimmed();
    const core::LetturaCitazione lettura = core::LeggiCitazione(cercato.toStdString());
    const bool citazione = lettura.esito == core::EsitoCitazione::Valida;
    const core::Citazione& c = lettura.citazione;
    for (int i = 0; i < Elenco->topLevelItemCount(); ++i) {
        QTreeWidgetItem* voce = Elenco->topLevelItem(i);
        const core::PostoVerso p = Posto(*voce);
        // A citation without a verse makes value_or return the row's own verse, so every verse of
        // the canto passes; a citation with a verse keeps only that verse. Word matching ignores
        // case and also finds the changed mark, since the mark is part of the text column.
        const bool mostra =
            cercato.isEmpty() ||
            (citazione
                 ? p.libro == c.libro && p.canto == c.canto && c.verso.value_or(p.verso) == p.verso
                 : voce->text(ColonnaRiferimento).contains(cercato, Qt::CaseInsensitive) ||
                       voce->text(ColonnaTesto).contains(cercato, Qt::CaseInsensitive));
        voce->setHidden(!mostra);
    }
    // When the current row is missing or hidden, the first visible row becomes current. If no row
    // is visible, the current row stays as it was.
    if (Elenco->currentItem() == nullptr || Elenco->currentItem()->isHidden())
        for (int i = 0; i < Elenco->topLevelItemCount(); ++i)
            if (!Elenco->topLevelItem(i)->isHidden()) {
                Elenco->setCurrentItem(Elenco->topLevelItem(i));
                break;
            }
}

} // namespace orvanta::views
