// Whether a file is open in another process, so that a print never replaces a file a
// viewer is showing: a write lease, which the kernel grants only while no other
// descriptor of the file is open, answers the question. Where leases are refused (a file of
// another owner, a file system without them) the open descriptors are looked up in /proc;
// what is not a regular file is looked up there without being opened at all.
#include "print/file_in_uso.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace orvanta::print::FileInUso {

namespace {

namespace fs = std::filesystem;

class Descrittore {
public:
    explicit Descrittore(int fd) : fd_(fd) {}
    ~Descrittore()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    Descrittore(const Descrittore&) = delete;
    Descrittore& operator=(const Descrittore&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// The entries of a folder; a folder that cannot be read (a process that has just ended,
// one of another user) has none.
std::vector<fs::path> Voci(const fs::path& cartella)
{
    std::vector<fs::path> voci;
    std::error_code errore;
    for (fs::directory_iterator it(cartella, errore), fine; !errore && it != fine;
         it.increment(errore))
        voci.push_back(it->path());
    return voci;
}

// True when a descriptor of any process under /proc refers to the file (device, inode).
bool ApertoInProc(dev_t dispositivo, ino_t inode)
{
    for (const fs::path& processo : Voci("/proc")) {
        if (processo.filename().string().find_first_not_of("0123456789") != std::string::npos)
            continue;
        for (const fs::path& fd : Voci(processo / "fd")) {
            struct stat s {};
            if (stat(fd.c_str(), &s) == 0 && s.st_dev == dispositivo && s.st_ino == inode)
                return true;
        }
    }
    return false;
}

void NienteDaFare(int) {}

// The signal that announces an open of the leased file. The kernel sends SIGIO unless the
// descriptor names another, and SIGIO's default action ends the process: a viewer or an
// indexer that opens the file in the instant the lease is held would end the program. The
// lease lasts two system calls and is given up whatever happens, so its break needs no
// answer: the signal is a real-time one whose handler does nothing. SIGIO gets the same
// handler, since the kernel falls back to it when the real-time queue is full. A signal
// that already has a handler keeps it.
int SegnaleDelLease()
{
    static const int segnale = [] {
        const int scelto = SIGRTMIN;
        for (const int s : {scelto, SIGIO}) {
            struct sigaction attuale {};
            if (sigaction(s, nullptr, &attuale) != 0 || attuale.sa_handler != SIG_DFL)
                continue;
            struct sigaction nuova {};
            nuova.sa_handler = NienteDaFare;
            nuova.sa_flags = SA_RESTART;
            sigemptyset(&nuova.sa_mask);
            sigaction(s, &nuova, nullptr);
        }
        return scelto;
    }();
    return segnale;
}

// The answer of a write lease on the file: Vero or Falso when it settles the question,
// or nothing when leases are refused here.
std::optional<std::int32_t> ProvaLease(int fd)
{
    if (fcntl(fd, F_SETSIG, SegnaleDelLease()) != 0)
        return std::nullopt;
    if (fcntl(fd, F_SETLEASE, F_WRLCK) == 0) {
        fcntl(fd, F_SETLEASE, F_UNLCK);
        return Falso;
    }
    if (errno == EAGAIN || errno == EBUSY)
        return Vero;
    return std::nullopt;
}

} // namespace

bool FileTrovato(const std::string& percorso)
{
    struct stat s {};
    return !percorso.empty() && lstat(percorso.c_str(), &s) == 0;
}

std::int32_t FileBloccato(const std::string& percorso)
{
    if (!FileTrovato(percorso))
        return FileAssente;
    struct stat s {};
    // A FIFO or a device is never opened: opening one may wait, or do something.
    if (stat(percorso.c_str(), &s) != 0 || S_ISREG(s.st_mode)) {
        const Descrittore file(
            open(percorso.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
        if (file.fd() < 0 || fstat(file.fd(), &s) != 0)
            return Vero;
        if (const auto risposta = ProvaLease(file.fd()))
            return *risposta;
    }
    // Our own descriptor is closed now, so any descriptor /proc shows belongs to another
    // holder (or to another open of this process, which share mode 0 refuses as well).
    return ApertoInProc(s.st_dev, s.st_ino) ? Vero : Falso;
}

bool VerificaFileInUso(const std::string& percorso,
                       const std::function<void(std::string_view)>& avvisa)
{
    if (FileBloccato(percorso) != Vero)
        return false;
    if (avvisa)
        avvisa(MessaggioFileInUso);
    return true;
}

} // namespace orvanta::print::FileInUso
