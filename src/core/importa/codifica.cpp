// A plain-text edition's bytes as lines of UTF-8: the encoding (UTF-8, else Windows-1252,
// of which ISO 8859-1's printable characters are a part) and the line ends (LF, CR LF, CR).
#include "core/importa/edizione.h"
#include "core/importa/intestazioni.h"
#include "core/testo/utf8.h"

#include <algorithm>
#include <array>

namespace orvanta::core {

namespace {

// Windows-1252 puts typographic marks where ISO 8859-1 has control characters; the
// five unassigned bytes stay controls, which a verse refuses.
constexpr std::array<char32_t, 32> windows1252{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::string DaWindows1252(std::string_view byte)
{
    std::string utf8;
    utf8.reserve(byte.size() + byte.size() / 8);
    for (std::size_t i = 0; i < byte.size();) {
        std::size_t j = i;
        while (j < byte.size() && static_cast<unsigned char>(byte[j]) < 0x80)
            ++j;
        utf8.append(byte.substr(i, j - i));
        if (j == byte.size())
            break;
        const auto b = static_cast<unsigned char>(byte[j]);
        AggiungiUtf8(utf8, CarattereWindows1252(b));
        i = j + 1;
    }
    return utf8;
}

// UTF-16 text has a NUL in every other byte wherever it writes Latin letters.
bool SembraUtf16(std::string_view byte)
{
    if (byte.starts_with("\xFF\xFE") || byte.starts_with("\xFE\xFF"))
        return true;
    const std::size_t campione = std::min<std::size_t>(byte.size(), 4096);
    std::size_t pari = 0, dispari = 0;
    for (std::size_t i = 0; i < campione; ++i)
        if (byte[i] == '\0')
            ++(i % 2 ? dispari : pari);
    const std::size_t nul = pari + dispari;
    return campione >= 4 && nul * 4 >= campione && std::max(pari, dispari) * 10 >= nul * 9;
}

} // namespace

char32_t CarattereWindows1252(unsigned char b)
{
    return b >= 0x80 && b < 0xA0 ? windows1252[b - 0x80] : char32_t{b};
}

bool RigaVuota(std::string_view riga)
{
    return SenzaSpaziAgliEstremi(riga).empty();
}

void TroppeRighe(int numero)
{
    throw ErroreImportazione(numero, "il file ha più di " + std::to_string(RigheMassime) +
                                         " righe scritte: un'edizione del poema ne ha molte meno");
}

std::vector<Riga> RigheTesto(std::string_view byte)
{
    if (byte.empty())
        throw ErroreImportazione(0, "il file è vuoto");
    if (SembraUtf16(byte))
        throw ErroreImportazione(
            0, "il file è in UTF-16: salvalo come testo in UTF-8 o ISO 8859-1 e riprova");
    if (byte.starts_with("\xEF\xBB\xBF"))
        byte.remove_prefix(3);
    std::string convertito;
    if (!Utf8Valido(byte)) {
        convertito = DaWindows1252(byte);
        byte = convertito;
    }
    std::vector<Riga> righe;
    righe.reserve(std::min(byte.size() / 32, RigheMassime));
    int numero = 0, vuote = 0;
    for (std::size_t inizio = 0; inizio < byte.size();) {
        std::size_t fine = inizio;
        while (fine < byte.size() && byte[fine] != '\n' && byte[fine] != '\r')
            ++fine;
        const std::string_view riga = byte.substr(inizio, fine - inizio);
        ++numero;
        if (RigaVuota(riga)) {
            ++vuote;
        } else {
            if (righe.size() == RigheMassime)
                TroppeRighe(numero);
            righe.push_back({std::string(riga), numero, vuote});
            vuote = 0;
        }
        inizio = fine + 1;
        if (fine + 1 < byte.size() && byte[fine] == '\r' && byte[fine + 1] == '\n')
            ++inizio;
    }
    return righe;
}

} // namespace orvanta::core
