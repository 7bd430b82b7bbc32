// Fuzz target of the study aids over the poem's bytes: any text, read from a file in
// chunks and from memory, walked line by line and in runs of lines, searched with every
// option, cut into cantos, rhymes and word counts, and any citation read against it;
// never a read past the data, a crash or a hang.
#include "core/studio/concordanza.h"
#include "core/studio/frequenze.h"
#include "core/studio/rime.h"
#include "core/testo/cantiche.h"
#include "core/testo/citazioni.h"
#include "core/testo/righe_opera.h"
#include "file_temporaneo.h"

#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n)
{
    using namespace orvanta::core;
    const std::string_view byte(reinterpret_cast<const char*>(dati), n);
    // The first line, up to 40 bytes, is also the searched text and the citation.
    const std::string_view cercato =
        byte.substr(0, std::min(byte.find_first_of("\r\n"), std::size_t{40}));
    const std::string percorso = ScriviInput(dati, n);
    for (const bool senzaAccenti : {false, true})
        for (const bool parolaIntera : {false, true}) {
            LettoreRighe file(percorso);
            std::string riga;
            Concordanza(file, cercato, {senzaAccenti, parolaIntera}, [&](const Occorrenza& o) {
                riga.clear();
                RigaConcordanza(riga, o, 60);
            });
        }
    LettoreRighe memoria(byte);
    const Frequenze frequenze(memoria);
    LettoreRighe file(percorso);
    IndiceRime(file, [](const GruppoRima&) {});
    LettoreRighe ancora(byte);
    for (std::string_view b = ancora.Blocco(); !b.empty(); b = ancora.Blocco()) {
    }
    LetturaCitazione lettura = LeggiCitazione(cercato);
    if (lettura.esito == EsitoCitazione::Valida) {
        LettoreRighe canti(byte);
        const Citazione& c = lettura.citazione;
        VerificaVerso(lettura, static_cast<int>(
                                   VersiDelCanto(canti, IndiceGlobale(c.libro, c.canto)).size()));
    }
    PiegaDesinenza(cercato);
    return 0;
}
