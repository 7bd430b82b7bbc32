// Reading the poem text file from the temporary folder, as the views do it.
#include "core/sistema/cartella_temp.h"
#include "core/sistema/risorse.h"
#include "core/testo/testo_poema.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

// The real text when it is beside the project, else the built-in stand-in.
std::string TestoInCartellaTemp()
{
    const std::filesystem::path riferimento(ORVANTA_REFERENCE_POEM);
    // The file name is appended straight to CartellaTemp's string, with no separator added here.
    const std::string destinazione = orvanta::core::CartellaTemp() + "orvanta.plq";
    // A reference file that exists is copied over any earlier copy; otherwise the embedded
    // resource is extracted under the same name, and the path returned is the same either way.
    if (std::filesystem::exists(riferimento))
        std::filesystem::copy_file(riferimento, destinazione,
                                   std::filesystem::copy_options::overwrite_existing);
    else
        orvanta::core::EstraiRisorsa("orvanta.plq", orvanta::core::RisorsaPoema);
    return destinazione;
}

void LeggiCanto100(benchmark::State& stato)
{
    // The file is put in place once, before the timed loop, so only LeggiCanto's reading is
    // measured.
    const std::string percorso = TestoInCartellaTemp();
    for (auto _ : stato) {
        auto canto = orvanta::core::LeggiCanto(percorso, 100);
        benchmark::DoNotOptimize(canto);
    }
}
BENCHMARK(LeggiCanto100)->Unit(benchmark::kMicrosecond);

void LeggiCanto1(benchmark::State& stato)
{
    // Same as LeggiCanto100 but for canto 1, so the two times compare reading the first canto with
    // reading the hundredth.
    const std::string percorso = TestoInCartellaTemp();
    for (auto _ : stato) {
        auto canto = orvanta::core::LeggiCanto(percorso, 1);
        benchmark::DoNotOptimize(canto);
    }
}
BENCHMARK(LeggiCanto1)->Unit(benchmark::kMicrosecond);

void CostruisciListaOpera(benchmark::State& stato)
{
    const std::string percorso = TestoInCartellaTemp();
    for (auto _ : stato) {
        auto lista = orvanta::core::ListaOpera(percorso);
        benchmark::DoNotOptimize(lista);
    }
}
// Built over the whole work, so it is timed in milliseconds where single canti are timed in
// microseconds.
BENCHMARK(CostruisciListaOpera)->Unit(benchmark::kMillisecond);

void CostruisciTabellaOpera(benchmark::State& stato)
{
    const std::string percorso = TestoInCartellaTemp();
    for (auto _ : stato) {
        auto tabella = orvanta::core::TabellaOpera(percorso);
        benchmark::DoNotOptimize(tabella);
    }
}
BENCHMARK(CostruisciTabellaOpera)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
