// Importing the whole poem from each layout an edition may have: the conversion of the
// edition's bytes into the program's format (CPU time is the figure to watch), and one
// whole import from a file with its installation. Then hostile editions, each refused or
// read without following what it declares: how soon.
#include "core/importa/importa.h"
#include "support/edizioni/edizioni_di_prova.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using namespace orvanta::test;

std::string Leggi(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The real text when it is beside the project, else the built-in stand-in.
const std::string& Formato()
{
    static const std::string formato =
        Leggi(fs::exists(ORVANTA_REFERENCE_POEM)
                  ? fs::path(ORVANTA_REFERENCE_POEM)
                  : fs::path(ORVANTA_SOURCE_DIR) / "resources" / "orvanta.plq");
    return formato;
}

const fs::path& Cartella()
{
    static const fs::path cartella = [] {
        const fs::path c =
            fs::temp_directory_path() / ("orvanta-bench-importa-" + std::to_string(::getpid()));
        fs::create_directories(c);
        return c;
    }();
    return cartella;
}

Impaginazione Semplice()
{
    Impaginazione i;
    i.intestazione = IntestazioneSemplice;
    return i;
}

void Converti(benchmark::State& stato, const std::string& edizione)
{
    if (edizione.empty()) {
        stato.SkipWithError("the edition could not be made");
        return;
    }
    for (auto _ : stato) {
        auto testo = orvanta::core::ConvertiTesto(edizione);
        benchmark::DoNotOptimize(testo);
    }
    stato.SetBytesProcessed(static_cast<std::int64_t>(stato.iterations() * edizione.size()));
}

void FormatoDelProgramma(benchmark::State& s)
{
    Converti(s, Formato());
}
void TestoConIntestazioni(benchmark::State& s)
{
    Converti(s, Edizione(LeggiOpera(Formato()), Semplice()));
}
void TestoMisto(benchmark::State& s)
{
    Converti(s, Edizione(LeggiOpera(Formato()), ImpaginazioneMista()));
}
void PaginaWebAParagrafi(benchmark::State& s)
{
    Converti(s, PaginaHtml(LeggiOpera(Formato()), FormaHtml::Paragrafi));
}
void PaginaWebATabelle(benchmark::State& s)
{
    Converti(s, PaginaHtml(LeggiOpera(Formato()), FormaHtml::Tabella));
}
void EbookEpub(benchmark::State& s)
{
    Converti(s, Epub(LeggiOpera(Formato()), Cartella()));
}

// A hostile edition, which must be refused.
void Rifiutata(benchmark::State& stato, const std::string& edizione)
{
    if (edizione.empty()) {
        stato.SkipWithError("the edition could not be made");
        return;
    }
    for (auto _ : stato) {
        try {
            orvanta::core::ConvertiTesto(edizione);
            stato.SkipWithError("the hostile edition was accepted");
            return;
        } catch (const orvanta::core::ErroreImportazione&) {
        }
    }
    stato.SetBytesProcessed(static_cast<std::int64_t>(stato.iterations() * edizione.size()));
}

// Short lines and blank ones in turn, up to the size limit of an edition.
std::string Alterne(const std::string& riga, const std::string& vuote)
{
    std::string s;
    while (s.size() + riga.size() + vuote.size() <= orvanta::core::DimensioneMassimaEdizione)
        s += riga + vuote;
    return s;
}

void SoloACapo(benchmark::State& s)
{
    Rifiutata(s, std::string(orvanta::core::DimensioneMassimaEdizione, '\n'));
}
void RigheBreviEVuoteAlterne(benchmark::State& s)
{
    Rifiutata(s, Alterne("a", "\n\n"));
}
void EbookDi30MbDiBr(benchmark::State& s)
{
    Rifiutata(s, EpubOstile("br", Cartella()));
}
void EbookConUnDocumentoUnMilioneDiVolte(benchmark::State& s)
{
    Rifiutata(s, EpubOstile("spine", Cartella()));
}
void EbookConEntitaAnnidate(benchmark::State& s)
{
    Rifiutata(s, Epub(LeggiOpera(Formato()), Cartella(), "risate"));
}
// Read as the same book without the entity.
void EbookConEntitaNelPacchetto(benchmark::State& s)
{
    Converti(s, Epub(LeggiOpera(Formato()), Cartella(), "pacchetto"));
}

// Reading the file, converting and installing it, as `orvanta-cli importa` does.
void ImportaDaFile(benchmark::State& stato)
{
    const fs::path sorgente = Cartella() / "misto.txt";
    std::ofstream(sorgente, std::ios::binary)
        << Edizione(LeggiOpera(Formato()), ImpaginazioneMista());
    ::setenv("XDG_DATA_HOME", (Cartella() / "dati").c_str(), 1);
    for (auto _ : stato) {
        auto importazione = orvanta::core::ImportaTesto(sorgente.string());
        benchmark::DoNotOptimize(importazione);
    }
}

BENCHMARK(FormatoDelProgramma)->Unit(benchmark::kMillisecond);
BENCHMARK(TestoConIntestazioni)->Unit(benchmark::kMillisecond);
BENCHMARK(TestoMisto)->Unit(benchmark::kMillisecond);
BENCHMARK(PaginaWebAParagrafi)->Unit(benchmark::kMillisecond);
BENCHMARK(PaginaWebATabelle)->Unit(benchmark::kMillisecond);
BENCHMARK(EbookEpub)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportaDaFile)->Unit(benchmark::kMillisecond);
BENCHMARK(SoloACapo)->Unit(benchmark::kMillisecond);
BENCHMARK(RigheBreviEVuoteAlterne)->Unit(benchmark::kMillisecond);
BENCHMARK(EbookDi30MbDiBr)->Unit(benchmark::kMillisecond);
BENCHMARK(EbookConUnDocumentoUnMilioneDiVolte)->Unit(benchmark::kMillisecond);
BENCHMARK(EbookConEntitaAnnidate)->Unit(benchmark::kMillisecond);
BENCHMARK(EbookConEntitaNelPacchetto)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(Cartella());
}
