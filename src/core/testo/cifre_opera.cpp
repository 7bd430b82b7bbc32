// Counting the figures of the poem text.
#include "core/testo/cifre_opera.h"

#include "core/testo/testo_poema.h"

namespace orvanta::core {

CifreOpera ContaCifre(const TabellaRighe& RigheOpera)
{
    CifreOpera cifre;
    for (const auto canto : CantiOpera(RigheOpera)) {
        // Two empty lines in a row open a canto without verses, which is none to count.
        if (canto.empty())
            continue;
        const auto versi = static_cast<std::int64_t>(canto.size());
        ++cifre.canti;
        cifre.versi += versi;
        // The verse after the last complete tercet closes the canto alone.
        cifre.terzine += (versi - 1) / 3;
        // ISO 8859-1: a character to a byte.
        for (const std::string_view verso : canto)
            cifre.caratteri += static_cast<std::int64_t>(verso.size());
    }
    return cifre;
}

std::string ConMigliaia(std::int64_t n)
{
    std::string cifre = std::to_string(n < 0 ? -n : n);
    for (auto i = static_cast<std::ptrdiff_t>(cifre.size()) - 3; i > 0; i -= 3)
        cifre.insert(static_cast<std::size_t>(i), 1, '.');
    return n < 0 ? "-" + cifre : cifre;
}

} // namespace orvanta::core
