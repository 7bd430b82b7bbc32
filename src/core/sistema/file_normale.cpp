// The descriptor is opened without waiting (O_NONBLOCK: a FIFO with no writer would block
// a plain open forever) and judged by what it refers to, so that nothing can be swapped in
// between the test and the read.
#include "core/sistema/file_normale.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvanta::core {

int ApriFileNormale(const std::string& percorso, std::size_t massimo)
{
    const int fd = ::open(percorso.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    int errore = 0;
    if (::fstat(fd, &st) != 0)
        errore = errno;
    else if (S_ISDIR(st.st_mode))
        errore = EISDIR;
    else if (!S_ISREG(st.st_mode))
        errore = EINVAL;
    else if (static_cast<std::size_t>(st.st_size) > massimo)
        errore = EFBIG;
    // A regular file never blocks; its reads are made ordinary again all the same.
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        errore = errno;
    if (errore == 0)
        return fd;
    ::close(fd);
    errno = errore;
    return -1;
}

std::optional<std::string> LeggiFileNormale(const std::string& percorso, std::size_t massimo)
{
    const int fd = ApriFileNormale(percorso, massimo);
    if (fd < 0)
        return std::nullopt;
    std::string byte;
    char blocco[64 * 1024];
    while (byte.size() < massimo) {
        const ssize_t n = ::read(fd, blocco, std::min(sizeof blocco, massimo - byte.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int errore = errno;
            ::close(fd);
            errno = errore;
            return std::nullopt;
        }
        if (n == 0)
            break;
        byte.append(blocco, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return byte;
}

} // namespace orvanta::core
