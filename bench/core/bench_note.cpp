// The notes store on the disk: adding one note (a synced commit), what loading a canto
// with 100 notes and bookmarks adds to the reader (its notes and bookmarks read), and
// listing 10,000 notes. Each store is a fresh file in a folder of its own under /var/tmp.
#include "core/note/archivio_note.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace orvanta::core;

struct Cartella {
    std::filesystem::path percorso;
    Cartella()
    {
        std::string modello = "/var/tmp/orvanta-bench-note-XXXXXX";
        percorso = ::mkdtemp(modello.data());
    }
    ~Cartella() { std::filesystem::remove_all(percorso); }
};

void AggiungiNota(benchmark::State& stato)
{
    Cartella c;
    auto a = ApriNote((c.percorso / "note.sqlite").string()).archivio;
    int i = 0;
    for (auto _ : stato) {
        a->ScriviNota({i % 3, 1 + i / 3 % 33, 1 + i / 99 % 100}, std::string(45, 'v'),
                      std::string(80, 'n'));
        ++i;
    }
}
BENCHMARK(AggiungiNota)->Unit(benchmark::kMillisecond);

// The reader's extra work for one canto: its notes and its bookmarks, 100 of each or none.
void NoteDelCanto(benchmark::State& stato)
{
    Cartella c;
    auto a = ApriNote((c.percorso / "note.sqlite").string()).archivio;
    for (int v = 1; v <= stato.range(0); ++v) {
        a->ScriviNota({0, 5, v}, std::string(45, 'v'), std::string(80, 'n'));
        a->AggiungiSegnalibro({0, 5, v}, std::string(45, 'v'));
    }
    for (auto _ : stato) {
        benchmark::DoNotOptimize(a->Elenco(Genere::Nota, 0, 5));
        benchmark::DoNotOptimize(a->Elenco(Genere::Segnalibro, 0, 5));
    }
}
BENCHMARK(NoteDelCanto)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

void ElencaDiecimila(benchmark::State& stato)
{
    Cartella c;
    auto a = ApriNote((c.percorso / "note.sqlite").string()).archivio;
    // Written in one go through SQLite's own shell would be faster; the store's own calls
    // keep the rows as the program writes them.
    for (int i = 0; i < 10000; ++i)
        a->ScriviNota({i % 3, 1 + i / 3 % 33, 1 + i / 99}, std::string(45, 'v'),
                      std::string(80, 'n'));
    for (auto _ : stato)
        benchmark::DoNotOptimize(a->Elenco(Genere::Nota));
}
BENCHMARK(ElencaDiecimila)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
