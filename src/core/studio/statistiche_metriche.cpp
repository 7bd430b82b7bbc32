// The metre counted per book, and its charts.
#include "core/studio/statistiche_metriche.h"

#include "core/testo/cantiche.h"
#include "core/testo/cifre_opera.h"
#include "core/testo/righe_opera.h"

#include <algorithm>
#include <functional>

namespace orvanta::core {

namespace {

// One group of a chart: a bar a book, its value `valore(book's counts)`.
template <typename Valore>
GruppoGrafico Gruppo(const StatisticheMetriche& s, std::string nome, Valore valore)
{
    // One bar per book, in the order of s, labelled as in "Inferno, irregolari: " followed by
    // ConMigliaia(n); the bar also carries the book's index l, which matches the series PerLibro
    // adds in the same Cantiche order.
    GruppoGrafico g{std::move(nome), {}};
    for (std::size_t l = 0; l < s.size(); ++l) {
        const int n = valore(s[l]);
        g.barre.push_back({{},
                           std::string(Cantiche[l].nome) + ", " + g.nome + ": " + ConMigliaia(n),
                           n,
                           static_cast<int>(l)});
    }
    return g;
}

Grafico PerLibro(std::string titolo)
{
    Grafico g;
    g.titolo = std::move(titolo);
    // One series per book, named in Cantiche order, so that a bar's index l names its series.
    for (const Cantica& c : Cantiche)
        g.serie.emplace_back(c.nome);
    return g;
}

} // namespace

StatisticheMetriche ContaMetrica(LettoreRighe& file)
{
    StatisticheMetriche libri;
    ScorriCanti canti(file);
    // A single Scansione is reused for every verse; Scandisci fills it again each time.
    Scansione s;
    while (canti.Prossimo()) {
        // The book is taken from the canto's global index through RiferimentoCanto.
        ContiMetrici& c = libri[static_cast<std::size_t>(RiferimentoCanto(canti.Canto()).libro)];
        for (const std::string& verso : canti.Versi()) {
            Scandisci(verso, s);
            ++c.versi;
            // Type, ending and stress pattern are counted only for a regular reading; figures are
            // counted below for every verse, regular or not.
            if (s.regolare) {
                ++c.tipi[static_cast<std::size_t>(s.tipo)];
                ++c.uscite[static_cast<std::size_t>(s.uscita)];
                ++c.schemi[SchemaAccenti(s)];
            } else {
                ++c.irregolari;
            }
            for (const FiguraMetrica& f : s.figure)
                ++c.figure[static_cast<std::size_t>(f.figura)];
        }
    }
    return libri;
}

std::vector<std::pair<std::string, int>> SchemiOrdinati(const ContiMetrici& conti)
{
    std::vector<std::pair<std::string, int>> schemi(conti.schemi.begin(), conti.schemi.end());
    // Sorts by count, highest first; stable_sort keeps the map's order for ties. Example:
    // {"2-6-10": 5, "4-7-10": 9, "4-8-10": 5} gives 4-7-10, 2-6-10, 4-8-10.
    std::ranges::stable_sort(schemi, std::greater{}, &std::pair<std::string, int>::second);
    return schemi;
}

std::vector<Grafico> GraficiMetrica(const StatisticheMetriche& s)
{
    std::vector<Grafico> grafici;

    Grafico tipi = PerLibro("Tipi di endecasillabo");
    for (const TipoVerso t : TipiElencati)
        tipi.gruppi.push_back(Gruppo(s, std::string(NomeTipo(t)), [t](const ContiMetrici& c) {
            return c.tipi[static_cast<std::size_t>(t)];
        }));
    // The irregular verses form one more group after the types, so every verse of a book appears
    // in one bar of this chart.
    tipi.gruppi.push_back(
        Gruppo(s, "irregolari", [](const ContiMetrici& c) { return c.irregolari; }));
    grafici.push_back(std::move(tipi));

    Grafico uscite = PerLibro("Uscite del verso");
    for (const Uscita u : UsciteElencate)
        uscite.gruppi.push_back(Gruppo(s, std::string(NomeUscita(u)), [u](const ContiMetrici& c) {
            return c.uscite[static_cast<std::size_t>(u)];
        }));
    grafici.push_back(std::move(uscite));

    Grafico figure = PerLibro("Figure metriche");
    for (const Figura f : FigureElencate)
        figure.gruppi.push_back(Gruppo(s, std::string(NomeFigura(f)), [f](const ContiMetrici& c) {
            return c.figure[static_cast<std::size_t>(f)];
        }));
    grafici.push_back(std::move(figure));

    // The patterns most frequent in the three books together.
    ContiMetrici tutti;
    // The patterns are summed over the three books, so the ones shown are the most frequent in the
    // whole poem rather than in any one book.
    for (const ContiMetrici& c : s)
        for (const auto& [schema, n] : c.schemi)
            tutti.schemi[schema] += n;
    std::vector<std::pair<std::string, int>> primi = SchemiOrdinati(tutti);
    // This must be decided before the resize cuts the list. With 9 patterns, altri is true and 6
    // are kept.
    const bool altri = primi.size() > SchemiNelGrafico;
    primi.resize(std::min(primi.size(), SchemiNelGrafico));
    Grafico schemi = PerLibro("Schemi di accenti");
    for (const auto& [schema, n] : primi)
        schemi.gruppi.push_back(Gruppo(s, schema, [&schema](const ContiMetrici& c) {
            // A book that never has the pattern gets a bar of 0.
            const auto trovato = c.schemi.find(schema);
            return trovato == c.schemi.end() ? 0 : trovato->second;
        }));
    if (altri)
        schemi.gruppi.push_back(Gruppo(s, "altri", [&primi](const ContiMetrici& c) {
            int n = 0;
            // For each book, sums every pattern that is not among the ones shown, so a book's bars
            // in this chart add up to its regular verses.
            for (const auto& [schema, quanti] : c.schemi)
                if (std::ranges::find(primi, schema, &std::pair<std::string, int>::first) ==
                    primi.end())
                    n += quanti;
            return n;
        }));
    grafici.push_back(std::move(schemi));
    // The charts are always in the order types, endings, figures, patterns.
    return grafici;
}

} // namespace orvanta::core
