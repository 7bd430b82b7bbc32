// Pictures: decoding and writing the three program pictures, and a 1000 × 1000 GIF of 256
// colours written through each of the sixteen FilterDecode combinations.
#include "pdf/clsPDFCreator.h"
#include "pdf/image_readers.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace orvanta::pdf {
namespace {

const std::filesystem::path Resources = std::filesystem::path(ORVANTA_SOURCE_DIR) / "resources";
// Order matters for the write benchmark: the pictures go at y 20, 220 and 420, and only the third
// passes y > 300, so only it is drawn turned by 90.
const char* const ProgramPictures[] = {"vorlano.gif", "curva.gif", "fregio.gif"};

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::filesystem::path Scratch(const std::string& name)
{
    // The process id in the name keeps runs at the same time from writing over each other's files.
    return std::filesystem::temp_directory_path() /
           ("orvanta-bench-" + std::to_string(getpid()) + "-" + name);
}

// The large picture, made once by ImageMagick: a plasma reduced to 256 colours, which
// compresses about as badly as a photograph.
const std::filesystem::path& LargeGif()
{
    // The static lambda runs convert once per process, on first call; the fixed seed makes the
    // same picture on every run, and a non-zero exit throws instead of returning a path.
    static const std::filesystem::path path = [] {
        const std::filesystem::path made = Scratch("large.gif");
        const std::string command =
            "convert -seed 7 -size 1000x1000 plasma:fractal +dither -colors 256 '" + made.string() +
            "'";
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("convert could not make the large GIF");
        return made;
    }();
    return path;
}

void BM_DecodeProgramPictures(benchmark::State& state)
{
    std::vector<std::vector<std::uint8_t>> files;
    // The files are read before the timed loop, so only decoding is measured.
    for (const char* name : ProgramPictures)
        files.push_back(FileBytes(Resources / name));
    for (auto _ : state)
        for (const auto& file : files)
            benchmark::DoNotOptimize(ReadGif(file, 1, false).Data.data());
}
BENCHMARK(BM_DecodeProgramPictures)->Unit(benchmark::kMicrosecond);

// The pictures as the print jobs place them: LZW, one of them turned.
void BM_WriteProgramPictures(benchmark::State& state)
{
    const std::filesystem::path path = Scratch("program.pdf");
    for (auto _ : state) {
        // A new creator on each pass, so every iteration times a whole document from BeginDoc to
        // EndDoc.
        clsPDFCreator pdf;
        pdf.BeginDoc(path.string());
        pdf.BeginPage();
        pdf.FilterDecode(ImageFilter::LZW);
        float y = 20;
        for (const char* name : ProgramPictures) {
            pdf.DrawImage((Resources / name).string(), 50, y, 200, 100, 1, 0,
                          y > 300 ? 90.0f : 0.0f);
            y += 200;
        }
        pdf.EndPage();
        pdf.EndDoc();
    }
    // Size of the file the last pass wrote, read before the file is removed.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}
BENCHMARK(BM_WriteProgramPictures)->Unit(benchmark::kMicrosecond);

void BM_DecodeLargeGif(benchmark::State& state)
{
    const std::vector<std::uint8_t> file = FileBytes(LargeGif());
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadGif(file, 1, false).Data.data());
    // Counts the 1000 × 1000 pixels per pass, not the file's bytes, so the reported rate is pixels
    // decoded per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 1000 * 1000);
}
BENCHMARK(BM_DecodeLargeGif)->Unit(benchmark::kMillisecond);

// Argument: the FilterDecode bits (ImageFilter), every combination of the four.
void BM_WriteLargeGif(benchmark::State& state)
{
    // The filter bits are in the name, so each combination writes its own file.
    const std::filesystem::path path = Scratch("large-" + std::to_string(state.range(0)) + ".pdf");
    const std::string picture = LargeGif().string();
    for (auto _ : state) {
        clsPDFCreator pdf;
        pdf.BeginDoc(path.string());
        pdf.BeginPage();
        pdf.DrawImage(picture, 0, 0, 500, 500, 1, 0, 0);
        pdf.FilterDecode(static_cast<std::int32_t>(state.range(0)));
        pdf.EndPage();
        pdf.EndDoc();
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 1000 * 1000);
    std::filesystem::remove(path);
}
// DenseRange(0, 15) passes 0 through 15, every combination of the four filter bits.
BENCHMARK(BM_WriteLargeGif)->DenseRange(0, 15)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvanta::pdf
