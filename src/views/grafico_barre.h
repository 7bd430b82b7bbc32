// A bar chart of the study aids on screen: the core's chart laid out at the widget's size
// and painted in the palette's colours, each series' hue made readable on the background;
// a bar's tooltip says it in full.
#pragma once

#include <QColor>
#include <QWidget>

#include "core/studio/grafico.h"

namespace orvanta::views {

class GraficoBarre : public QWidget {
    Q_OBJECT
public:
    explicit GraficoBarre(QWidget* genitore = nullptr);

    // Shows this chart, its title as the name a screen reader says and its bars, said in
    // full, as the description.
    void Imposta(core::Grafico grafico);
    const core::Grafico& Dati() const { return grafico_; }

    // The colours it paints with, from its palette: the background, and each series' bars.
    QColor Sfondo() const;
    QColor ColoreSerie(int serie) const;

    // The layout as painted at the widget's present size.
    core::DisegnoGrafico Disegno() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool event(QEvent* evento) override;

private:
    core::Grafico grafico_;
};

} // namespace orvanta::views
