// Settings file: UTF-8, "key = value" lines, "#" starts a comment line.
#include "core/sistema/impostazioni.h"

#include "core/sistema/cartelle_xdg.h"
#include "core/testo/lettore_righe.h"

#include <array>

namespace orvanta::core {

namespace {

struct Chiave {
    const char* nome;
    std::string Impostazioni::*campo;
};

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

std::string Ripulita(const std::string& s)
{
    const auto primo = s.find_first_not_of(" \t\r");
    const auto ultimo = s.find_last_not_of(" \t\r");
    return primo == std::string::npos ? std::string() : s.substr(primo, ultimo - primo + 1);
}

} // namespace

std::string PercorsoImpostazioni()
{
    return CartellaBaseXdg("XDG_CONFIG_HOME", "/.config") + "/orvanta/impostazioni.conf";
}

Impostazioni LeggiImpostazioni()
{
    Impostazioni impostazioni;
    // Read as the poem is, so that a FIFO or a device put in its place holds nothing up.
    LettoreRighe file(PercorsoImpostazioni());
    std::string riga;
    while (file.Riga(riga)) {
        const auto uguale = riga.find('=');
        if (riga.empty() || riga[0] == '#' || uguale == std::string::npos)
            continue;
        const std::string nome = Ripulita(riga.substr(0, uguale));
        // The value keeps a trailing blank only when quoted, as the credit line needs one.
        std::string valore = Ripulita(riga.substr(uguale + 1));
        if (valore.size() >= 2 && valore.front() == '"' && valore.back() == '"')
            valore = valore.substr(1, valore.size() - 2);
        for (const auto& chiave : chiavi)
            if (nome == chiave.nome)
                impostazioni.*chiave.campo = valore;
    }
    return impostazioni;
}

} // namespace orvanta::core
