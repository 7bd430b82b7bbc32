// The charts of the study aids: the scale's steps, a layout of known counts (bars in
// proportion, in their groups, numbered, labelled), and the two charts the program makes,
// from counts given here: the metre per book and a word's occurrences per canto.
#include "core/studio/concordanza.h"
#include "core/studio/grafico.h"
#include "core/studio/statistiche_metriche.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace orvanta::core;

TEST(Grafico, ScalaDiPassiTondi)
{
    struct Caso {
        int massimo, cima, passo;
    };
    // clang-format off
    for (const Caso& c : {Caso{0, 1, 1},     Caso{1, 1, 1},       Caso{5, 5, 1},
                          Caso{6, 6, 2},     Caso{7, 8, 2},       Caso{11, 15, 5},
                          Caso{99, 100, 20}, Caso{250, 250, 50},  Caso{251, 300, 100},
                          Caso{4721, 5000, 1000}}) {
        // clang-format on
        const Scala s = ScalaPer(c.massimo);
        EXPECT_EQ(s.cima, c.cima) << c.massimo;
        EXPECT_EQ(s.passo, c.passo) << c.massimo;
    }
}

std::vector<std::string> Testi(const DisegnoGrafico& d)
{
    std::vector<std::string> testi;
    for (const TestoDisegnato& t : d.testi)
        testi.push_back(t.testo);
    return testi;
}

bool Ha(const DisegnoGrafico& d, const std::string& testo)
{
    const std::vector<std::string> testi = Testi(d);
    return std::ranges::find(testi, testo) != testi.end();
}

Grafico DueGruppi(bool valoriSulleBarre)
{
    Grafico g;
    g.titolo = "Prova";
    g.serie = {"uno", "due"};
    g.valoriSulleBarre = valoriSulleBarre;
    g.gruppi = {{"primo", {{"a", "primo a", 40, 0}, {"b", "primo b", 1200, 1}}},
                {"secondo", {{"", "secondo c", 0, 0}, {"d", "secondo d", 600, 1}}}};
    return g;
}

// Every bar stands on the base line in the box, in proportion to its value, in the order
// given, a group's gap wider than the gap between bars; the values, the labels, the groups'
// names, the title and the series are written.
TEST(Grafico, DisposizioneDiConteggiNoti)
{
    const Grafico g = DueGruppi(true);
    const DisegnoGrafico d = DisponiGrafico(g, 600, 300, 12);
    ASSERT_EQ(d.barre.size(), 4u);
    const std::vector<int> valori{40, 1200, 0, 600};
    const double piena = d.barre[1].altezza;
    EXPECT_GT(piena, 150);
    for (std::size_t i = 0; i < d.barre.size(); ++i) {
        const BarraDisegnata& b = d.barre[i];
        EXPECT_EQ(b.barra->valore, valori[i]);
        EXPECT_NEAR(b.y + b.altezza, d.base.y1, 1e-9) << i;
        EXPECT_NEAR(b.altezza, piena * valori[i] / 1200.0, 1e-9) << i;
        EXPECT_GE(b.x, 0);
        EXPECT_LE(b.x + b.larghezza, 600);
        EXPECT_GE(b.y, 0);
        if (i > 0) {
            EXPECT_GT(b.x, d.barre[i - 1].x + d.barre[i - 1].larghezza) << i;
        }
    }
    const double traBarre = d.barre[1].x - d.barre[0].x;
    EXPECT_GT(d.barre[2].x - d.barre[1].x, traBarre * 1.5);
    EXPECT_EQ(d.barre[0].serie, 0);
    EXPECT_EQ(d.barre[1].serie, 1);
    for (const char* atteso :
         {"Prova", "uno", "due", "40", "1.200", "0", "600", "a", "b", "d", "primo", "secondo"})
        EXPECT_TRUE(Ha(d, atteso)) << atteso;
    EXPECT_EQ(d.quadrati.size(), 2u);
    EXPECT_TRUE(d.linee.empty());
    // Each text inside the box.
    for (const TestoDisegnato& t : d.testi) {
        EXPECT_GT(t.y - t.corpo, 0) << t.testo;
        EXPECT_LT(t.y, 300) << t.testo;
    }
}

// With a scale instead of the values: its steps are written at the left and ruled across,
// the bars measured on its top.
TEST(Grafico, ScalaAlPostoDeiValori)
{
    const DisegnoGrafico d = DisponiGrafico(DueGruppi(false), 600, 300, 12);
    EXPECT_FALSE(Ha(d, "1.200"));
    for (const char* tacca : {"0", "500", "1.000", "1.500"})
        EXPECT_TRUE(Ha(d, tacca)) << tacca;
    ASSERT_EQ(d.linee.size(), 3u);
    const double piena = d.base.y1 - d.linee.back().y1;
    EXPECT_NEAR(d.barre[1].altezza, piena * 1200 / 1500.0, 1e-9);
    EXPECT_GT(d.barre[0].x, d.base.x1);
}

// A box too small or a chart without bars lays out without a bar upside down.
TEST(Grafico, ScatolaPiccolaOVuota)
{
    for (const auto& [larghezza, altezza] : {std::pair{600.0, 300.0}, std::pair{40.0, 20.0}}) {
        const DisegnoGrafico d = DisponiGrafico(DueGruppi(true), larghezza, altezza, 12);
        for (const BarraDisegnata& b : d.barre) {
            EXPECT_GE(b.altezza, 0);
            EXPECT_GE(b.larghezza, 0);
        }
    }
    Grafico vuoto;
    vuoto.titolo = "Niente";
    const DisegnoGrafico d = DisponiGrafico(vuoto, 300, 200, 12);
    EXPECT_TRUE(d.barre.empty());
    EXPECT_TRUE(Ha(d, "Niente"));
}

// The metre's charts from counts set here: each category a group with a bar a book, the
// irregular verses among the types, the patterns most frequent in the three books together
// one by one and the rest as "altri".
TEST(Grafico, GraficiDellaMetricaDaConteggiNoti)
{
    StatisticheMetriche s;
    for (std::size_t l = 0; l < 3; ++l) {
        ContiMetrici& c = s[l];
        const int k = static_cast<int>(l) + 1;
        c.versi = 1000 * k;
        c.irregolari = k;
        c.tipi = {600 * k, 390 * k, 0};
        c.uscite = {980 * k, 5 * k, 15 * k};
        c.figure = {2000 * k, 30 * k, 40 * k, 50 * k};
        // "2-4-8-10" is rare in the first two books and frequent in the third: together it
        // ranks fourth, among the six shown, and "4-7-10" and "6-10" go to "altri".
        c.schemi = {{"4-8-10", 300}, {"2-6-10", 250},   {"3-6-10", 200},
                    {"4-6-10", 150}, {"1-4-8-10", 100}, {"2-4-8-10", l == 2 ? 500 : 1},
                    {"4-7-10", 90},  {"6-10", 7}};
    }
    const std::vector<Grafico> grafici = GraficiMetrica(s);
    ASSERT_EQ(grafici.size(), 4u);
    struct Atteso {
        std::size_t grafico;
        const char* gruppo;
        std::array<int, 3> valori;
    };
    // clang-format off
    for (const Atteso& a : {
             Atteso{0, "a maiore",   {600, 1200, 1800}},
             Atteso{0, "a minore",   {390, 780, 1170}},
             Atteso{0, "irregolari", {1, 2, 3}},
             Atteso{1, "piana",      {980, 1960, 2940}},
             Atteso{1, "tronca",     {5, 10, 15}},
             Atteso{1, "sdrucciola", {15, 30, 45}},
             Atteso{2, "sinalefe",   {2000, 4000, 6000}},
             Atteso{2, "dialefe",    {30, 60, 90}},
             Atteso{2, "dieresi",    {40, 80, 120}},
             Atteso{2, "sineresi",   {50, 100, 150}},
             Atteso{3, "4-8-10",     {300, 300, 300}},
             Atteso{3, "2-4-8-10",   {1, 1, 500}},
             Atteso{3, "altri",      {90 + 7, 90 + 7, 90 + 7}},
         }) {
        // clang-format on
        const Grafico& g = grafici[a.grafico];
        const auto gruppo =
            std::ranges::find(g.gruppi, std::string(a.gruppo), &GruppoGrafico::nome);
        ASSERT_NE(gruppo, g.gruppi.end()) << a.gruppo;
        ASSERT_EQ(gruppo->barre.size(), 3u);
        for (std::size_t l = 0; l < 3; ++l) {
            EXPECT_EQ(gruppo->barre[l].valore, a.valori[l]) << a.gruppo << " " << l;
            EXPECT_EQ(gruppo->barre[l].serie, static_cast<int>(l));
        }
    }
    EXPECT_EQ(grafici[0].gruppi.size(), 3u);
    EXPECT_EQ(grafici[2].gruppi.size(), 4u);
    EXPECT_EQ(grafici[3].gruppi.size(), SchemiNelGrafico + 1);
    EXPECT_EQ(grafici[3].gruppi[3].nome, "2-4-8-10");
    EXPECT_EQ(grafici[1].serie, (std::vector<std::string>{"Inferno", "Purgatorio", "Paradiso"}));
    EXPECT_EQ(grafici[2].gruppi[0].barre[2].descrizione, "Paradiso, sinalefe: 6.000");
}

// A word's chart: a bar a canto in three groups of 34, 33 and 33, each group named with its
// count, the first and every fifth canto numbered, each bar described in full.
TEST(Grafico, DistribuzioneNeiCanti)
{
    std::array<int, NumeroCanti> perCanto{};
    perCanto[0] = 3;  // Inferno 1
    perCanto[33] = 2; // Inferno 34
    perCanto[34] = 5; // Purgatorio 1
    perCanto[99] = 1; // Paradiso 33
    const Grafico g = GraficoDistribuzione("amor", perCanto);
    EXPECT_EQ(g.titolo, "\xC2\xAB"
                        "amor\xC2\xBB nei canti: 11 occorrenze");
    EXPECT_FALSE(g.valoriSulleBarre);
    ASSERT_EQ(g.gruppi.size(), 3u);
    EXPECT_EQ(g.gruppi[0].nome, "Inferno: 5");
    EXPECT_EQ(g.gruppi[1].nome, "Purgatorio: 5");
    EXPECT_EQ(g.gruppi[2].nome, "Paradiso: 1");
    EXPECT_EQ(g.gruppi[0].barre.size(), 34u);
    EXPECT_EQ(g.gruppi[1].barre.size(), 33u);
    EXPECT_EQ(g.gruppi[2].barre.size(), 33u);
    EXPECT_EQ(g.gruppi[0].barre[33].valore, 2);
    EXPECT_EQ(g.gruppi[0].barre[33].descrizione, "Inferno, canto 34: 2");
    EXPECT_EQ(g.gruppi[1].barre[0].valore, 5);
    EXPECT_EQ(g.gruppi[2].barre[32].serie, 2);
    std::vector<std::string> numerati;
    for (const BarraGrafico& b : g.gruppi[0].barre)
        if (!b.etichetta.empty())
            numerati.push_back(b.etichetta);
    EXPECT_EQ(numerati, (std::vector<std::string>{"1", "5", "10", "15", "20", "25", "30"}));
    perCanto.fill(0);
    perCanto[50] = 1;
    EXPECT_EQ(GraficoDistribuzione("x", perCanto).titolo, "\xC2\xAB"
                                                          "x\xC2\xBB nei canti: 1 occorrenza");
}

} // namespace
