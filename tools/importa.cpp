// Installing a user's poem text: read, convert, and write it atomically where the
// program looks for it.
#include "importa.h"

#include "risorse.h"
#include "scrittura_atomica.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace orvanta::core {

std::string ImportaTesto(const std::string& percorso)
{
    std::ifstream file(percorso, std::ios::binary);
    if (!file)
        throw std::system_error(errno, std::generic_category(), "impossibile leggere " + percorso);
    const std::string byte{std::istreambuf_iterator<char>(file), {}};
    // Reaching end of file sets only failbit, so only a real read error throws here, reported as
    // EIO.
    if (file.bad())
        throw std::system_error(EIO, std::generic_category(), "impossibile leggere " + percorso);
    // Conversion runs before anything touches the destination, so a refused text throws
    // ErroreImportazione and leaves the installed text as it was.
    const std::string testo = ConvertiTesto(byte);
    const std::string destinazione = PercorsoTestoUtente();
    // The folder may not exist on a first import; a failure throws std::filesystem::error, a
    // std::system_error.
    std::filesystem::create_directories(std::filesystem::path(destinazione).parent_path());
    ScriviFileAtomico(destinazione,
                      {reinterpret_cast<const unsigned char*>(testo.data()), testo.size()});
    return destinazione;
}

} // namespace orvanta::core
