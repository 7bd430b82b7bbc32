// The text in use, without the temporary folder.
#include "core/testo/testo_in_uso.h"

#include "core/sistema/file_normale.h"
#include "core/sistema/risorse.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace orvanta::core {

std::optional<LettoreRighe> ApriTestoInUso()
{
    // An installed text that cannot be read, or is empty, leaves the built-in one in use,
    // as it does when the program starts.
    struct stat st {};
    const std::string utente = PercorsoTestoUtente();
    if (::stat(utente.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        LettoreRighe file(utente);
        if (file.Aperto())
            return file;
    }
    const auto dati = DatiRisorsa(RisorsaPoema);
    if (dati.empty())
        return std::nullopt;
    return LettoreRighe(std::string_view(reinterpret_cast<const char*>(dati.data()), dati.size()));
}

std::optional<std::string> TestoInstallatoInutilizzabile()
{
    const int fd = ApriFileNormale(PercorsoTestoUtente());
    if (fd >= 0) {
        ::close(fd);
        return std::nullopt;
    }
    switch (errno) {
    case ENOENT:
        return std::nullopt;
    case EISDIR:
        return "è una cartella";
    case EINVAL:
    case ENXIO:
        return "non è un file normale: è una FIFO, un dispositivo o un socket";
    case EFBIG:
        return "è più grande dei " + std::to_string(DimensioneMassimaTesto / (1024 * 1024)) +
               " MB di un testo del poema";
    default:
        return std::strerror(errno);
    }
}

} // namespace orvanta::core
