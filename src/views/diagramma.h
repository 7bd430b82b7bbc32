// The structure diagrams: coloured bands and boxes, circles, lines and labels at fixed
// twip positions, described as tables and painted by one widget.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include <span>
#include <vector>

namespace orvanta::views {

struct RettangoloTw {
    int sinistra, alto, larghezza, altezza; // twips
};

// A filled rectangle with a one-pixel black border (also the box a circle fills).
struct Campitura {
    RettangoloTw r;
    QColor colore;
};

// A label. `spazio` is the room it has: the text is placed in it with `allineamento`
// and narrowed (never made smaller) when it would overrun it; with a width of 0 the
// label is plain text with its top left corner at the rectangle's corner. Its colour is
// black or white, whichever reads on what it stands on.
struct EtichettaDiagramma {
    RettangoloTw spazio;
    const char* testo; // UTF-8
    bool grassetto;
    int allineamento; // Qt::Alignment flags, Qt::TextWordWrap for two lines
};

struct Linea {
    int x1, y1, x2, y2; // twips
};

struct Disegno {
    QColor sfondo;
    std::vector<Campitura> campiture; // drawn in order, later ones over earlier ones
    std::vector<Campitura> cerchi;    // the largest circle that fits each box, centred
    std::vector<Linea> linee;
    std::vector<EtichettaDiagramma> etichette;
};

// A label as it is painted: where, in which font and colour.
struct TestoDisegnato {
    QString testo;
    QFont font;
    QRect rettangolo; // pixels
    int allineamento;
    QColor colore;
};

// A view that paints a diagram at its twip positions whatever its own size.
class Diagramma : public QWidget {
    Q_OBJECT
public:
    Diagramma(const QString& titolo, Disegno disegno, QWidget* genitore = nullptr);
    QSize sizeHint() const override;

    const std::vector<TestoDisegnato>& Testi() const { return testi_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    const Disegno disegno_;
    const std::vector<TestoDisegnato> testi_;
};

// A band with the label centred on it and the label just left of it (none when null).
struct Fascia {
    RettangoloTw r;
    const char* nome;
    const char* aSinistra;
};

// Adds the bands in `colore`, their names centred on them (bold), and the labels at their
// left, right-aligned.
void AggiungiFasce(Disegno& disegno, std::span<const Fascia> fasce, const QColor& colore);

// Adds plain labels at their top left corner.
struct Scritta {
    int sinistra, alto;
    const char* testo;
};
void AggiungiScritte(Disegno& disegno, std::span<const Scritta> scritte, bool grassetto);

} // namespace orvanta::views
