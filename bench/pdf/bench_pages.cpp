// Writing whole documents page by page: the time per page and the peak memory, which must
// not grow with the number of pages because every page goes to the file as it is drawn.
#include "pdf/clsPDFCreator.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace orvanta::pdf {
namespace {

// Five lines of text and the footer played by name, as on a page of the whole-work print.
void DrawPage(clsPDFCreator& pdf, int page)
{
    pdf.SetFont("Times New Roman", 6, FontStyle::Regular);
    pdf.DrawText(18.5f, 28, "pag. " + std::to_string(page), Alignment::Right, 0);
    pdf.PlayObject("Footers");
    pdf.SetFont("Verdana", 10, FontStyle::Regular);
    for (int line = 0; line < 4; ++line)
        pdf.DrawText(2, 3 + 0.5f * static_cast<float>(line),
                     "Nel mezzo del cammin di nostra vita (città)", Alignment::Left, 0);
}

double PeakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // Linux gives kilobytes
}

void BM_WritePages(benchmark::State& state)
{
    const auto pages = static_cast<int>(state.range(0));
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("orvanta-bench-" + std::to_string(getpid()) + ".pdf");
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
        pdf.SetFont("Times New Roman", 6, FontStyle::Regular);
        pdf.DrawText(19, 28, "di " + std::to_string(pages), Alignment::Right, 0);
        pdf.EndObject();
        pdf.EndDoc();
        bytes = std::filesystem::file_size(path);
    }
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * pages);
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["us_per_page"] =
        benchmark::Counter(static_cast<double>(state.iterations() * pages),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_RSS_MB"] = PeakResidentMegabytes();
}

BENCHMARK(BM_WritePages)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvanta::pdf
