// orvanta-cli concordanza [--senza-accenti] [--parola] PAROLA: every occurrence as a line of
// keyword in context, then the counts per book and in all.
#include "argomenti.h"
#include "comandi.h"
#include "core/studio/concordanza.h"
#include "core/studio/ricerca_testo.h"
#include "core/testo/cantiche.h"

#include <string>

namespace orvanta::cli {

int ComandoConcordanza(int argc, char** argv)
{
    int stato = 0;
    auto a = PreparaRicerca(
        argc, argv, "uso: orvanta-cli concordanza [--senza-accenti] [--parola] PAROLA\n", stato);
    if (!a)
        return stato;
    std::string uscita;
    const core::ConteggiConcordanza c =
        Concordanza(a->file, a->testo, a->opzioni, [&](const core::Occorrenza& o) {
            RigaConcordanza(uscita, o);
            uscita += '\n';
            Scrivi(uscita);
        });
    if (c.totale == 0)
        uscita.append(core::Maiuscole(a->testo)).append(" non trovato!\n");
    uscita += '\n';
    for (std::size_t l = 0; l < core::Cantiche.size(); ++l)
        uscita.append(core::Cantiche[l].nome).append(": ").append(std::to_string(c.perLibro[l])) +=
            '\n';
    uscita.append("In tutto: ").append(std::to_string(c.totale)) += '\n';
    Scrivi(uscita, true);
    return c.totale > 0 ? 0 : 1;
}

} // namespace orvanta::cli
