// Fuzz target of the biography reader: any file gives its text, its section names and
// their paragraphs, never a crash or a read past the data.
#include "core/testo/biografia.h"
#include "file_temporaneo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n)
{
    const auto testo = orvanta::core::LeggiTestoIni(ScriviInput(dati, n));
    if (!testo)
        return 0;
    orvanta::core::TestoInteroIni(*testo);
    for (const auto& nome : orvanta::core::SezioniIni(*testo))
        orvanta::core::TestoSezioneIni(*testo, nome);
    orvanta::core::TestoSezioneIni(*testo, "Bibliografia");
    return 0;
}
