// The shadowed heading of the reading views: the text drawn in dark grey and again in
// white over it, 30 twips up and to the left.
#pragma once

#include <QWidget>

namespace orvanta::views {

class TitoloOmbreggiato : public QWidget {
    Q_OBJECT
public:
    TitoloOmbreggiato(const QString& testo, QWidget* genitore = nullptr);

    QString Testo() const { return testo_; }
    // The heading in front, and its shadow: the two keep their contrast on any face, and
    // the shadow reads on a light face, the heading on a dark one.
    QColor ColoreTesto() const;
    QColor ColoreOmbra() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QString testo_;
};

} // namespace orvanta::views
