// The readers open files by name: each input becomes one, in memory-backed storage when
// there is.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

// The file of this process, removed when the fuzzer ends.
struct FileInput {
    std::string percorso =
        (access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : std::string("/tmp")) +
        "/orvanta-fuzz-" + std::to_string(getpid()) + ".plq";
    ~FileInput() { unlink(percorso.c_str()); }
};

inline std::string ScriviInput(const std::uint8_t* dati, std::size_t n)
{
    static const FileInput file;
    const std::string& percorso = file.percorso;
    if (std::FILE* f = std::fopen(percorso.c_str(), "wb")) {
        std::fwrite(dati, 1, n, f);
        std::fclose(f);
    }
    return percorso;
}
