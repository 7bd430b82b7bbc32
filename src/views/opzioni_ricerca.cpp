// The search options' check boxes.
#include "views/opzioni_ricerca.h"

#include <QBoxLayout>
#include <QCheckBox>

namespace orvanta::views {

// Read at the moment of the call, so a search uses the boxes as they are when it starts.
core::OpzioniRicerca CaselleOpzioni::Opzioni() const
{
    return {ignoraAccenti->isChecked(), parolaIntera->isChecked()};
}

// The boxes are parented to `genitore`, which owns them. The row belongs to `colonna` once it is
// added. The object names let the tests find the boxes.
CaselleOpzioni AggiungiCaselleOpzioni(QWidget* genitore, QBoxLayout* colonna)
{
    CaselleOpzioni caselle{new QCheckBox(QStringLiteral("Ignora accenti"), genitore),
                           new QCheckBox(QStringLiteral("Parola intera"), genitore)};
    caselle.ignoraAccenti->setObjectName(QStringLiteral("IgnoraAccenti"));
    caselle.ignoraAccenti->setToolTip(
        QStringLiteral("Le lettere accentate valgono come le loro lettere semplici"));
    caselle.parolaIntera->setObjectName(QStringLiteral("ParolaIntera"));
    caselle.parolaIntera->setToolTip(
        QStringLiteral("Solo dove il testo non è parte di una parola più lunga"));
    auto* riga = new QHBoxLayout;
    riga->addWidget(caselle.ignoraAccenti);
    riga->addWidget(caselle.parolaIntera);
    colonna->addLayout(riga);
    return caselle;
}

} // namespace orvanta::views
