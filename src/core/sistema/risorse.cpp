// Resource lookup and extraction.
#include "core/sistema/risorse.h"

#include "core/sistema/cartella_temp.h"
#include "core/sistema/cartelle_xdg.h"
#include "core/sistema/file_normale.h"
#include "core/sistema/risorse_incorporate.h"
#include "core/sistema/scrittura_atomica.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>

namespace orvanta::core {

namespace {

// True when the entry at the path is a regular file (not a link) holding exactly `dati`:
// the sizes first, from the entry alone, then the bytes.
bool GiaAttuale(const std::string& percorso, std::span<const unsigned char> dati)
{
    struct stat st {};
    if (::lstat(percorso.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::size_t>(st.st_size) != dati.size())
        return false;
    const std::optional<std::string> presente = LeggiFileNormale(percorso, dati.size());
    return presente &&
           std::equal(presente->begin(), presente->end(), dati.begin(), dati.end(),
                      [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; });
}

} // namespace

std::span<const unsigned char> DatiRisorsa(int id)
{
    for (std::size_t i = 0; i < numero_risorse_incorporate; ++i)
        if (risorse_incorporate[i].id == id)
            return risorse_incorporate[i].dati;
    return {};
}

std::string CartellaDatiUtente()
{
    return CartellaBaseXdg("XDG_DATA_HOME", "/.local/share") + "/orvanta/";
}

std::string PercorsoTestoUtente()
{
    return CartellaDatiUtente() + "orvanta.plq";
}

bool EstraiRisorsa(const std::string& nome, int id)
{
    try {
        const std::string destinazione = CartellaTemp() + nome;
        // The user's text only when it is a regular file of sensible size: anything else
        // there (a FIFO, a device, a huge file) must neither hold up the start nor fill
        // the memory, and the built-in text serves instead.
        const std::optional<std::string> utente =
            id == RisorsaPoema ? LeggiFileNormale(PercorsoTestoUtente()) : std::nullopt;
        std::span<const unsigned char> dati = DatiRisorsa(id);
        if (utente && !utente->empty())
            dati = {reinterpret_cast<const unsigned char*>(utente->data()), utente->size()};
        if (dati.empty())
            return false;
        // A resource lost in a crash is written again at the next start, which finds it
        // missing or different: it need not wait for the disk.
        if (!GiaAttuale(destinazione, dati))
            ScriviFileAtomico(destinazione, dati, Durata::Rigenerabile);
        RicordaFileScritto(destinazione);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace orvanta::core
