// The window of the notes and bookmarks.
#include "views/NoteSegnalibri.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/note/archivio_note.h"
#include "core/testo/cantiche.h"
#include "core/testo/testo_poema.h"
#include "views/note_viste.h"

#include <map>
#include <tuple>

namespace orvanta::views {

namespace {

enum Colonna { ColonnaRiferimento, ColonnaGenere, ColonnaTesto };
constexpr int RuoloPosto = Qt::UserRole;

} // namespace

NoteSegnalibri::NoteSegnalibri(const core::ArchivioNote& archivio, std::string percorsoPoema,
                               std::function<void(const core::PostoVerso&)> apri, QWidget* genitore)
    : QDialog(genitore), archivio_(archivio), percorsoPoema_(std::move(percorsoPoema)),
      apri_(std::move(apri))
{
    setWindowTitle(QStringLiteral("Note e segnalibri"));
    auto* colonna = new QVBoxLayout(this);
    auto* etichetta = new QLabel(QStringLiteral("&Filtro:"), this);
    Filtro = new QLineEdit(this);
    Filtro->setObjectName(QStringLiteral("Filtro"));
    Filtro->setPlaceholderText(QStringLiteral("Riferimento o parole della nota"));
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

    connect(Filtro, &QLineEdit::textChanged, this, &NoteSegnalibri::Filtra);
    // Double click and Enter alike.
    connect(Elenco, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* voce) {
        const QList<QVariant> p = voce->data(ColonnaRiferimento, RuoloPosto).toList();
        apri_({p[0].toInt(), p[1].toInt(), p[2].toInt()});
    });
    Filtro->setAccessibleName(QStringLiteral("Filtro"));
    Elenco->setAccessibleName(QStringLiteral("Note e segnalibri"));
    Elenco->setAccessibleDescription(
        QStringLiteral("Riferimento, tipo e testo; Invio o doppio clic apre il verso nel lettore"));
    setTabOrder(Filtro, Elenco);
    resize(640, 420);
    Aggiorna();
}

void NoteSegnalibri::Aggiorna()
{
    // Read before the list is cleared: a store that fails leaves it as it was.
    std::vector<std::pair<core::Annotazione, core::Genere>> voci;
    for (const core::Genere g : {core::Genere::Nota, core::Genere::Segnalibro})
        for (core::Annotazione& a : archivio_.Elenco(g))
            voci.emplace_back(std::move(a), g);
    Elenco->clear();
    std::stable_sort(voci.begin(), voci.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first.posto, a.second) < std::tie(b.first.posto, b.second);
    });
    // The cantos with entries, read once each, to tell the verses that changed.
    std::map<int, std::vector<std::string>> canti;
    for (const auto& [voce, genere] : voci) {
        const core::PostoVerso& p = voce.posto;
        const int g = core::IndiceGlobale(p.libro, p.canto);
        if (!canti.contains(g))
            canti[g] = core::LeggiCanto(percorsoPoema_, g).value_or(std::vector<std::string>{});
        const auto& versi = canti[g];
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
        QStringList colonna{QString(testo).replace(QLatin1Char('\n'), QLatin1Char(' '))};
        if (cambiato)
            colonna.append(segno);
        colonna.removeAll(QString());
        riga->setText(ColonnaTesto, colonna.join(QLatin1Char(' ')));
        riga->setToolTip(ColonnaTesto,
                         testo + (cambiato ? QStringLiteral("\n\nIl verso era: ") +
                                                 QString::fromStdString(voce.testoVerso)
                                           : QString()));
    }
    Elenco->resizeColumnToContents(ColonnaRiferimento);
    Elenco->resizeColumnToContents(ColonnaGenere);
    Filtra();
}

void NoteSegnalibri::Filtra()
{
    const QString cercato = Filtro->text().trimmed();
    for (int i = 0; i < Elenco->topLevelItemCount(); ++i) {
        QTreeWidgetItem* voce = Elenco->topLevelItem(i);
        const bool mostra = cercato.isEmpty() ||
                            voce->text(ColonnaRiferimento).contains(cercato, Qt::CaseInsensitive) ||
                            voce->text(ColonnaTesto).contains(cercato, Qt::CaseInsensitive);
        voce->setHidden(!mostra);
    }
    if (Elenco->currentItem() == nullptr || Elenco->currentItem()->isHidden())
        for (int i = 0; i < Elenco->topLevelItemCount(); ++i)
            if (!Elenco->topLevelItem(i)->isHidden()) {
                Elenco->setCurrentItem(Elenco->topLevelItem(i));
                break;
            }
}

} // namespace orvanta::views
