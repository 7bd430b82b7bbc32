// The scansion of the whole poem in process: every verse scanned, and every verse scanned
// and written marked as the companion's --sillabe writes it. The reference text when it is
// beside the project, else the built-in stand-in.
#include "core/metrica/metrica.h"
#include "core/sistema/risorse.h"
#include "core/testo/lettore_righe.h"
#include "core/testo/righe_opera.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace orvanta::core;

// Builds the flat list of verses once per process, on first call: the reference file if it opens,
// else the embedded poem resource, split canto by canto with every canto's verses appended in
// order, so no benchmark times the reading or the splitting.
const std::vector<std::string>& Versi()
{
    static const std::vector<std::string> versi = [] {
        std::ifstream file(ORVANTA_REFERENCE_POEM, std::ios::binary);
        std::string testo;
        if (file) {
            testo.assign(std::istreambuf_iterator<char>(file), {});
        } else {
            const auto dati = DatiRisorsa(RisorsaPoema);
            testo.assign(reinterpret_cast<const char*>(dati.data()), dati.size());
        }
        LettoreRighe lettore{std::string_view(testo)};
        ScorriCanti canti(lettore);
        std::vector<std::string> v;
        while (canti.Prossimo())
            v.insert(v.end(), canti.Versi().begin(), canti.Versi().end());
        return v;
    }();
    return versi;
}

void ScansioneOpera(benchmark::State& stato)
{
    Scansione s;
    int regolari = 0;
    for (auto _ : stato) {
        // Reset on each pass so that the counters below describe one pass over the poem, not a sum
        // over all iterations.
        regolari = 0;
        for (const std::string& verso : Versi()) {
            Scandisci(verso, s);
            regolari += s.regolare ? 1 : 0;
        }
        benchmark::DoNotOptimize(regolari);
    }
    stato.counters["versi"] = static_cast<double>(Versi().size());
    // Irregular verses are the total less the regular ones counted in the last pass.
    stato.counters["irregolari"] = static_cast<double>(Versi().size()) - regolari;
}
BENCHMARK(ScansioneOpera)->Unit(benchmark::kMillisecond);

void SillabeOpera(benchmark::State& stato)
{
    Scansione s;
    std::string uscita;
    for (auto _ : stato) {
        uscita.clear();
        for (const std::string& verso : Versi()) {
            // Scandisci must fill s before VersoSillabato reads it; the output buffer is cleared
            // but keeps its capacity from pass to pass.
            Scandisci(verso, s);
            uscita += VersoSillabato(verso, s);
            uscita += '\n';
        }
        benchmark::DoNotOptimize(uscita.data());
    }
}
BENCHMARK(SillabeOpera)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
