// orvanta-cli concordanza [--senza-accenti] [--parola] [--grafico FILE] PAROLA: every
// occurrence as a line of keyword in context, then the counts per book and in all; with a
// file, the occurrences per canto as a chart in SVG or PDF.
#include "argomenti.h"
#include "comandi.h"
#include "core/studio/concordanza.h"
#include "core/studio/ricerca_testo.h"
#include "core/testo/cantiche.h"
#include "grafico_file.h"

#include <optional>
#include <string>

namespace orvanta::cli {

int ComandoConcordanza(int argc, char** argv)
{
    int stato = 0;
    auto a = PreparaRicerca(argc, argv,
                            "uso: orvanta-cli concordanza [--senza-accenti] [--parola] "
                            "[--grafico FILE.svg|FILE.pdf] PAROLA\n",
                            stato, {"--grafico"});
    if (!a)
        return stato;
    const auto grafico = a->altre.find("--grafico");
    std::optional<FormatoGrafico> formato;
    if (grafico != a->altre.end() && !(formato = FormatoDelGrafico(grafico->second)))
        return 2;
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
    // A word the poem lacks still has its chart, all of it at 0: the file is what was asked.
    if (formato) {
        const core::Grafico g = core::GraficoDistribuzione(a->testo, c.perCanto);
        if (ScriviGrafici(grafico->second, *formato, "Concordanza", std::span(&g, 1)) != 0)
            return 1;
    }
    return c.totale > 0 ? 0 : 1;
}

} // namespace orvanta::cli
