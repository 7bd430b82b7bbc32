// A bar chart of the study aids, and where each of its pieces lies: the program draws it on
// screen, the companion writes it as SVG and as PDF, all three from the one layout made
// here, so that every drawing shows the same bars, numbers and labels in the same places.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orvanta::core {

struct BarraGrafico {
    std::string etichetta;   // under the bar (UTF-8); empty where a dense chart skips it
    std::string descrizione; // the bar said in full, for a tooltip: "Inferno, canto 5: 3"
    int valore = 0;          // 0 or more
    int serie = 0;           // its colour: an index of ColoriSerie
};

struct GruppoGrafico {
    std::string nome; // under its bars
    std::vector<BarraGrafico> barre;
};

struct Grafico {
    std::string titolo;
    // The series' names, shown with their colours in a line under the title; empty when
    // the groups' names already say what the colours are.
    std::vector<std::string> serie;
    std::vector<GruppoGrafico> gruppi;
    // Each bar's value over it; otherwise (bars too many to number) a scale at the left.
    bool valoriSulleBarre = true;
};

// The series' colours on white paper, one a book: the PDF and the SVG use them as they
// are, the screen takes their hues and makes each readable on its own background.
struct ColoreRgb {
    std::uint8_t r, g, b;
};
inline constexpr std::array<ColoreRgb, 3> ColoriSerie{{
    {0xA8, 0x32, 0x28}, // Inferno: a dark red
    {0x2E, 0x6B, 0x30}, // Purgatorio: a dark green
    {0x1F, 0x55, 0xA0}, // Paradiso: a dark blue
}};

// Where a text stands on its point: its start, its middle or its end.
enum class Ancora : std::uint8_t { Inizio, Centro, Fine };

// The pieces of a laid-out chart, in the units the caller gave (pixels, points); y grows
// downwards, as on screen and in the PDF writer.
struct BarraDisegnata {
    double x, y, larghezza, altezza;
    int serie;
    const BarraGrafico* barra; // into the chart laid out, which must outlive the drawing
};

struct TestoDisegnato {
    double x, y; // the point on the text's baseline its Ancora names
    std::string testo;
    double corpo; // font size
    Ancora ancora;
    bool grassetto;
};

struct LineaDisegnata {
    double x1, y1, x2, y2;
};

// The coloured squares of the series' line under the title.
struct QuadratoDisegnato {
    double x, y, lato;
    int serie;
};

struct DisegnoGrafico {
    double larghezza = 0, altezza = 0;
    std::vector<BarraDisegnata> barre;
    std::vector<QuadratoDisegnato> quadrati;
    LineaDisegnata base{};             // under the bars, drawn dark
    std::vector<LineaDisegnata> linee; // the scale's, drawn light
    std::vector<TestoDisegnato> testi;
};

// Lays the chart out in a box of larghezza x altezza with text of size `corpo`: the title,
// the series' line, the bars in their groups on one scale from 0, each value over its bar
// or a scale at the left, the bars' labels and the groups' names under them. Text widths
// are estimated, so that every back end lays out alike whatever its fonts.
DisegnoGrafico DisponiGrafico(const Grafico& grafico, double larghezza, double altezza,
                              double corpo);

// The top of the scale and its step: the step 1, 2 or 5 times a power of ten that cuts
// [0, massimo] in at most five; the top the first multiple of the step at or above it.
struct Scala {
    int cima;
    int passo;
};
Scala ScalaPer(int massimo);

// The estimated width of a UTF-8 text at size `corpo`.
double LarghezzaStimata(const std::string& testo, double corpo);

} // namespace orvanta::core
