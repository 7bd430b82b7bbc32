// Installing a user's poem text: read the file (a regular file of sensible size only, so
// that a FIFO, a device or a huge file is refused before anything waits or fills memory),
// convert it, and write it atomically where the program looks for it.
#include "core/importa/importa.h"

#include "core/sistema/file_normale.h"
#include "core/sistema/risorse.h"
#include "core/sistema/scrittura_atomica.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace orvanta::core {

namespace {

std::string MegaByte(std::uintmax_t byte)
{
    return std::to_string(byte / (1024 * 1024)) + " MB";
}

std::string LeggiEdizione(const std::string& percorso)
{
    // One byte over the limit tells a file that grew while it was read.
    auto byte = LeggiFileNormale(percorso, DimensioneMassimaEdizione + 1);
    if (byte && byte->size() <= DimensioneMassimaEdizione)
        return std::move(*byte);
    if (byte)
        throw ErroreImportazione(0, "il file è cresciuto oltre gli " +
                                        MegaByte(DimensioneMassimaEdizione) +
                                        " ammessi mentre veniva letto");
    switch (errno) {
    case EISDIR:
        throw ErroreImportazione(0, "è una cartella, non un file");
    case EINVAL:
        throw ErroreImportazione(0, "non è un file normale (è una FIFO, un dispositivo o un "
                                    "socket): si importa soltanto da un file");
    case EFBIG: {
        std::error_code ignora;
        throw ErroreImportazione(0, "il file è di " +
                                        MegaByte(std::filesystem::file_size(percorso, ignora)) +
                                        ", più degli " + MegaByte(DimensioneMassimaEdizione) +
                                        " ammessi: non è un'edizione del poema");
    }
    default:
        throw std::system_error(errno, std::generic_category(), "impossibile leggere " + percorso);
    }
}

} // namespace

Importazione ImportaTesto(const std::string& percorso)
{
    Importazione importazione;
    const std::string testo = ConvertiTesto(LeggiEdizione(percorso), &importazione.scarti);
    importazione.destinazione = PercorsoTestoUtente();
    std::filesystem::create_directories(
        std::filesystem::path(importazione.destinazione).parent_path());
    ScriviFileAtomico(importazione.destinazione,
                      {reinterpret_cast<const unsigned char*>(testo.data()), testo.size()});
    return importazione;
}

} // namespace orvanta::core
