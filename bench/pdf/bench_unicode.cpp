// Text beyond Windows-1252 against the same document in Windows-1252: 100 pages of lines
// and a justified paragraph each, once with Latin text alone and once with Latin, Greek and
// Cyrillic mixed in every line (the fonts found, the glyphs measured and the subsets made
// count in its time). The mixed document should take at most twice as long.
#include "pdf/clsPDFCreator.h"

#include <array>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace orvanta::pdf {
namespace {

constexpr int Pages = 100;
constexpr int LinesPerPage = 50;

// Lines of about the same length: [0] Windows-1252 alone, [1] Latin, Greek and Cyrillic.
// clang-format off
constexpr std::array<std::array<const char*, 2>, 3> Lines = {{
    {"Nel mezzo del cammin di nostra vita, città e virtù, menin aeide thea",
     "Nel mezzo del cammin di nostra vita, Μῆνιν ἄειδε θεὰ, Жили-были дед"},
    {"Tant' è amara che poco è più morte; Peleiadeo Achileos, zhili byli",
     "Tant' è amara che poco è più morte; Πηληϊάδεω Ἀχιλῆος, жили были"},
    {"ma per trattar del ben ch'i' vi trovai, oulomenen, i baba, perevod",
     "ma per trattar del ben ch'i' vi trovai, οὐλομένην, и баба, перевод"},
}};
// clang-format on

void BM_HundredPages(benchmark::State& state)
{
    const auto mixed = static_cast<std::size_t>(state.range(0));
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("orvanta-unicode-" + std::to_string(getpid()) + ".pdf");
    std::string paragraph;
    for (int i = 0; i < 12; ++i)
        paragraph += std::string(Lines[static_cast<std::size_t>(i) % Lines.size()][mixed]) + " ";
    for (auto _ : state) {
        clsPDFCreator pdf;
        pdf.SetScale(ScaleCentimetre);
        pdf.BeginDoc(path.string());
        for (int page = 0; page < Pages; ++page) {
            pdf.BeginPage();
            pdf.SetFont("Times New Roman", 10, FontStyle::Regular);
            for (int line = 0; line < LinesPerPage; ++line)
                pdf.DrawText(2, 2 + 0.4f * static_cast<float>(line),
                             Lines[static_cast<std::size_t>(line) % Lines.size()][mixed]);
            std::string text = paragraph;
            pdf.DrawParagraph(2, 22.5f, 17, 5, text, 1.1f, 0.5f, Alignment::Justified, 0);
            pdf.EndPage();
        }
        pdf.EndDoc();
    }
    std::filesystem::remove(path);
    state.SetLabel(mixed != 0 ? "Latin, Greek and Cyrillic" : "Windows-1252");
}
BENCHMARK(BM_HundredPages)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvanta::pdf
