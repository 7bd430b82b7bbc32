// The Purgatorio as a mountain of eleven ledges, the ante-purgatory below the gap.
#include "views/Purgatorio.h"

#include <array>

namespace orvanta::views {

namespace {

// The eleven ledges from the lowest up: the four schiere of the ante-purgatory first, then the
// seven cornici, each band with its souls and a second caption giving its rank.
constexpr std::array<Fascia, 11> ripiani{{
    {{2265, 4815, 6435, 345}, "Negligenti scomunicati", "1° Schiera"},
    {{2520, 4485, 6000, 345},
     "Negligenti che attesero a convertirsi in punto di morte",
     "2° Schiera"},
    {{2730, 4155, 5610, 345}, "Negligenti morti di morte violenta", "3° Schiera"},
    {{2925, 3825, 5235, 345}, "Principi negligenti", "4° Schiera"},
    {{3090, 2910, 4950, 345}, "Superbi", "1° Cornice"},
    {{3360, 2580, 4410, 345}, "Invidiosi", "2° Cornice"},
    {{3615, 2250, 3915, 345}, "Iracondi", "3° Cornice"},
    {{3885, 1920, 3405, 345}, "Accidiosi", "4° Cornice"},
    {{4125, 1590, 2910, 345}, "Avari e prodighi", "5° Cornice"},
    {{4395, 1260, 2385, 345}, "Golosi", "6° Cornice"},
    {{4650, 930, 1890, 345}, "Lussuriosi", "7° Cornice"},
}};

// The places on the mountain, from the earthly Paradise at the top down to the shore; they are
// added with the flag false, unlike the title.
constexpr std::array<Scritta, 6> luoghi{{
    {4980, 645, "Paradiso terrestre"},
    {4965, 3315, "Porta del Purgatorio"},
    {5160, 3570, "Valletta fiorita"},
    {5040, 5175, "Scoperta piaggia"},
    {5325, 5370, "Alta ripa"},
    {5325, 5550, "Spiaggia"},
}};

// The two brackets at the right: a vertical line broken for its label, and the ticks.
constexpr std::array<Linea, 8> parentesi{{
    {9210, 945, 9210, 1785},
    {9210, 2145, 9210, 3225},
    {8970, 945, 9450, 945},
    {8970, 3225, 9450, 3225},
    {9210, 3825, 9210, 4065},
    {9210, 4545, 9210, 5145},
    {8970, 3825, 9450, 3825},
    {8970, 5145, 9450, 5145},
}};

// The title is alone in an array of its own because it goes through AggiungiScritte with the other
// flag than the places.
constexpr std::array<Scritta, 1> purgatorio{{{8595, 1875, "PURGATORIO"}}};

// Ground colour and brackets are set with the Disegno itself; the ledges in green, the places, the
// title and the ante-purgatory label are appended after it.
Disegno DisegnoPurgatorio()
{
    Disegno d{QColor(255, 224, 192), {}, {}, {parentesi.begin(), parentesi.end()}, {}};
    AggiungiFasce(d, ripiani, QColor(0, 255, 0));
    AggiungiScritte(d, luoghi, false);
    AggiungiScritte(d, purgatorio, true);
    // The ante-purgatory label is pushed directly because it needs a box whose width makes its two
    // words wrap and centre, which a two-coordinate Scritta cannot give.
    d.etichette.push_back(
        {{8520, 4110, 1440, 420}, "ANTI PURGATORIO", true, Qt::AlignCenter | Qt::TextWordWrap});
    return d;
}

} // namespace

// The drawing is built anew for each view and handed to the base class with the title "Struttura
// Paradiso".
Purgatorio::Purgatorio(QWidget* genitore)
    : Diagramma(QStringLiteral("Struttura Purgatorio"), DisegnoPurgatorio(), genitore)
{
}

} // namespace orvanta::views
