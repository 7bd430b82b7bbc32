// Installing a user's poem text: read the file (a regular file of sensible size only, so
// that a FIFO, a device or a huge file is refused before anything waits or fills memory),
// convert it, and write it atomically where the program looks for it.
#include "importa.h"

#include "risorse.h"
#include "scrittura_atomica.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvanta::core {

namespace {

class Descrittore {
public:
    explicit Descrittore(int fd) : fd_(fd) {}
    ~Descrittore()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descrittore(const Descrittore&) = delete;
    Descrittore& operator=(const Descrittore&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

[[noreturn]] void ErroreDiLettura(int codice, const std::string& percorso)
{
    throw std::system_error(codice, std::generic_category(), "impossibile leggere " + percorso);
}

std::string LeggiEdizione(const std::string& percorso)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer. What the descriptor turns out
    // to be is checked on the descriptor itself, so that nothing can be swapped in between.
    const Descrittore file(::open(percorso.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.fd() < 0)
        ErroreDiLettura(errno, percorso);
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0)
        ErroreDiLettura(errno, percorso);
    if (S_ISDIR(st.st_mode))
        throw ErroreImportazione(0, "è una cartella, non un file");
    if (!S_ISREG(st.st_mode))
        throw ErroreImportazione(0, "non è un file normale (è una FIFO, un dispositivo o un "
                                    "socket): si importa soltanto da un file");
    const auto massimo = static_cast<off_t>(DimensioneMassimaEdizione);
    if (st.st_size > massimo)
        throw ErroreImportazione(0, "il file è di " + std::to_string(st.st_size / (1024 * 1024)) +
                                        " MB, più degli " +
                                        std::to_string(DimensioneMassimaEdizione / (1024 * 1024)) +
                                        " MB ammessi: non è un'edizione del poema");
    // A file that grows while it is read stops at one byte past the limit.
    std::string byte(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t letti = 0;
    for (;;) {
        if (letti == byte.size())
            byte.resize(std::min(byte.size() * 2, DimensioneMassimaEdizione + 1));
        if (letti == DimensioneMassimaEdizione + 1)
            throw ErroreImportazione(0, "il file è cresciuto oltre gli " +
                                            std::to_string(DimensioneMassimaEdizione / (1024 * 1024)) +
                                            " MB ammessi mentre veniva letto");
        const ssize_t n = ::read(file.fd(), byte.data() + letti, byte.size() - letti);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ErroreDiLettura(errno, percorso);
        if (n == 0)
            break;
        letti += static_cast<std::size_t>(n);
    }
    byte.resize(letti);
    return byte;
}

} // namespace

Importazione ImportaTesto(const std::string& percorso)
{
    Importazione importazione;
    const std::string testo = ConvertiTesto(LeggiEdizione(percorso), &importazione.scarti);
    importazione.destinazione = PercorsoTestoUtente();
    std::filesystem::create_directories(std::filesystem::path(importazione.destinazione).parent_path());
    ScriviFileAtomico(importazione.destinazione,
                      {reinterpret_cast<const unsigned char*>(testo.data()), testo.size()});
    return importazione;
}

} // namespace orvanta::core
