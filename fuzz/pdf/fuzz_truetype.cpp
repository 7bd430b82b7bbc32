// Fuzz target of AddFont's TrueType reader: any bytes give a font or an error, never a read
// past the data, a crash or a hang. Seeds: corpus/truetype.
#include "pdf/clsPDFCreator.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // AddFont reads a file, so the input becomes one, in memory-backed storage when there is.
    // The file goes when the fuzzer ends.
    static const struct FontFile {
        std::string path =
            (access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : std::string("/tmp")) +
            "/orvanta-fuzz-" + std::to_string(getpid()) + ".ttf";
        ~FontFile() { unlink(path.c_str()); }
    } input;
    const std::string& path = input.path;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    orvanta::pdf::clsPDFCreator pdf;
    try {
        pdf.AddFont(path, "", false);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
