// The whole-work print of the reference text against libharu and cairo writing the same
// 103-page document, and the canto print. Each benchmark reports the size of its file.
#include "core/sistema/impostazioni.h"
#include "core/sistema/risorse.h"
#include "core/testo/cantiche.h"
#include "core/testo/testo_poema.h"
#include "opera_pari.h"
#include "print/stampe.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The reference text, the pictures written where the job reads them, and a folder for the
// files; made once for all the benchmarks.
struct Banco {
    // Made by mkdtemp in the constructor; the destructor removes it with every PDF written into
    // it, when the function-local static is destroyed at program exit.
    fs::path cartella;
    orvanta::core::TabellaRighe righe;
    ::orvanta::bench::Immagini immagini;
    std::string crediti;

    Banco()
    {
        // mkdtemp rewrites the trailing six X characters in place, so the template must end with
        // them and the buffer must be writable, which std::string::data() gives since C++17.
        std::string modello = (fs::temp_directory_path() / "orvanta-bench-XXXXXX").string();
        if (mkdtemp(modello.data()) == nullptr)
            throw std::runtime_error("cannot make a folder for the benchmark");
        cartella = modello;
        // Each GIF resource is written under the name the print job looks for in the folder that
        // Lavoro passes with a trailing slash.
        for (const auto& [nome, id] : {std::pair{"vorlano.gif", orvanta::core::RisorsaRitratto},
                                       {"curva.gif", orvanta::core::RisorsaCurva},
                                       {"fregio.gif", orvanta::core::RisorsaFregio}}) {
            const auto dati = orvanta::core::DatiRisorsa(id);
            std::ofstream(cartella / nome, std::ios::binary)
                .write(reinterpret_cast<const char*>(dati.data()),
                       static_cast<std::streamsize>(dati.size()));
        }
        // A text that cannot be read leaves an empty table instead of throwing, so every benchmark
        // is skipped by SenzaTesto rather than failing while the static is built.
        righe = orvanta::core::TabellaOpera(ORVANTA_REFERENCE_POEM)
                    .value_or(orvanta::core::TabellaRighe{});
        immagini = ::orvanta::bench::DecodificaImmagini();
        const std::time_t adesso = std::time(nullptr);
        std::tm t{};
        localtime_r(&adesso, &t);
        // tm_year counts years from 1900, so adding 1900 gives the full year appended to the
        // credit line.
        crediti = orvanta::core::Impostazioni{}.rigaCrediti + std::to_string(t.tm_year + 1900);
    }
    ~Banco() { fs::remove_all(cartella); }

    // Output path inside the folder, the folder itself ending in a slash, default settings, and
    // the last member value-initialised.
    orvanta::print::Stampe::Lavoro Lavoro(const char* nome) const
    {
        return {
            (cartella / nome).string(), cartella.string() + "/", orvanta::core::Impostazioni{}, {}};
    }
};

// Built on the first call, which SenzaTesto makes before any timing loop, so creating the folder,
// reading the text and decoding the pictures never enters a measured iteration.
const Banco& Dati()
{
    static const Banco banco;
    return banco;
}

// Returns true when the caller must leave at once, having marked the benchmark as skipped with an
// error.
bool SenzaTesto(benchmark::State& state)
{
    if (!Dati().righe.empty())
        return false;
    state.SkipWithError("the reference text ../shared/data/reference/orvanta.plq is absent");
    return true;
}

void Dimensione(benchmark::State& state, const std::string& file)
{
    // Read after the loop, so it reports the file left by the last iteration; every iteration
    // rewrites the same path.
    state.counters["byte"] = static_cast<double>(fs::file_size(file));
}

void BM_StampaOpera(benchmark::State& state)
{
    if (SenzaTesto(state))
        return;
    const orvanta::print::Stampe::Lavoro lavoro = Dati().Lavoro("orvanta.pdf");
    for (auto _ : state)
        orvanta::print::Stampe::StampaOpera(lavoro, Dati().righe);
    Dimensione(state, lavoro.file);
}
BENCHMARK(BM_StampaOpera)->Unit(benchmark::kMillisecond);

void BM_OperaLibharu(benchmark::State& state)
{
    if (SenzaTesto(state))
        return;
    // Each library writes to its own file so the sizes reported by the three whole-work benchmarks
    // do not overwrite one another.
    const std::string file = (Dati().cartella / "libharu.pdf").string();
    for (auto _ : state)
        ::orvanta::bench::OperaLibharu(file, Dati().righe, Dati().immagini, Dati().crediti);
    Dimensione(state, file);
}
BENCHMARK(BM_OperaLibharu)->Unit(benchmark::kMillisecond);

void BM_OperaCairo(benchmark::State& state)
{
    if (SenzaTesto(state))
        return;
    const std::string file = (Dati().cartella / "cairo.pdf").string();
    for (auto _ : state)
        ::orvanta::bench::OperaCairo(file, Dati().righe, Dati().immagini, Dati().crediti);
    Dimensione(state, file);
}
BENCHMARK(BM_OperaCairo)->Unit(benchmark::kMillisecond);

// The longest canto of the reference text.
void BM_StampaCanto(benchmark::State& state)
{
    if (SenzaTesto(state))
        return;
    // Keeps the canto with the most verses; the strict comparison keeps the first of equal length,
    // and a canto that cannot be read is passed over, leaving lungo empty if none can.
    std::vector<std::string> lungo;
    for (int g = 1; g <= orvanta::core::NumeroCanti; ++g)
        if (auto versi = orvanta::core::LeggiCanto(ORVANTA_REFERENCE_POEM, g);
            versi && versi->size() > lungo.size())
            lungo = std::move(*versi);
    const orvanta::print::Stampe::Lavoro lavoro = Dati().Lavoro("canto.pdf");
    // The longest verses are printed under the fixed label of the first canto of Inferno,
    // whichever canto they came from.
    for (auto _ : state)
        orvanta::print::Stampe::StampaCanto(lavoro, "Inferno", 1, lungo);
    Dimensione(state, lavoro.file);
}
BENCHMARK(BM_StampaCanto)->Unit(benchmark::kMillisecond);

} // namespace
