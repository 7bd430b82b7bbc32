// The text in use, without the temporary folder.
#include "core/testo/testo_in_uso.h"

#include "core/sistema/risorse.h"

#include <sys/stat.h>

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

} // namespace orvanta::core
