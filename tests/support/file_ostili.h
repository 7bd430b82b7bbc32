// Hostile company for the tests of the readers and writers: what a careless or malicious
// hand can put where the program expects a regular file, a process that keeps opening a
// file, and a way to run a step that might wait forever without the test waiting with it.
#pragma once

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace orvanta::test {

struct FileOstile {
    const char* nome;
    // Makes the entry at the path (its folder exists).
    void (*crea)(const std::filesystem::path&);
    // The errno a reader that opens only regular files gives for it.
    int errore;
};

// A FIFO with no writer, a link to one, a link to /dev/zero, a folder, a socket, a
// regular file one byte over the readers' size limit (sparse, so it costs no disk).
const std::vector<FileOstile>& FileOstili();

// Runs `prova` in a child process and returns what it returned (0 to 254; 255 when it
// threw), or -1 when the child did not end within `secondi` seconds and had to be killed
// (it blocked).
int EsitoInUnFiglio(const std::function<int()>& prova, int secondi = 10);

// A child process that opens and closes the file in a loop, as a viewer or a desktop
// indexer does, from construction to destruction (and never longer than this process).
class ApreDiContinuo {
public:
    explicit ApreDiContinuo(const std::string& percorso);
    ~ApreDiContinuo();
    ApreDiContinuo(const ApreDiContinuo&) = delete;
    ApreDiContinuo& operator=(const ApreDiContinuo&) = delete;

private:
    pid_t figlio_;
};

} // namespace orvanta::test
