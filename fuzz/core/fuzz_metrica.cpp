// Fuzz target of the scansion: any bytes as one line and line by line, scanned and marked;
// never a crash, a hang or a read past the line, and the syllables always follow each other
// to the line's end.
#include "core/metrica/metrica.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Controlla(std::string_view riga, orvanta::core::Scansione& s)
{
    orvanta::core::Scandisci(riga, s);
    for (std::size_t i = 0; i < s.sillabe.size(); ++i) {
        const auto fine = i + 1 < s.sillabe.size() ? s.sillabe[i + 1].inizio : riga.size();
        if (s.sillabe[i].inizio >= s.sillabe[i].fine || s.sillabe[i].fine != fine)
            std::abort();
    }
    if (orvanta::core::VersoSillabato(riga, s).size() != riga.size() + s.sillabe.size())
        std::abort();
    static_cast<void>(orvanta::core::SchemaAccenti(s));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n)
{
    const std::string_view byte(reinterpret_cast<const char*>(dati), n);
    orvanta::core::Scansione s;
    Controlla(byte, s);
    for (std::size_t da = 0; da <= byte.size();) {
        const std::size_t a = std::min(byte.find('\n', da), byte.size());
        Controlla(byte.substr(da, a - da), s);
        da = a + 1;
    }
    return 0;
}
