// The Inferno as a funnel of ten circles; the three lowest with their subdivisions.
#include "views/Inferno.h"

#include <array>

namespace orvanta::views {

namespace {

// Outline colour handed to AggiungiFasce for every circle's band.
const QColor rosso(255, 0, 0);
// Fill of every subdivision box below.
const QColor giallo(255, 255, 0);

// The ten bands from the top down. Each is a rectangle (left, top, width, height, as the number
// label below reads the fields), the sinners' name and the circle's number. The top grows down the
// list while the width shrinks from 7995 to 4335, which gives the funnel. The Antinferno has no
// number. The lowest three circles have no name in the band, because nomiInBasso writes their
// sinners.
constexpr std::array<Fascia, 10> cerchi{{
    {{1395, 495, 7995, 270}, "Ignavi - (ANTINFERNO)", nullptr},
    {{1485, 825, 7800, 270}, "Infedeli (LIMBO)", "1° Cerchio"},
    {{1620, 1080, 7515, 240}, "Lussuriosi", "2° Cerchio"},
    {{1770, 1305, 7245, 270}, "Golosi", "3° Cerchio"},
    {{1935, 1560, 6915, 270}, "Avari e prodighi", "4° Cerchio"},
    {{2085, 1815, 6615, 270}, "Iracondo e accidiosi (STIGE)", "5° Cerchio"},
    {{2280, 2070, 6210, 270}, "Eresiarchi (Città di Dite)", "6° Cerchio"},
    {{2520, 2325, 5760, 630}, nullptr, "7° Cerchio"},
    {{2790, 2940, 5130, 1980}, nullptr, "8° Cerchio"},
    {{3240, 4905, 4335, 810}, nullptr, "9° Cerchio"},
}};

// The sinners of the three lowest circles stand at the left of their band, leaving the
// right part to the subdivisions; each has the room up to the subdivisions' numbers.
struct NomeInBasso {
    RettangoloTw spazio;
    const char* testo;
};
// One name for each of the lowest three circles, in band order. Each top lies inside its band, and
// each name ends 30 short of the numbers: 3315 + 1395 = 4710, against the gironi numbers at 4740.
constexpr std::array<NomeInBasso, 3> nomiInBasso{{
    {{3315, 2535, 1395, 255}, "Violenti"},
    {{3330, 3720, 1905, 255}, "Fraudolenti"},
    {{3375, 5160, 855, 255}, "Traditori"},
}};

// A subdivision: its number at `sinistraNumero` and its box.
struct Suddivisione {
    int sinistraNumero;
    const char* numero;
    RettangoloTw scatola;
    const char* nome;
};

// Three gironi, ten bolge and four zones, their rows stepping down by 195. The tenth bolgia's
// number starts at 5175 instead of 5265, so its longer number gets a width of 6180 − 5175 − 30 =
// 975 instead of 885.
constexpr std::array<Suddivisione, 17> suddivisioni{{
    {4740, "1° Girone", {5550, 2340, 2730, 210}, "Omicidi e predoni (FLEGETONTE)"},
    {4740, "2° Girone", {5550, 2535, 2730, 210}, "Suicidi e scialacquatori"},
    {4740, "3° Girone", {5550, 2730, 2730, 210}, "Bestemmiatori, sodomiti, usurai"},
    {5265, "1° Bolgia", {6180, 2955, 1740, 210}, "Seduttori"},
    {5265, "2° Bolgia", {6180, 3150, 1740, 210}, "Adulatori"},
    {5265, "3° Bolgia", {6180, 3345, 1740, 210}, "Simoniaci"},
    {5265, "4° Bolgia", {6180, 3540, 1740, 210}, "Indovini"},
    {5265, "5° Bolgia", {6180, 3735, 1740, 210}, "Barattieri"},
    {5265, "6° Bolgia", {6180, 3930, 1740, 210}, "Ipocriti"},
    {5265, "7° Bolgia", {6180, 4125, 1740, 210}, "Ladri"},
    {5265, "8° Bolgia", {6180, 4320, 1740, 210}, "Mali consiglieri"},
    {5265, "9° Bolgia", {6180, 4515, 1740, 210}, "Seminatori di discordie"},
    {5175, "10° Bolgia", {6180, 4710, 1740, 210}, "Falsari"},
    {4260, "1° Zona - Caina", {5700, 4920, 1875, 210}, "Traditori dei parenti"},
    {4260, "2° Zona - Antenora", {5700, 5115, 1875, 210}, "Traditori della patria"},
    {4260, "3° Zona - Tolomea", {5700, 5310, 1875, 210}, "Traditori dei commensali"},
    {4260, "4° Zona - Giudecca", {5700, 5505, 1875, 210}, "Traditori dei benefattori"},
}};

// Place names, each at a fixed point, added after the bands and the boxes.
constexpr std::array<Scritta, 5> luoghi{{
    {9375, 720, "Acheronte"},
    {8610, 2265, "Burrato"},
    {8400, 2850, "Ripa discoscesa"},
    {7965, 4815, "Pozza dei Giganti"},
    {5325, 5730, "Burrella"},
}};

Disegno DisegnoInferno()
{
    Disegno d{QColor(255, 192, 128), {}, {}, {}, {}};
    AggiungiFasce(d, cerchi, rosso);
    for (const NomeInBasso& n : nomiInBasso)
        d.etichette.push_back({n.spazio, n.testo, true, Qt::AlignLeft | Qt::AlignTop});
    // Each subdivision adds its yellow fill, then its name centred in the same box, then its
    // number. For the first girone the number spans 4740 to 5520 (width 5550 − 4740 − 30 = 780) at
    // the box's top and height, leaving 30 before the box.
    for (const Suddivisione& s : suddivisioni) {
        d.campiture.push_back({s.scatola, giallo});
        d.etichette.push_back({s.scatola, s.nome, false, Qt::AlignCenter});
        // The number has the room up to its box.
        d.etichette.push_back({{s.sinistraNumero, s.scatola.alto,
                                s.scatola.sinistra - s.sinistraNumero - 30, s.scatola.altezza},
                               s.numero,
                               false,
                               Qt::AlignLeft | Qt::AlignVCenter});
    }
    AggiungiScritte(d, luoghi, false);
    return d;
}

} // namespace

Inferno::Inferno(QWidget* genitore)
    : Diagramma(QStringLiteral("Struttura Inferno"), DisegnoInferno(), genitore)
{
}

} // namespace orvanta::views
