// Resource lookup and extraction.
#include "risorse.h"

#include "cartella_temp.h"
#include "risorse_incorporate.h"
#include "scrittura_atomica.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace orvanta::core {

// Scans the embedded table in order and gives the first entry whose id matches; an unknown id
// gives an empty span, which EstraiRisorsa treats as a failure.
std::span<const unsigned char> DatiRisorsa(int id)
{
    for (std::size_t i = 0; i < numero_risorse_incorporate; ++i)
        if (risorse_incorporate[i].id == id)
            return risorse_incorporate[i].dati;
    return {};
}

std::string CartellaDatiUtente()
{
    const char* dati = std::getenv("XDG_DATA_HOME");
    std::string base;
    // Only an absolute XDG_DATA_HOME is used; an unset, empty or relative one falls back to HOME +
    // "/.local/share", and with HOME unset too the base is "/.local/share".
    if (dati && dati[0] == '/') {
        base = dati;
    } else {
        const char* casa = std::getenv("HOME");
        base = std::string(casa ? casa : "") + "/.local/share";
    }
    return base + "/orvanta/";
}

std::string PercorsoTestoUtente()
{
    return CartellaDatiUtente() + "orvanta.plq";
}

bool EstraiRisorsa(const std::string& nome, int id)
{
    try {
        const std::string destinazione = CartellaTemp() + nome;
        // For the poem, the reader's own copy in the data folder wins over the embedded text, but
        // only when it opens, reads without a stream error and holds at least one byte; otherwise
        // the embedded data is written instead.
        if (id == RisorsaPoema) {
            std::ifstream utente(PercorsoTestoUtente(), std::ios::binary);
            if (utente) {
                const std::vector<unsigned char> byte{std::istreambuf_iterator<char>(utente), {}};
                if (!utente.bad() && !byte.empty()) {
                    ScriviFileAtomico(destinazione, byte);
                    return true;
                }
            }
        }
        const auto dati = DatiRisorsa(id);
        if (dati.empty())
            return false;
        ScriviFileAtomico(destinazione, dati);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace orvanta::core
