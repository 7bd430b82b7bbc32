// The kernel drops an flock when its holder dies, so a crashed run never blocks the next.
// Whatever else stands at the lock's name is reported, not removed: two starts at once
// could otherwise each remove the other's fresh lock and both run.
#include "core/sistema/istanza_unica.h"

#include "core/sistema/cartella_temp.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace orvanta::core {

IstanzaUnica::~IstanzaUnica()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool IstanzaUnica::Acquisisci()
{
    if (fd_ >= 0)
        return true;
    const std::string percorso = CartellaTemp() + "orvanta.lock";
    const auto rifiuta = [&](const std::string& motivo) {
        throw std::runtime_error("Il file di blocco " + percorso + " non è utilizzabile: " +
                                 motivo + ". Rimuoverlo e riavviare il programma.");
    };
    // O_NONBLOCK: a FIFO at the name must not hold the start up.
    const int fd = ::open(percorso.c_str(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0)
        rifiuta(errno == ELOOP    ? "è un collegamento simbolico"
                : errno == EISDIR ? "è una cartella"
                                  : std::generic_category().message(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        rifiuta("non è un file normale");
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int errore = errno;
        ::close(fd);
        if (errore == EWOULDBLOCK)
            return false;
        rifiuta(std::generic_category().message(errore));
    }
    fd_ = fd;
    return true;
}

} // namespace orvanta::core
