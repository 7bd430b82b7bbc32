// The study aids over the whole poem, each from the text's bytes in memory to its result:
// the whole-work search and the concordance (the lines printed included), the frequency
// table and the rhyme index. The reference text when it is
// beside the project, else the built-in stand-in.
#include "core/sistema/risorse.h"
#include "core/studio/concordanza.h"
#include "core/studio/frequenze.h"
#include "core/studio/ricerca_opera.h"
#include "core/studio/rime.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <iterator>

namespace {

using namespace orvanta::core;

const std::string& Testo()
{
    static const std::string testo = [] {
        std::ifstream file(ORVANTA_REFERENCE_POEM, std::ios::binary);
        if (file)
            return std::string(std::istreambuf_iterator<char>(file), {});
        const auto dati = DatiRisorsa(RisorsaPoema);
        return std::string(reinterpret_cast<const char*>(dati.data()), dati.size());
    }();
    return testo;
}

void Cerca(benchmark::State& stato, const char* parola, OpzioniRicerca opzioni)
{
    int colpi = 0;
    for (auto _ : stato) {
        LettoreRighe file{std::string_view(Testo())};
        colpi = CercaOccorrenze(file, parola, opzioni,
                                [](const Occorrenza& o) { benchmark::DoNotOptimize(o); });
    }
    stato.counters["colpi"] = colpi;
}
BENCHMARK_CAPTURE(Cerca, amor, "amor", OpzioniRicerca{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cerca, amor_senza_accenti_parola, "amor", OpzioniRicerca{true, true})
    ->Unit(benchmark::kMillisecond);

void ConcordanzaDi(benchmark::State& stato, const char* parola, OpzioniRicerca opzioni)
{
    std::size_t byte = 0;
    std::string uscita; // kept from run to run, as the command's output buffer is
    for (auto _ : stato) {
        LettoreRighe file{std::string_view(Testo())};
        uscita.clear();
        const auto conti = Concordanza(file, parola, opzioni, [&](const Occorrenza& o) {
            RigaConcordanza(uscita, o);
            uscita += '\n';
        });
        benchmark::DoNotOptimize(conti);
        byte = uscita.size();
    }
    stato.counters["byte"] = static_cast<double>(byte);
}
BENCHMARK_CAPTURE(ConcordanzaDi, amor, "amor", OpzioniRicerca{})->Unit(benchmark::kMillisecond);
// A word of the commonest: thousands of lines to lay out.
BENCHMARK_CAPTURE(ConcordanzaDi, e_parola_intera, "e", OpzioniRicerca{false, true})
    ->Unit(benchmark::kMillisecond);

void TabellaFrequenze(benchmark::State& stato)
{
    std::size_t forme = 0;
    for (auto _ : stato) {
        LettoreRighe file{std::string_view(Testo())};
        const Frequenze frequenze(file);
        forme = frequenze.Forme().size();
    }
    stato.counters["forme"] = static_cast<double>(forme);
}
BENCHMARK(TabellaFrequenze)->Unit(benchmark::kMillisecond);

void IndiceDelleRime(benchmark::State& stato)
{
    std::size_t gruppi = 0;
    for (auto _ : stato) {
        LettoreRighe file{std::string_view(Testo())};
        gruppi = 0;
        IndiceRime(file, [&](const GruppoRima&) { ++gruppi; });
    }
    stato.counters["gruppi"] = static_cast<double>(gruppi);
}
BENCHMARK(IndiceDelleRime)->Unit(benchmark::kMillisecond);

} // namespace
