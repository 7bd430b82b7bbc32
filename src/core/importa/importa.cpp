// Installing a user's poem text: read the file (a regular file of sensible size only, so
// that a FIFO, a device or a huge file is refused before anything waits or fills memory),
// convert it, keep the text it replaces and write it atomically where the program looks
// for it; or only tell what it would install; or put the kept text back.
#include "core/importa/importa.h"

#include "core/sistema/file_normale.h"
#include "core/sistema/risorse.h"
#include "core/sistema/scrittura_atomica.h"
#include "core/testo/cantiche.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace orvanta::core {

namespace {

std::string MegaByte(std::uintmax_t byte)
{
    return std::to_string(byte / (1024 * 1024)) + " MB";
}

// The cantos and verses per book of a text in the program's format: an empty line opens
// each canto, and the text ends with two empty lines and a NUL line.
void Conta(std::string_view testo, Importazione& importazione)
{
    int g = 0;
    for (std::size_t inizio = 0; inizio < testo.size();) {
        const std::size_t fine = std::min(testo.find("\r\n", inizio), testo.size());
        if (fine == inizio) {
            if (++g <= NumeroCanti)
                ++importazione.canti[static_cast<std::size_t>(RiferimentoCanto(g).libro)];
        } else if (g >= 1 && g <= NumeroCanti && testo[inizio] != '\0') {
            ++importazione.versi[static_cast<std::size_t>(RiferimentoCanto(g).libro)];
        }
        inizio = fine + 2;
    }
}

std::span<const unsigned char> Byte(std::string_view s)
{
    return {reinterpret_cast<const unsigned char*>(s.data()), s.size()};
}

// The installed text, empty when there is none; a text that cannot be read as a regular
// file is an error, so that nothing is replaced without being kept.
std::string Installato(const std::string& percorso)
{
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(percorso, ec)))
        return {};
    auto byte = LeggiFileNormale(percorso);
    if (!byte)
        throw std::system_error(errno, std::generic_category(),
                                "impossibile conservare il testo installato " + percorso);
    return std::move(*byte);
}

Importazione Converti(const std::string& percorso, std::string& testo)
{
    Importazione importazione;
    testo = ConvertiTesto(LeggiEdizione(percorso), &importazione.scarti);
    Conta(testo, importazione);
    return importazione;
}

} // namespace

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

std::string PercorsoTestoPrecedente()
{
    return PercorsoTestoUtente() + ".precedente";
}

Importazione ProvaTesto(const std::string& percorso)
{
    std::string testo;
    return Converti(percorso, testo);
}

Importazione ImportaTesto(const std::string& percorso)
{
    std::string testo;
    Importazione importazione = Converti(percorso, testo);
    importazione.destinazione = PercorsoTestoUtente();
    std::filesystem::create_directories(
        std::filesystem::path(importazione.destinazione).parent_path());
    ScriviFileAtomico(PercorsoTestoPrecedente(), Byte(Installato(importazione.destinazione)));
    ScriviFileAtomico(importazione.destinazione, Byte(testo));
    return importazione;
}

std::string AnnullaImportazione()
{
    const std::string destinazione = PercorsoTestoUtente();
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(PercorsoTestoPrecedente(), ec)))
        throw ErroreImportazione(0, "nessuna importazione da annullare");
    const std::string precedente = Installato(PercorsoTestoPrecedente());
    const std::string attuale = Installato(destinazione);
    ScriviFileAtomico(PercorsoTestoPrecedente(), Byte(attuale));
    if (precedente.empty())
        std::filesystem::remove(destinazione);
    else
        ScriviFileAtomico(destinazione, Byte(precedente));
    return destinazione;
}

} // namespace orvanta::core
