// Reading "key = value" files.
#include "core/sistema/file_chiavi.h"

#include "core/testo/lettore_righe.h"

namespace orvanta::core {

namespace {

std::string Ripulita(const std::string& s)
{
    const auto primo = s.find_first_not_of(" \t\r");
    const auto ultimo = s.find_last_not_of(" \t\r");
    return primo == std::string::npos ? std::string() : s.substr(primo, ultimo - primo + 1);
}

} // namespace

void LeggiChiavi(
    const std::string& percorso,
    const std::function<void(const std::string& chiave, const std::string& valore)>& voce)
{
    // Read as the poem is, so that a FIFO or a device put in its place holds nothing up.
    LettoreRighe file(percorso);
    std::string riga;
    while (file.Riga(riga)) {
        const auto uguale = riga.find('=');
        if (riga.empty() || riga[0] == '#' || uguale == std::string::npos)
            continue;
        // The value keeps a blank at its ends only when quoted (the credit line needs one).
        std::string valore = Ripulita(riga.substr(uguale + 1));
        if (valore.size() >= 2 && valore.front() == '"' && valore.back() == '"')
            valore = valore.substr(1, valore.size() - 2);
        voce(Ripulita(riga.substr(0, uguale)), valore);
    }
}

} // namespace orvanta::core
