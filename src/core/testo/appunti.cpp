// The copy command's text.
#include "core/testo/appunti.h"

#include "core/testo/numero_romano.h"

namespace orvanta::core {

std::string RigaRiferimento(std::string_view libro, int canto)
{
    // The canto number is written as a Roman numeral, as in "Canto V".
    return "Ostrana Orvanta - " + std::string(libro) + ", Canto " + NumeroRomano(canto);
}

std::string RigaRiferimento(std::string_view libro, int canto, int primo, int ultimo)
{
    const std::string riga = RigaRiferimento(libro, canto);
    // When the two are equal a single verse is named: (7, 7) gives ", Verso 7", and (0, 0) leaves
    // nothing after ", Verso ". (4, 10) gives ", Versi 4 - 10".
    if (primo == ultimo)
        return riga + ", Verso " + (primo == 0 ? std::string() : std::to_string(primo));
    return riga + ", Versi " + std::to_string(primo) + " - " + std::to_string(ultimo);
}

namespace {

// Each line followed by the line end, then the line end twice.
void Righe(std::string& testo, const std::vector<std::string>& righe, std::string_view fineRiga)
{
    // Every line gets its own line end, and the two extra ones leave two empty lines before
    // whatever follows.
    for (const std::string& riga : righe)
        testo.append(riga).append(fineRiga);
    testo.append(fineRiga).append(fineRiga);
}

} // namespace

std::string TestoAppunti(const std::vector<std::string>& versi, std::string_view riferimento,
                         std::string_view crediti, std::string_view fineRiga)
{
    std::string testo;
    Righe(testo, versi, fineRiga);
    // The credits come last, with no line end after them.
    testo.append(riferimento).append(fineRiga).append(fineRiga);
    return testo.append(crediti);
}

std::string TestoAppunti(const std::vector<std::string>& versi,
                         const std::vector<std::string>& righeFronte, std::string_view riferimento,
                         std::string_view rigaFronte, std::string_view crediti,
                         std::string_view fineRiga)
{
    std::string testo;
    Righe(testo, versi, fineRiga);
    // The second text follows the verses with the same spacing, and rigaFronte stands on its own
    // line right after the reference.
    Righe(testo, righeFronte, fineRiga);
    testo.append(riferimento).append(fineRiga).append(rigaFronte).append(fineRiga).append(fineRiga);
    return testo.append(crediti);
}

} // namespace orvanta::core
