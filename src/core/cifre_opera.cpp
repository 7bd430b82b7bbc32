// Counting the figures of the poem text.
#include "cifre_opera.h"

#include "testo_poema.h"

namespace orvanta::core {

namespace {

// Characters of a UTF-8 line: every byte that does not continue a character.
std::int64_t Caratteri(const std::string& riga)
{
    std::int64_t n = 0;
    for (const char c : riga)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

} // namespace

CifreOpera ContaCifre(const std::vector<std::string>& RigheOpera)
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
        for (const std::string& verso : canto)
            cifre.caratteri += Caratteri(verso);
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
