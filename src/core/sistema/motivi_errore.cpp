// The Italian reasons of the system's error codes, one table for every message.
#include "core/sistema/motivi_errore.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <new>
#include <string_view>
#include <system_error>

namespace orvanta::core {

namespace {

struct Motivo {
    int codice;
    std::string_view testo;
};

// The failures a user meets with files and folders first, then the rarer ones.
constexpr std::array<Motivo, 24> motivi{{
    {ENOENT, "File o cartella inesistente"},
    {EACCES, "Permesso negato"},
    {EPERM, "Operazione non permessa"},
    {ENOSPC, "Spazio esaurito sul disco"},
    {EDQUOT, "Quota del disco esaurita"},
    {EISDIR, "È una cartella"},
    {ENOTDIR, "Un elemento del percorso non è una cartella"},
    {EROFS, "File system in sola lettura"},
    {EEXIST, "Il file esiste già"},
    {ENOTEMPTY, "La cartella non è vuota"},
    {EIO, "Errore di lettura o scrittura sul dispositivo"},
    {EFBIG, "File troppo grande"},
    {ENAMETOOLONG, "Nome di file troppo lungo"},
    {ELOOP, "Troppi collegamenti simbolici nel percorso"},
    {EXDEV, "Collegamento tra file system diversi non consentito"},
    {EMFILE, "Troppi file aperti dal programma"},
    {ENFILE, "Troppi file aperti nel sistema"},
    {EBUSY, "Dispositivo o risorsa occupati"},
    {ETXTBSY, "File in uso"},
    {EAGAIN, "Risorsa temporaneamente non disponibile"},
    {EINTR, "Chiamata di sistema interrotta"},
    {ENOMEM, "Memoria insufficiente"},
    {EINVAL, "Argomento non valido"},
    {ENODEV, "Dispositivo inesistente"},
}};

// The text between the first pair of double quotes, where the PDF writer names its file;
// empty when there is none.
std::string_view FileTraVirgolette(std::string_view testo)
{
    const auto apre = testo.find('"');
    if (apre == std::string_view::npos)
        return {};
    const auto chiude = testo.find('"', apre + 1);
    if (chiude == std::string_view::npos)
        return {};
    return testo.substr(apre + 1, chiude - apre - 1);
}

} // namespace

std::string MotivoErrore(int codice)
{
    for (const Motivo& m : motivi)
        if (m.codice == codice)
            return std::string(m.testo);
    return "Errore di sistema n. " + std::to_string(codice);
}

std::string SpiegaErrore(const std::exception& errore)
{
    if (dynamic_cast<const std::bad_alloc*>(&errore) != nullptr)
        return "Memoria esaurita";
    const auto* sistema = dynamic_cast<const std::system_error*>(&errore);
    if (sistema == nullptr || (sistema->code().category() != std::generic_category() &&
                               sistema->code().category() != std::system_category()))
        return errore.what();
    const std::string motivo = MotivoErrore(sistema->code().value());
    if (const auto* fs = dynamic_cast<const std::filesystem::filesystem_error*>(&errore))
        return fs->path1().empty() ? motivo : fs->path1().string() + ": " + motivo;
    // what() is the context, ": " and the system's own (English) text of the code; the
    // context is ours, or the writer's with its file in quotes.
    std::string_view contesto = errore.what();
    const std::string inglese = ": " + sistema->code().message();
    if (contesto.ends_with(inglese))
        contesto.remove_suffix(inglese.size());
    else if (contesto == sistema->code().message())
        contesto = {};
    if (const std::string_view file = FileTraVirgolette(contesto); !file.empty())
        contesto = file;
    return contesto.empty() ? motivo : std::string(contesto) + ": " + motivo;
}

std::string SpiegaErroreConNumero(const std::exception& errore)
{
    const auto* sistema = dynamic_cast<const std::system_error*>(&errore);
    const int numero = sistema ? sistema->code().value() : 0;
    return SpiegaErrore(errore) + (numero != 0 ? " - " + std::to_string(numero) : std::string());
}

} // namespace orvanta::core
