// The hostile entries and the child process that runs a step with a deadline.
#include "file_ostili.h"

#include "core/sistema/file_normale.h"

#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvanta::test {

namespace fs = std::filesystem;

namespace {

// Turns a failed system call into an exception with the path and the errno text, so a test's setup
// stops at once rather than going on without the entry.
void Controlla(bool riuscito, const fs::path& percorso)
{
    if (!riuscito)
        throw std::runtime_error("cannot make " + percorso.string() + ": " + std::strerror(errno));
}

void Fifo(const fs::path& p)
{
    Controlla(::mkfifo(p.c_str(), 0600) == 0, p);
}

void CollegamentoAFifo(const fs::path& p)
{
    // The FIFO goes beside the link, at the same name plus ".fifo", so the link points at an entry
    // that exists.
    const fs::path fifo = p.string() + ".fifo";
    Fifo(fifo);
    fs::create_symlink(fifo, p);
}

void CollegamentoAZero(const fs::path& p)
{
    fs::create_symlink("/dev/zero", p);
}

void Cartella(const fs::path& p)
{
    fs::create_directory(p);
}

void Socket(const fs::path& p)
{
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un indirizzo{};
    indirizzo.sun_family = AF_UNIX;
    // One check covers both a failed socket() and a path too long for sun_path; the length must
    // leave room for the terminating NUL that strcpy writes.
    Controlla(s >= 0 && p.string().size() < sizeof indirizzo.sun_path, p);
    std::strcpy(indirizzo.sun_path, p.c_str());
    // The descriptor is closed right after bind, but the socket entry stays in the folder, which
    // is all a reader test needs.
    const bool legato =
        ::bind(s, reinterpret_cast<const sockaddr*>(&indirizzo), sizeof indirizzo) == 0;
    ::close(s);
    Controlla(legato, p);
}

void TroppoGrande(const fs::path& p)
{
    std::FILE* f = std::fopen(p.c_str(), "wb");
    Controlla(f != nullptr, p);
    std::fclose(f);
    // Growing the empty file to the limit plus one byte writes no data, which keeps the file
    // sparse.
    fs::resize_file(p, orvanta::core::DimensioneMassimaTesto + 1);
}

} // namespace

const std::vector<FileOstile>& FileOstili()
{
    static const std::vector<FileOstile> ostili{
        {"Fifo", Fifo, EINVAL},
        {"CollegamentoAFifo", CollegamentoAFifo, EINVAL},
        {"CollegamentoADevZero", CollegamentoAZero, EINVAL},
        {"Cartella", Cartella, EISDIR},
        {"Socket", Socket, ENXIO},
        {"TroppoGrande", TroppoGrande, EFBIG},
    };
    return ostili;
}

int EsitoInUnFiglio(const std::function<int()>& prova, int secondi)
{
    const pid_t figlio = ::fork();
    if (figlio < 0)
        throw std::runtime_error("fork failed");
    if (figlio == 0) {
        ::alarm(static_cast<unsigned>(secondi));
        // Stays 255 when prova throws; _exit keeps only the low eight bits, so a return of 256
        // would read as 0.
        int esito = 255;
        try {
            esito = prova();
        } catch (...) {
        }
        ::_exit(esito);
    }
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    // A child killed by the alarm's SIGALRM, or by any other signal, has not exited normally and
    // gives -1.
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
}

ApreDiContinuo::ApreDiContinuo(const std::string& percorso) : figlio_(::fork())
{
    if (figlio_ < 0)
        throw std::runtime_error("fork failed");
    if (figlio_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        for (;;)
            ::close(::open(percorso.c_str(), O_RDONLY));
    }
}

ApreDiContinuo::~ApreDiContinuo()
{
    ::kill(figlio_, SIGKILL);
    ::waitpid(figlio_, nullptr, 0);
}

} // namespace orvanta::test
