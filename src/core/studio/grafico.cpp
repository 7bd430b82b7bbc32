// The layout of a bar chart, in the caller's units.
#include "core/studio/grafico.h"

#include "core/testo/cifre_opera.h"

#include <algorithm>
#include <cmath>

namespace orvanta::core {

namespace {

// A sans-serif's figures and letters are some six tenths of the font size wide.
constexpr double LarghezzaMedia = 0.6;

} // namespace

double LarghezzaStimata(const std::string& testo, double corpo)
{
    // One a character: the bytes that do not continue a UTF-8 sequence.
    const auto caratteri = std::ranges::count_if(
        testo, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    return static_cast<double>(caratteri) * LarghezzaMedia * corpo;
}

Scala ScalaPer(int massimo)
{
    if (massimo <= 0)
        return {1, 1};
    for (int potenza = 1;; potenza *= 10)
        for (const int multiplo : {1, 2, 5}) {
            const int passo = multiplo * potenza;
            const int tacche = (massimo + passo - 1) / passo;
            if (tacche <= 5)
                return {tacche * passo, passo};
        }
}

DisegnoGrafico DisponiGrafico(const Grafico& grafico, double larghezza, double altezza,
                              double corpo)
{
    DisegnoGrafico d;
    d.larghezza = larghezza;
    d.altezza = altezza;
    const double margine = corpo;
    const double piccolo = corpo * 0.85;

    // The title, then the series' line.
    double alto = margine + corpo * 1.25;
    d.testi.push_back({larghezza / 2, alto, grafico.titolo, corpo * 1.25, Ancora::Centro, true});
    alto += corpo * 0.5;
    if (!grafico.serie.empty()) {
        const double lato = corpo * 0.8, dopoQuadrato = corpo * 0.4, traSerie = corpo * 1.5;
        double riga = 0;
        for (const std::string& nome : grafico.serie)
            riga += lato + dopoQuadrato + LarghezzaStimata(nome, corpo) + traSerie;
        riga -= traSerie;
        double x = (larghezza - riga) / 2;
        const double base = alto + corpo * 1.3;
        for (std::size_t s = 0; s < grafico.serie.size(); ++s) {
            d.quadrati.push_back({x, base - lato, lato, static_cast<int>(s)});
            x += lato + dopoQuadrato;
            d.testi.push_back({x, base, grafico.serie[s], corpo, Ancora::Inizio, false});
            x += LarghezzaStimata(grafico.serie[s], corpo) + traSerie;
        }
        alto = base + corpo * 0.3;
    }

    std::size_t barre = 0;
    int massimo = 0;
    bool etichette = false;
    double cifreLarghe = 0; // the widest value, at size 1
    for (const GruppoGrafico& g : grafico.gruppi)
        for (const BarraGrafico& b : g.barre) {
            ++barre;
            massimo = std::max(massimo, b.valore);
            etichette = etichette || !b.etichetta.empty();
            cifreLarghe = std::max(cifreLarghe, LarghezzaStimata(ConMigliaia(b.valore), 1));
        }

    // From the bottom: the groups' names, the bars' labels, the base line.
    const double yNomi = altezza - margine * 0.6;
    const double yEtichette = yNomi - corpo * 1.35;
    const double fondo = etichette ? yEtichette - piccolo * 1.2 : yNomi - corpo * 1.35;

    // The bars share the width, a group's gap being some bars wide.
    const Scala scala =
        grafico.valoriSulleBarre ? Scala{std::max(massimo, 1), 0} : ScalaPer(massimo);
    double sinistra = margine;
    if (!grafico.valoriSulleBarre)
        sinistra += LarghezzaStimata(ConMigliaia(scala.cima), piccolo) + corpo * 0.5;
    const double destra = larghezza - margine;
    const double gruppi = static_cast<double>(grafico.gruppi.size());
    const double pausa = std::max(1.0, static_cast<double>(barre) * 0.03);
    const double unita = barre == 0 ? 0
                                    : std::max(0.0, destra - sinistra) /
                                          (static_cast<double>(barre) + pausa * (gruppi - 1));
    // A value fits over its bar, shrunk to half the text size at the least.
    const double corpoValori =
        cifreLarghe > 0 ? std::clamp(unita * 0.95 / cifreLarghe, corpo * 0.5, piccolo) : piccolo;
    const double cima = alto + (grafico.valoriSulleBarre ? corpoValori * 1.4 : piccolo * 0.8);
    // In a box too short for them the bars lie flat, never upside down.
    const double piena = std::max(0.0, fondo - cima);

    if (!grafico.valoriSulleBarre)
        for (int v = 0; v <= scala.cima; v += scala.passo) {
            const double y = fondo - piena * v / scala.cima;
            if (v > 0)
                d.linee.push_back({sinistra, y, destra, y});
            d.testi.push_back({sinistra - corpo * 0.3, y + piccolo * 0.35, ConMigliaia(v), piccolo,
                               Ancora::Fine, false});
        }
    d.base = {sinistra, fondo, destra, fondo};

    double x = sinistra;
    for (const GruppoGrafico& g : grafico.gruppi) {
        const double inizio = x;
        for (const BarraGrafico& b : g.barre) {
            const double h = piena * b.valore / scala.cima;
            const double centro = x + unita / 2;
            d.barre.push_back({x + unita * 0.1, fondo - h, unita * 0.8, h, b.serie, &b});
            if (grafico.valoriSulleBarre)
                d.testi.push_back({centro, fondo - h - corpoValori * 0.35, ConMigliaia(b.valore),
                                   corpoValori, Ancora::Centro, false});
            if (!b.etichetta.empty())
                d.testi.push_back(
                    {centro, yEtichette, b.etichetta, piccolo, Ancora::Centro, false});
            x += unita;
        }
        d.testi.push_back({(inizio + x) / 2, yNomi, g.nome, corpo, Ancora::Centro, true});
        x += unita * pausa;
    }
    return d;
}

} // namespace orvanta::core
