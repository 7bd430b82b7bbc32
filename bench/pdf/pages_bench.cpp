// Writing whole documents page by page: the time per page and the peak memory, which must
// not grow with the number of pages because every page goes to the file as it is drawn.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "creator_probe.h"

namespace orvanta::pdf {
namespace {

// Five lines of text as the text operations write them, and the footer played by name, as
// on a page of the whole-work print.
void DrawPage(clsPDFCreator& pdf, int page) {
    using Probe = clsPDFCreatorProbe;
    Probe::WriteFormatted(pdf, "BT /_FNT_1 #s Tf 1 0 0 -1 #s #s Tm (#p) Tj ET", {6, 524.409, 793.701, "pag. " + std::to_string(page)});
    pdf.PlayObject("Footers");
    for (int line = 0; line < 4; ++line)
        Probe::WriteFormatted(pdf, "BT /_FNT_2 #s Tf 1 0 0 -1 #s #s Tm (#p) Tj ET",
                              {10, 56.693, 85.039 + 12.5 * line, "Nel mezzo del cammin di nostra vita (città)"});
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux gives kilobytes
}

void BM_WritePages(benchmark::State& state) {
    const auto pages = static_cast<int>(state.range(0));
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("orvanta-bench-" + std::to_string(getpid()) + ".pdf");
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        clsPDFCreator pdf;
        pdf.SetScale(ScaleCentimetre);
        pdf.BeginDoc(path.string());
        for (int page = 1; page <= pages; ++page) {
            pdf.BeginPage(0, LabelDecimal, "", -1);
            DrawPage(pdf, page);
            pdf.EndPage();
        }
        pdf.BeginObject("Footers", 0);
        clsPDFCreatorProbe::WriteFormatted(pdf, "BT /_FNT_1 #s Tf 1 0 0 -1 #s #s Tm (#p) Tj ET",
                                           {6, 538.583, 793.701, "di " + std::to_string(pages)});
        pdf.EndObject();
        pdf.EndDoc();
        bytes = std::filesystem::file_size(path);
    }
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * pages);
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["us_per_page"] = benchmark::Counter(static_cast<double>(state.iterations() * pages),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                       benchmark::Counter::kIs1000) ;
    state.counters["peak_RSS_MB"] = PeakResidentMegabytes();
}

BENCHMARK(BM_WritePages)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta::pdf

BENCHMARK_MAIN();
