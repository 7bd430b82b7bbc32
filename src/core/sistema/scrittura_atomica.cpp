// Atomic replacement of a file: a locked file of a unique name in the same folder, written,
// flushed, renamed over the target, and the folder flushed so that the rename lasts too.
#include "core/sistema/scrittura_atomica.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string_view>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace orvanta::core {

namespace {

// What marks a file being written: "." + the target's name + this + six letters.
constexpr std::string_view SegnoParziale = ".part-";
constexpr std::size_t LettereCasuali = 6;
// The target's name is cut in the temporary one so that the whole stays a valid name.
constexpr std::size_t NomeMassimo = 200;

[[noreturn]] void Errore(int codice, const std::string& percorso)
{
    throw std::system_error(codice, std::generic_category(), "impossibile scrivere " + percorso);
}

std::string Casuali()
{
    static constexpr std::string_view lettere =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char byte[LettereCasuali];
    if (::getrandom(byte, sizeof byte, 0) != static_cast<ssize_t>(sizeof byte)) {
        std::random_device entropia;
        for (unsigned char& b : byte)
            b = static_cast<unsigned char>(entropia());
    }
    std::string esito;
    for (const unsigned char b : byte)
        esito += lettere[b % lettere.size()];
    return esito;
}

// A new file beside `percorso`, created (never an existing one), locked and still named;
// its name in `temporaneo`. -1 with errno on failure.
int CreaTemporaneo(const std::filesystem::path& percorso, std::string& temporaneo)
{
    const std::string nome = percorso.filename().string().substr(0, NomeMassimo);
    const std::string base =
        (percorso.parent_path() / ("." + nome)).string() + std::string(SegnoParziale);
    int errore = EEXIST;
    for (int tentativo = 0; tentativo < 100; ++tentativo) {
        temporaneo = base + Casuali();
        const int fd =
            ::open(temporaneo.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            errore = errno;
            break;
        }
        struct stat st {};
        if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &st) != 0) {
            errore = errno;
            ::unlink(temporaneo.c_str());
            ::close(fd);
            break;
        }
        if (st.st_nlink > 0)
            return fd;
        // A clean-up locked the file before this writer did, and has removed it.
        ::close(fd);
    }
    errno = errore;
    return -1;
}

// 0, or the error of flushing the folder's entries; a file system that cannot flush a
// folder (EINVAL) has nothing to flush.
int SincronizzaCartella(const std::filesystem::path& cartella)
{
    const int fd =
        ::open(cartella.empty() ? "." : cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int esito = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return esito;
}

bool Avanzo(std::string_view nome)
{
    const std::size_t coda = SegnoParziale.size() + LettereCasuali;
    return nome.size() > coda + 1 && nome.front() == '.' &&
           nome.substr(nome.size() - coda, SegnoParziale.size()) == SegnoParziale;
}

} // namespace

void ScriviFileAtomico(const std::string& percorso, std::span<const unsigned char> dati,
                       Durata durata)
{
    const bool sulDisco = durata == Durata::SulDisco;
    std::string temporaneo;
    const int fd = CreaTemporaneo(percorso, temporaneo);
    if (fd < 0)
        Errore(errno, percorso);
    const auto fallisci = [&](int codice) {
        ::unlink(temporaneo.c_str());
        ::close(fd);
        Errore(codice, percorso);
    };
    std::size_t scritti = 0;
    while (scritti < dati.size()) {
        const ssize_t n = ::write(fd, dati.data() + scritti, dati.size() - scritti);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            fallisci(n < 0 ? errno : EIO);
        scritti += static_cast<std::size_t>(n);
    }
    // The bytes reach the disk before the name does: after a crash the target holds the
    // old text or the new one, never an empty file.
    if ((sulDisco && ::fsync(fd) != 0) || ::rename(temporaneo.c_str(), percorso.c_str()) != 0)
        fallisci(errno);
    ::close(fd);
    if (!sulDisco)
        return;
    if (const int errore = SincronizzaCartella(std::filesystem::path(percorso).parent_path()))
        Errore(errore, percorso);
}

void RimuoviAvanzi(const std::string& cartella)
{
    std::error_code ec;
    for (std::filesystem::directory_iterator it(cartella, ec), fine; !ec && it != fine;
         it.increment(ec)) {
        const std::string nome = it->path().filename().string();
        const std::string percorso = it->path().string();
        struct stat prima {};
        // Only a regular file is opened: anything else is no leftover of ours.
        if (!Avanzo(nome) || ::lstat(percorso.c_str(), &prima) != 0 || !S_ISREG(prima.st_mode))
            continue;
        const int fd =
            ::open(percorso.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat aperto {
        }, ora{};
        // Locked means a writer lives; the name must still be the file that was locked.
        if (::fstat(fd, &aperto) == 0 && S_ISREG(aperto.st_mode) && aperto.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(percorso.c_str(), &ora) == 0 &&
            ora.st_dev == aperto.st_dev && ora.st_ino == aperto.st_ino)
            ::unlink(percorso.c_str());
        ::close(fd);
    }
}

} // namespace orvanta::core
