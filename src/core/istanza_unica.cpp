// The kernel drops an flock when its holder dies, so a crashed run never blocks the next.
#include "istanza_unica.h"

#include "cartella_temp.h"

#include <fcntl.h>
#include <sys/file.h>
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
    const int fd = ::open(percorso.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

} // namespace orvanta::core
