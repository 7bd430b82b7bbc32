// Temporary folder: a private per-user folder instead of a shared one, so that no other
// user can plant a link under a name the program is about to write.
#include "cartella_temp.h"

#include "cantiche.h"
#include "motivi_errore.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvanta::core {

namespace {

namespace fs = std::filesystem;

// Names of the files written from the resources, in the order they are deleted.
constexpr std::array<const char*, 5> fileTemporanei{
    "orvanta.plq", "vorlano.plq", "vorlano.gif", "curva.gif", "fregio.gif"};

// Names of the PDF files of the print jobs that do not depend on a canto.
constexpr std::array<const char*, 6> pdfFissi{
    "vorlano.pdf", "numeri.pdf", "inferno.pdf", "purgatorio.pdf", "paradiso.pdf", "orvanta.pdf"};

// An existing, absolute folder that belongs to the user: the base for our own folder.
bool BaseUsabile(const char* percorso)
{
    if (!percorso || percorso[0] != '/')
        return false;
    struct stat st {};
    return ::stat(percorso, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           ::access(percorso, W_OK | X_OK) == 0;
}

[[noreturn]] void Rifiuta(const std::string& cartella, const std::string& motivo)
{
    throw std::runtime_error("La cartella temporanea " + cartella + " non è utilizzabile: " +
                             motivo);
}

} // namespace

std::string CartellaTemp()
{
    std::string cartella;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); BaseUsabile(runtime)) {
        cartella = std::string(runtime) + "/orvanta";
    } else {
        std::error_code ec;
        fs::path base = fs::temp_directory_path(ec);
        if (ec)
            base = "/tmp";
        cartella = (base / ("orvanta-" + std::to_string(::geteuid()))).string();
    }
    if (::mkdir(cartella.c_str(), 0700) != 0 && errno != EEXIST)
        Rifiuta(cartella, MotivoErrore(errno));
    struct stat st {};
    if (::lstat(cartella.c_str(), &st) != 0)
        Rifiuta(cartella, MotivoErrore(errno));
    if (S_ISLNK(st.st_mode))
        Rifiuta(cartella, "è un collegamento simbolico");
    if (!S_ISDIR(st.st_mode))
        Rifiuta(cartella, "non è una cartella");
    if (st.st_uid != ::geteuid())
        Rifiuta(cartella, "appartiene a un altro utente");
    // Ours, but readable by others (an old umask, a hand-made folder): close it.
    if ((st.st_mode & 077) != 0 && ::chmod(cartella.c_str(), 0700) != 0)
        Rifiuta(cartella, MotivoErrore(errno));
    return cartella + "/";
}

std::string PercorsoApp()
{
    std::error_code ec;
    const fs::path programma = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return fs::current_path(ec).string();
    const std::string cartella = programma.parent_path().string();
    return cartella.empty() ? "/" : cartella;
}

bool EsisteFile(const std::string& percorso)
{
    const int fd = ::open(percorso.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool leggibile = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
    ::close(fd);
    return leggibile;
}

void CancellaTemporanei()
{
    const std::string cartella = CartellaTemp();
    for (const char* nome : fileTemporanei)
        if (EsisteFile(cartella + nome))
            ::unlink((cartella + nome).c_str());
}

void CancellaPdf()
{
    const std::string cartella = CartellaTemp();
    for (const Cantica& libro : Cantiche)
        for (int canto = 1; canto <= libro.canti; ++canto)
            ::unlink((cartella + std::string(libro.nome) + "_" + std::to_string(canto) + ".pdf")
                         .c_str());
    for (const char* nome : pdfFissi)
        ::unlink((cartella + nome).c_str());
}

} // namespace orvanta::core
