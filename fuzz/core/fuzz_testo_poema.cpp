// Fuzz target of the poem text readers: any file gives cantos, lists and tables that hold
// its lines, never a read past the data, a crash or a hang.
#include "core/testo/testo_poema.h"
#include "file_temporaneo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n)
{
    const std::string percorso = ScriviInput(dati, n);
    for (int g : {1, 2, 3, 100})
        orvanta::core::LeggiCanto(percorso, g);
    if (const auto lista = orvanta::core::ListaOpera(percorso))
        for (std::size_t i = 0; i < lista->size(); ++i)
            orvanta::core::NumeroVersoOpera(*lista, i);
    // The table from the file and from the same bytes in memory: every line of every canto
    // read through its view, and both tables alike.
    const auto tabella = orvanta::core::TabellaOpera(percorso);
    orvanta::core::LettoreRighe memoria(std::string_view(reinterpret_cast<const char*>(dati), n));
    const orvanta::core::TabellaRighe inMemoria(memoria);
    if (!tabella) // a file beyond the size limit
        return 0;
    if (tabella->size() != inMemoria.size())
        __builtin_trap();
    std::size_t byte = 0;
    for (const auto canto : orvanta::core::CantiOpera(*tabella))
        for (const std::string_view verso : canto)
            for (const char c : verso)
                byte += static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < inMemoria.size(); ++i)
        if (inMemoria[i] != (*tabella)[i])
            __builtin_trap();
    static volatile std::size_t letti;
    letti = byte;
    return 0;
}
