// Fuzz target of the poem text readers: any file gives cantos, lists and tables that hold
// its lines, never a read past the data, a crash or a hang.
#include "file_temporaneo.h"
#include "testo_poema.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n)
{
    const std::string percorso = ScriviInput(dati, n);
    for (int g : {1, 2, 3, 100})
        orvanta::core::LeggiCanto(percorso, g);
    if (const auto lista = orvanta::core::ListaOpera(percorso))
        for (std::size_t i = 0; i < lista->size(); ++i)
            orvanta::core::NumeroVersoOpera(*lista, i);
    orvanta::core::TabellaOpera(percorso);
    return 0;
}
