// The four charts of the metre in a grid of two by two.
#include "views/grafici_metrica.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "views/grafico_barre.h"

namespace orvanta::views {

GraficiMetrica::GraficiMetrica(const core::StatisticheMetriche& statistiche, QWidget* genitore)
    : QDialog(genitore)
{
    setObjectName(QStringLiteral("GraficiMetrica"));
    setWindowTitle(QStringLiteral("Grafici della metrica"));
    auto* colonna = new QVBoxLayout(this);
    auto* griglia = new QGridLayout;
    colonna->addLayout(griglia, 1);
    std::vector<core::Grafico> grafici = core::GraficiMetrica(statistiche);
    // The loop stops at whichever is shorter. Fewer charts from the core leave the later slots
    // null, and any beyond four are dropped. Chart i goes to row i / 2, column i % 2: chart 3 is
    // at row 1, column 1.
    for (std::size_t i = 0; i < Grafico.size() && i < grafici.size(); ++i) {
        Grafico[i] = new GraficoBarre(this);
        Grafico[i]->setObjectName(QStringLiteral("Grafico%1").arg(i));
        // The chart is moved out of `grafici`, whose element is not used again.
        Grafico[i]->Imposta(std::move(grafici[i]));
        Grafico[i]->setMinimumSize(420, 280);
        griglia->addWidget(Grafico[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Close, this);
    pulsanti->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Chiudi"));
    // The Close button has the reject role, so it and Escape both close the dialog through reject.
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    colonna->addWidget(pulsanti);
    // The opening size leaves room for two 420 by 280 minimums on each row, plus margins and the
    // button row.
    resize(1040, 700);
}

} // namespace orvanta::views
