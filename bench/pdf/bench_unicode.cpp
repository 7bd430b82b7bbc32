// Text beyond Windows-1252 against the same document in Windows-1252: 100 pages of lines
// and a justified paragraph each, the whole document from BeginDoc to EndDoc (the fonts
// found, the glyphs measured, the subsets made and embedded, the file flushed), once with
// Latin, Greek and Cyrillic mixed in every line and once with the same text spelt in
// Windows-1252 letter for letter. The mixed document should take at most twice as long:
// compare the two lines' Time (wall) and CPU columns, from one run.
//
// Each variant writes one document before it is timed: the first text beyond Windows-1252 in
// a process loads fontconfig's configuration, once for every later document. That
// document's time is the counter first_doc_ms; file_KB is the size of the file written.
#include "pdf/clsPDFCreator.h"

#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace orvanta::pdf {
namespace {

constexpr int Pages = 100;
constexpr int LinesPerPage = 50;

enum Text : std::size_t { WinAnsi = 0, Mixed = 1 };

// The same lines both ways: [Mixed] with Greek and Cyrillic words, [WinAnsi] with each of
// their letters given a Latin one, so that characters, words and lines match one to one.
// clang-format off
constexpr std::array<std::array<const char*, 2>, 3> Lines = {{
    {"Nel mezzo del cammin di nostra vita, Mênin áeide teà, Zili-byli ded",
     "Nel mezzo del cammin di nostra vita, Μῆνιν ἄειδε θεὰ, Жили-были дед"},
    {"Tant' è amara che poco è più morte; Peleïádeo Axilêos, zili byli",
     "Tant' è amara che poco è più morte; Πηληϊάδεω Ἀχιλῆος, жили были"},
    {"ma per trattar del ben ch'i' vi trovai, oulomènen, i baba, perevod",
     "ma per trattar del ben ch'i' vi trovai, οὐλομένην, и баба, перевод"},
}};
// clang-format on

std::filesystem::path ScratchFile()
{
    return std::filesystem::temp_directory_path() /
           ("orvanta-unicode-" + std::to_string(getpid()) + ".pdf");
}

void WriteDocument(Text text, const std::filesystem::path& path)
{
    std::string paragraph;
    for (std::size_t i = 0; i < 12; ++i)
        paragraph += std::string(Lines[i % Lines.size()][text]) + " ";
    clsPDFCreator pdf;
    pdf.SetScale(ScaleCentimetre);
    pdf.BeginDoc(path.string());
    for (int page = 0; page < Pages; ++page) {
        pdf.BeginPage();
        pdf.SetFont("Times New Roman", 10, FontStyle::Regular);
        for (int line = 0; line < LinesPerPage; ++line)
            pdf.DrawText(2, 2 + 0.4f * static_cast<float>(line),
                         Lines[static_cast<std::size_t>(line) % Lines.size()][text]);
        std::string copy = paragraph;
        pdf.DrawParagraph(2, 22.5f, 17, 5, copy, 1.1f, 0.5f, Alignment::Justified, 0);
        pdf.EndPage();
    }
    pdf.EndDoc();
}

// The time of the process's first document of each kind, written on first need.
double FirstDocumentMilliseconds(Text text, const std::filesystem::path& path)
{
    static std::array<double, 2> milliseconds{-1, -1};
    if (milliseconds[text] < 0) {
        const auto start = std::chrono::steady_clock::now();
        WriteDocument(text, path);
        milliseconds[text] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    }
    return milliseconds[text];
}

void BM_HundredPages(benchmark::State& state, Text text)
{
    const std::filesystem::path path = ScratchFile();
    const double first = FirstDocumentMilliseconds(text, path);
    for (auto _ : state)
        WriteDocument(text, path);
    state.counters["first_doc_ms"] = first;
    state.counters["file_KB"] = static_cast<double>(std::filesystem::file_size(path)) / 1024;
    std::filesystem::remove(path);
}
BENCHMARK_CAPTURE(BM_HundredPages, Windows1252, WinAnsi)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HundredPages, LatinGreekCyrillic, Mixed)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvanta::pdf
