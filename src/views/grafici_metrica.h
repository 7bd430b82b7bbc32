// "Grafici della metrica": the metre of the poem counted per book, as four charts side by
// side (types, endings, figures, patterns of stresses), opened from the reader's menu.
#pragma once

#include <QDialog>

#include "core/studio/statistiche_metriche.h"

#include <array>

namespace orvanta::views {

class GraficoBarre;

class GraficiMetrica : public QDialog {
    Q_OBJECT
public:
    GraficiMetrica(const core::StatisticheMetriche& statistiche, QWidget* genitore = nullptr);

private:
    // The charts, private: the tests find each by its object name ("Grafico0" to
    // "Grafico3"), in the order core::GraficiMetrica makes them.
    std::array<GraficoBarre*, 4> Grafico{};
};

} // namespace orvanta::views
