// Temporary folder: a private per-user folder instead of a shared one, so that no other
// user can plant a link under a name the program is about to write.
#include "core/sistema/cartella_temp.h"

#include "core/sistema/avvio_automatico.h"
#include "core/sistema/motivi_errore.h"
#include "core/sistema/risorse.h"
#include "core/sistema/scrittura_atomica.h"
#include "core/testo/cantiche.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace orvanta::core {

namespace {

namespace fs = std::filesystem;

// Names of the files written from the resources, in the order they are deleted.
constexpr std::array<const char*, 5> fileTemporanei{"orvanta.plq", "vorlano.plq", "vorlano.gif",
                                                    "curva.gif", "fregio.gif"};

// Names of the PDF files of the print jobs that do not depend on a canto.
constexpr std::array<const char*, 6> pdfFissi{"vorlano.pdf",    "numeri.pdf",   "inferno.pdf",
                                              "purgatorio.pdf", "paradiso.pdf", "orvanta.pdf"};

// Every PDF name of the print jobs: book + "_" + canto for each canto, then the fixed ones.
std::vector<std::string> NomiPdf()
{
    std::vector<std::string> nomi;
    for (const Cantica& libro : Cantiche)
        for (int canto = 1; canto <= libro.canti; ++canto)
            nomi.push_back(std::string(libro.nome) + "_" + std::to_string(canto) + ".pdf");
    nomi.insert(nomi.end(), pdfFissi.begin(), pdfFissi.end());
    return nomi;
}

// Device, inode and the time of the inode's last change: an inode number freed and given to
// a new file does not pass for the old one.
struct Identita {
    dev_t dispositivo;
    ino_t inode;
    long secondi, nanosecondi;
    bool operator==(const Identita&) const = default;
};

Identita IdentitaDi(const struct stat& st)
{
    return {st.st_dev, st.st_ino, st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
}

// The files this run wrote, by path. The file system is shared by the whole process, and
// so is this record of what the process put into it.
struct FileScritti {
    std::mutex guardia;
    std::map<std::string, Identita> file;
};

FileScritti& Scritti()
{
    static FileScritti scritti;
    return scritti;
}

// Deletes the file at the path when it is still the one this run wrote there.
void CancellaSeScritto(const std::string& percorso)
{
    FileScritti& scritti = Scritti();
    const std::lock_guard<std::mutex> chiave(scritti.guardia);
    const auto voce = scritti.file.find(percorso);
    if (voce == scritti.file.end())
        return;
    struct stat st {};
    if (::lstat(percorso.c_str(), &st) == 0 && IdentitaDi(st) == voce->second)
        ::unlink(percorso.c_str());
    scritti.file.erase(voce);
}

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
    throw std::runtime_error("La cartella temporanea " + cartella +
                             " non è utilizzabile: " + motivo);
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
    struct stat st {};
    return ::stat(percorso.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::faccessat(AT_FDCWD, percorso.c_str(), R_OK, AT_EACCESS) == 0;
}

void RicordaFileScritto(const std::string& percorso)
{
    struct stat st {};
    if (::lstat(percorso.c_str(), &st) != 0)
        return;
    FileScritti& scritti = Scritti();
    const std::lock_guard<std::mutex> chiave(scritti.guardia);
    scritti.file[percorso] = IdentitaDi(st);
}

void CancellaTemporanei()
{
    const std::string cartella = CartellaTemp();
    for (const char* nome : fileTemporanei)
        CancellaSeScritto(cartella + nome);
}

void CancellaPdf()
{
    const std::string cartella = CartellaTemp();
    for (const std::string& nome : NomiPdf())
        CancellaSeScritto(cartella + nome);
}

void RipulisciAllAvvio()
{
    try {
        const std::string cartella = CartellaTemp();
        std::vector<std::string> nomi = NomiPdf();
        nomi.insert(nomi.end(), fileTemporanei.begin(), fileTemporanei.end());
        std::sort(nomi.begin(), nomi.end());
        // One look at the folder, whose entries say their own type: what stands at one of
        // the program's names and is neither a file nor a folder goes.
        std::error_code ec;
        for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
            std::error_code ecTipo;
            const fs::file_type tipo = it->symlink_status(ecTipo).type();
            if (!ecTipo && tipo != fs::file_type::regular && tipo != fs::file_type::directory &&
                std::binary_search(nomi.begin(), nomi.end(), it->path().filename().string()))
                ::unlink(it->path().c_str());
        }
        RimuoviAvanzi(cartella);
    } catch (const std::runtime_error&) {
        // A temporary folder that must be refused is reported by whoever uses it.
    }
    RimuoviAvanzi(fs::path(PercorsoTestoUtente()).parent_path().string());
    RimuoviAvanzi(CartellaAvvioAutomatico());
}

} // namespace orvanta::core
