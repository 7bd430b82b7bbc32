// Readers of the poem text file. Lines are decoded from ISO 8859-1 as they are read.
#include "core/testo/testo_poema.h"

#include "core/testo/cantiche.h"
#include "core/testo/latin1.h"
#include "core/testo/lettore_righe.h"

namespace orvanta::core {

std::optional<std::vector<std::string>> LeggiCanto(const std::string& percorso, int g)
{
    LettoreRighe file(percorso);
    if (!file.Aperto())
        return std::nullopt;
    return LeggiCanto(file, g);
}

std::vector<std::string> LeggiCanto(LettoreRighe& file, int g)
{
    std::vector<std::string> versi;
    std::string riga;
    int contaCanti = 0;
    while (file.Riga(riga)) {
        if (!riga.empty() || ++contaCanti != g)
            continue;
        // The canto is complete at the next empty line; nothing after it matters.
        while (file.Riga(riga) && !riga.empty())
            versi.push_back(DaLatin1(riga));
        break;
    }
    return versi;
}

std::optional<std::vector<VoceOpera>> ListaOpera(const std::string& percorso)
{
    LettoreRighe file(percorso);
    if (!file.Aperto())
        return std::nullopt;
    std::vector<VoceOpera> lista;
    lista.reserve(14400);
    std::string riga;
    int c = 0;
    bool prima = true;
    while (file.Riga(riga)) {
        const int tag = riga.empty() ? ++c : c;
        // The first line (the empty line that opens canto 1) is counted but not kept.
        if (!prima)
            lista.push_back({DaLatin1(riga), tag});
        prima = false;
    }
    return lista;
}

int NumeroVersoOpera(const std::vector<VoceOpera>& lista, std::size_t i)
{
    for (std::size_t j = i; j-- > 0;)
        if (lista[j].testo.empty())
            return static_cast<int>(i - j);
    return static_cast<int>(i + 1);
}

TabellaRighe::TabellaRighe(LettoreRighe& file)
{
    LettoreRighe byte(file.Resto(testo_));
    righe_.reserve(14400);
    for (std::string_view riga; byte.Riga(riga);)
        righe_.push_back(riga);
}

std::optional<TabellaRighe> TabellaOpera(const std::string& percorso)
{
    LettoreRighe file(percorso);
    if (!file.Aperto())
        return std::nullopt;
    return TabellaRighe(file);
}

std::vector<std::span<const std::string_view>> CantiOpera(const TabellaRighe& RigheOpera)
{
    // Cantos are cut at the empty lines of the text, whatever their positions, so that a
    // text the user installed reads as well as the built-in one.
    const std::span<const std::string_view> righe = RigheOpera.Righe();
    std::vector<std::span<const std::string_view>> canti;
    std::optional<std::size_t> inizio;
    for (std::size_t i = 0; i <= righe.size(); ++i) {
        if (i < righe.size() && !righe[i].empty())
            continue;
        // An empty line closes the last canto; nothing after it is a canto of its own.
        const bool fine = i == righe.size();
        if (inizio && !(fine && *inizio == i))
            canti.push_back(righe.subspan(*inizio, i - *inizio));
        if (canti.size() == static_cast<std::size_t>(NumeroCanti))
            break;
        inizio = i + 1;
    }
    return canti;
}

} // namespace orvanta::core
