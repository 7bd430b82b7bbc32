// Text at the size of the whole poem: 14,233 verse lines drawn one by one, and the layout of
// a long paragraph as the biography print lays out its sections.
#include "pdf/clsPDFCreator.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace orvanta::pdf {
namespace {

constexpr int VerseCount = 14233;
constexpr int VersesPerPage = 60;

std::filesystem::path ScratchFile(const char* name)
{
    return std::filesystem::temp_directory_path() /
           (std::string(name) + std::to_string(getpid()) + ".pdf");
}

// The whole poem's verses, 60 to a page, in centimetres on A4 as the prints draw them.
void BM_DrawVerses(benchmark::State& state)
{
    const std::filesystem::path path = ScratchFile("orvanta-verses-");
    const std::string verse = "Nel mezzo del cammin di nostra vita, città e virtù";
    for (auto _ : state) {
        clsPDFCreator pdf;
        pdf.SetScale(ScaleCentimetre);
        pdf.BeginDoc(path.string());
        pdf.SetFont("Times New Roman", 10, FontStyle::Regular);
        for (int line = 0; line < VerseCount; ++line) {
            if (line % VersesPerPage == 0) {
                if (line > 0)
                    pdf.EndPage();
                pdf.BeginPage(0, LabelDecimal, "", -1);
            }
            pdf.DrawText(2, 3 + 0.4f * static_cast<float>(line % VersesPerPage), verse,
                         Alignment::Left, 0);
        }
        pdf.EndPage();
        pdf.EndDoc();
    }
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * VerseCount);
}
BENCHMARK(BM_DrawVerses)->Unit(benchmark::kMillisecond);

// Lays out `text` again and again on one page, in centimetres on A4 in Times 11 points.
void LayOut(benchmark::State& state, const char* scratch, const std::string& text,
            float indentation, std::int32_t align)
{
    const std::filesystem::path path = ScratchFile(scratch);
    clsPDFCreator pdf;
    pdf.SetScale(ScaleCentimetre);
    pdf.BeginDoc(path.string());
    pdf.BeginPage();
    pdf.SetFont("Times New Roman", 11, FontStyle::Regular);
    for (auto _ : state) {
        std::string copy = text;
        benchmark::DoNotOptimize(pdf.DrawParagraph(2, 4, 17, 22, copy, 1, indentation, align, 0));
    }
    pdf.EndPage();
    pdf.EndDoc();
    std::filesystem::remove(path);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// One 7,000-character paragraph, justified with an indented first line.
void BM_LayOutParagraph(benchmark::State& state)
{
    std::string prose;
    while (prose.size() < 7000)
        prose += "Tant' è amara che poco è più morte; ma per trattar del ben ch'i' vi trovai. ";
    prose.resize(7000);
    LayOut(state, "orvanta-paragraph-", prose, 0.8f, Alignment::Justified);
}
BENCHMARK(BM_LayOutParagraph)->Unit(benchmark::kMicrosecond);

// 160,000 blanks between two words, which collapse to one.
void BM_CollapseBlanks(benchmark::State& state)
{
    LayOut(state, "orvanta-blanks-", "Tant'" + std::string(160000, ' ') + "amara", 0,
           Alignment::Left);
}
BENCHMARK(BM_CollapseBlanks)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvanta::pdf
