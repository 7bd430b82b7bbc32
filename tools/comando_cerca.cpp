// orvanta-cli cerca [--senza-accenti] [--parola] TESTO: every hit of the whole-work search,
// found as the search view finds them, one line each. The search runs over the poem's own
// bytes; only the lines printed are converted to UTF-8.
#include "argomenti.h"
#include "comandi.h"
#include "core/studio/ricerca_opera.h"
#include "core/studio/ricerca_testo.h"
#include "core/testo/citazioni.h"
#include "core/testo/latin1.h"

#include <string>

namespace orvanta::cli {

int ComandoCerca(int argc, char** argv)
{
    int stato = 0;
    auto a = PreparaRicerca(argc, argv,
                            "uso: orvanta-cli cerca [--senza-accenti] [--parola] TESTO\n", stato);
    if (!a)
        return stato;
    std::string uscita;
    const int colpi =
        CercaOccorrenze(a->file, a->testo, a->opzioni, [&](const core::Occorrenza& colpo) {
            uscita.append(core::RiferimentoBreve(colpo.riga.canto, colpo.riga.verso)).append(": ");
            core::AggiungiDaLatin1(uscita, colpo.testo);
            uscita += '\n';
            Scrivi(uscita);
        });
    if (colpi == 0)
        uscita.append(core::Maiuscole(a->testo)).append(" non trovato!\n");
    uscita.append(Conteggio(colpi, "risultato", "risultati")) += '\n';
    Scrivi(uscita, true);
    return colpi == 0 ? 1 : 0;
}

} // namespace orvanta::cli
