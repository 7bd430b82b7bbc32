// Atomic replacement of a file: temporary file in the same folder, then rename.
#include "scrittura_atomica.h"

#include <cerrno>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace orvanta::core {

namespace {

[[noreturn]] void Errore(int codice, const std::string& percorso)
{
    throw std::system_error(codice, std::generic_category(), "impossibile scrivere " + percorso);
}

} // namespace

void ScriviFileAtomico(const std::string& percorso, std::span<const unsigned char> dati)
{
    // mkostemp rewrites the six X's in place, so the template must be a writable, NUL-terminated
    // buffer; keeping it beside the target keeps the rename within one file system.
    std::vector<char> modello(percorso.begin(), percorso.end());
    const std::string suffisso = ".XXXXXX";
    modello.insert(modello.end(), suffisso.begin(), suffisso.end());
    modello.push_back('\0');
    const int fd = ::mkostemp(modello.data(), O_CLOEXEC); // mkostemp creates it 0600
    if (fd < 0)
        Errore(errno, percorso);
    const std::string temporaneo(modello.data());
    std::size_t scritti = 0;
    // write may take fewer bytes than asked, so the loop goes on from `scritti`; EINTR is retried,
    // and a zero return is reported as EIO so the loop cannot spin.
    while (scritti < dati.size()) {
        const ssize_t n = ::write(fd, dati.data() + scritti, dati.size() - scritti);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int codice = n < 0 ? errno : EIO;
            ::close(fd);
            ::unlink(temporaneo.c_str());
            Errore(codice, percorso);
        }
        scritti += static_cast<std::size_t>(n);
    }
    // A failing close can report a lost write, so it is checked before the rename; errno is saved
    // before unlink, which could change it, and the temporary file is removed.
    if (::close(fd) != 0 || ::rename(temporaneo.c_str(), percorso.c_str()) != 0) {
        const int codice = errno;
        ::unlink(temporaneo.c_str());
        Errore(codice, percorso);
    }
}

} // namespace orvanta::core
