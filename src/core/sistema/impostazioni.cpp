// Settings file: UTF-8, "key = value" lines, "#" starts a comment line.
#include "core/sistema/impostazioni.h"

#include "core/sistema/cartelle_xdg.h"
#include "core/sistema/file_chiavi.h"

#include <array>

namespace orvanta::core {

namespace {

// Pairs a key name with a pointer to the Impostazioni string member it sets, so one table drives
// every assignment.
struct Chiave {
    const char* nome;
    std::string Impostazioni::*campo;
};

// Adding a setting takes a member and one row here, with the array's count raised.
constexpr std::array<Chiave, 10> chiavi{{
    {"prefisso_crediti_splash", &Impostazioni::prefissoCreditiSplash},
    {"prefisso_crediti_info", &Impostazioni::prefissoCreditiInfo},
    {"anni_nota_legale", &Impostazioni::anniNotaLegale},
    {"riga_crediti", &Impostazioni::rigaCrediti},
    {"creatore", &Impostazioni::creatore},
    {"produttore", &Impostazioni::produttore},
    {"autore", &Impostazioni::autore},
    {"email", &Impostazioni::email},
    {"sito", &Impostazioni::sito},
    {"sito_suggerimento", &Impostazioni::sitoSuggerimento},
}};

} // namespace

std::string PercorsoImpostazioni()
{
    // With XDG_CONFIG_HOME unset and HOME=/home/a, this gives
    // /home/a/.config/orvanta/impostazioni.conf.
    return CartellaBaseXdg("XDG_CONFIG_HOME", "/.config") + "/orvanta/impostazioni.conf";
}

Impostazioni LeggiImpostazioni()
{
    Impostazioni impostazioni;
    LeggiChiavi(PercorsoImpostazioni(), [&](const std::string& nome, const std::string& valore) {
        // Each key is compared with every row: an unknown name matches none and is dropped, and a
        // key repeated in the file keeps its last value.
        for (const auto& chiave : chiavi)
            if (nome == chiave.nome)
                impostazioni.*chiave.campo = valore;
    });
    return impostazioni;
}

} // namespace orvanta::core
