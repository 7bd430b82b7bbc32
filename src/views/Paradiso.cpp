// The Paradiso as ten heavens widening upwards, the Empyrean with its circles above.
#include "views/Paradiso.h"

#include <array>

namespace orvanta::views {

namespace {

// The ten heavens as bands, from the sphere of fire up to the Primo mobile; none has a second
// caption, and AggiungiFasce draws them all in the same cyan.
constexpr std::array<Fascia, 10> cieli{{
    {{4335, 4995, 1965, 300}, "Sfera del fuoco", nullptr},
    {{4140, 4710, 2295, 300}, "Luna", nullptr},
    {{3990, 4425, 2595, 300}, "Mercurio", nullptr},
    {{3855, 4140, 2895, 300}, "Venere", nullptr},
    {{3705, 3855, 3195, 300}, "Sole", nullptr},
    {{3570, 3570, 3495, 300}, "Marte", nullptr},
    {{3435, 3285, 3765, 300}, "Giove", nullptr},
    {{3270, 3000, 4095, 300}, "Saturno", nullptr},
    {{3105, 2715, 4410, 300}, "Cielo stellato", nullptr},
    {{2955, 2430, 4695, 300}, "Primo mobile o cielo cristallino", nullptr},
}};

// Largest first, so that each smaller circle lies on the one before.
const std::array<Campitura, 4> cerchi{{
    {{4440, 525, 1695, 1170}, QColor(255, 255, 192)},
    {{4440, 660, 1680, 900}, QColor(255, 255, 128)},
    {{4440, 810, 1710, 555}, QColor(255, 255, 0)},
    {{4965, 1785, 690, 255}, QColor(255, 192, 255)},
}};

// The five captions, each placed by two coordinates only, without a box: the Empyrean and its
// parts, and the air of the earthly Paradise below.
constexpr std::array<Scritta, 5> scritte{{
    {4785, 2160, "E M P I R E O"},
    {5610, 1830, "La Candida Rosa"},
    {5115, 1005, "DIO"},
    {5970, 1035, "Nove cerchi angelici"},
    {4185, 5355, "Aria del Paradiso terrestre"},
}};

// Builds the whole drawing in one call: the pale green ground and the circles go in with the
// Disegno itself, then the heavens and the captions are appended to it.
Disegno DisegnoParadiso()
{
    Disegno d{QColor(192, 255, 192), {}, {cerchi.begin(), cerchi.end()}, {}, {}};
    AggiungiFasce(d, cieli, QColor(0, 255, 255));
    AggiungiScritte(d, scritte, true);
    return d;
}

} // namespace

// Each view builds its own copy of the drawing before the base class takes it under the title
// "Struttura Paradiso".
Paradiso::Paradiso(QWidget* genitore)
    : Diagramma(QStringLiteral("Struttura Paradiso"), DisegnoParadiso(), genitore)
{
}

} // namespace orvanta::views
