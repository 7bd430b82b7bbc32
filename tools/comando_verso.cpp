// orvanta-cli verso [--terzina] [--a-fronte NOME] RIF: the verse a citation names (or its
// tercet, or with no verse the whole canto) with the reference line, as the reader's copy
// command writes them, and the lines of a second text aligned with it.
#include "argomenti.h"
#include "comandi.h"
#include "core/fronte/allineamento.h"
#include "core/sistema/impostazioni.h"
#include "core/testo/appunti.h"
#include "core/testo/cantiche.h"
#include "core/testo/latin1.h"
#include "print/cornice.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace orvanta::cli {

namespace {

// Below the verses [primo, ultimo] (1-based), the lines of the second text that stand
// beside them, as the reader aligns them, and how they were aligned.
int AFronte(const std::string& nome, const CantoCitato& canto, int primo, int ultimo)
{
    const auto testo = LeggiAFronte(nome);
    if (!testo)
        return 1;
    const int g = core::IndiceGlobale(canto.citazione.libro, canto.citazione.canto);
    const core::CantoAFronte& fronte = testo->canti[static_cast<std::size_t>(g - 1)];
    const auto allineamento =
        core::AllineaCanto(static_cast<int>(canto.versi.size()), fronte.righe, fronte.strofe);
    int da = -1, a = -1, versoDa = 0, versoA = 0;
    for (const auto& b : allineamento.blocchi)
        if (b.primoVerso < ultimo && b.primoVerso + b.versi >= primo) {
            if (da < 0) {
                da = b.primaRiga;
                versoDa = b.primoVerso + 1;
            }
            a = b.primaRiga + b.righe;
            versoA = b.primoVerso + b.versi;
        }
    std::string uscita = "\n";
    for (int r = std::max(da, 0); r < a; ++r)
        uscita += fronte.righe[static_cast<std::size_t>(r)] + "\n";
    static constexpr std::string_view modi[] = {"riga per riga", "per terzine", "in proporzione"};
    uscita +=
        "[" + testo->nome + ", " + std::string(modi[static_cast<std::size_t>(allineamento.modo)]);
    if (allineamento.modo != core::ModoAllineamento::RigaPerRiga && versoDa > 0)
        uscita += ": accanto ai versi " + std::to_string(versoDa) + "-" + std::to_string(versoA);
    uscita += "]\n";
    std::fwrite(uscita.data(), 1, uscita.size(), stdout);
    return 0;
}

} // namespace

int ComandoVerso(int argc, char** argv)
{
    const auto a = LeggiArgomenti(argc, argv, {"--terzina"}, {"--a-fronte"});
    if (!a || a->parole.size() != 1) {
        std::cerr << "uso: orvanta-cli verso [--terzina] [--a-fronte NOME] RIFERIMENTO   (per "
                     "esempio \"Inf. V 100\")\n";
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
    if (a->Ha("--a-fronte"))
        return AFronte(a->opzioni.at("--a-fronte"), *canto, primo, ultimo);
    return 0;
}

} // namespace orvanta::cli
