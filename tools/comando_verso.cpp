// orvanta-cli verso [--terzina] RIF: the verse a citation names (or its tercet, or with no
// verse the whole canto) with the reference line, as the reader's copy command writes them.
#include "argomenti.h"
#include "comandi.h"
#include "core/sistema/impostazioni.h"
#include "core/testo/appunti.h"
#include "core/testo/cantiche.h"
#include "core/testo/latin1.h"
#include "print/cornice.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace orvanta::cli {

int ComandoVerso(int argc, char** argv)
{
    const auto a = LeggiArgomenti(argc, argv, {"--terzina"});
    if (!a || a->parole.size() != 1) {
        std::cerr
            << "uso: orvanta-cli verso [--terzina] RIFERIMENTO   (per esempio \"Inf. V 100\")\n";
        return 2;
    }
    int uscita = 0;
    const auto canto = LeggiCantoCitato(a->parole[0], uscita);
    if (!canto)
        return uscita;
    const core::Citazione& c = canto->citazione;
    const std::string_view libro = core::Cantiche[static_cast<std::size_t>(c.libro)].nome;
    int primo = 1, ultimo = static_cast<int>(canto->versi.size());
    std::string riferimento = core::RigaRiferimento(libro, c.canto);
    if (c.verso) {
        // The verse after the last tercet stands alone.
        primo = a->Ha("--terzina") ? core::InizioTerzina(*c.verso) : *c.verso;
        ultimo = a->Ha("--terzina") ? std::min(primo + 2, ultimo) : *c.verso;
        riferimento = core::RigaRiferimento(libro, c.canto, primo, ultimo);
    }
    std::vector<std::string> versi;
    for (int v = primo; v <= ultimo; ++v)
        versi.push_back(core::DaLatin1(canto->versi[static_cast<std::size_t>(v - 1)]));
    const std::string testo =
        core::TestoAppunti(versi, riferimento, print::Stampe::Crediti(core::LeggiImpostazioni()),
                           "\n") +
        "\n";
    std::fwrite(testo.data(), 1, testo.size(), stdout);
    return 0;
}

} // namespace orvanta::cli
