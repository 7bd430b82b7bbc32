// orvanta-cli rime DESINENZA: every rhyme group whose rhyme ends so, with its words and
// their verses; orvanta-cli rime --verso RIF: the verses that rhyme with one verse.
#include "argomenti.h"
#include "comandi.h"
#include "core/studio/rime.h"
#include "core/testo/cantiche.h"
#include "core/testo/citazioni.h"
#include "core/testo/latin1.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace orvanta::cli {

namespace {

// Printed on standard error when the arguments are wrong, and again after an ending that cannot be
// read as letters.
const char* const uso = "uso: orvanta-cli rime DESINENZA | rime --verso RIFERIMENTO\n";

// Writes raw bytes with fwrite rather than through a stream, then hands back the given status so
// that callers can print and return in one statement.
int Stampa(const std::string& uscita, int stato)
{
    std::fwrite(uscita.data(), 1, uscita.size(), stdout);
    return stato;
}

// When the citation cannot be read, LeggiCantoCitato puts the exit status into uscita and that
// status is returned. For "Inf. V 100", the output is verse 100 followed by every other verse in
// its rhyme group. A verse in no group prints "nessuna rima" and still exits with 0.
int RimeDelVerso(std::string_view testo)
{
    int uscita = 0;
    const auto canto = LeggiCantoCitato(testo, uscita);
    if (!canto)
        return uscita;
    const core::Citazione& c = canto->citazione;
    if (!c.verso) {
        std::cerr << "orvanta-cli: manca il verso: scrivi per esempio \"Inf. V 100\"\n";
        return 2;
    }
    const int g = core::IndiceGlobale(c.libro, c.canto);
    // Verse numbers are 1-based, so verse v is element v - 1 of the canto's lines.
    const auto verso = [&](int v) {
        return core::RiferimentoBreve(g, v) + ": " +
               core::DaLatin1(canto->versi[static_cast<std::size_t>(v - 1)]) + '\n';
    };
    std::string uscitaTesto = verso(*c.verso);
    const auto gruppi = core::RimeCanto(g, canto->versi);
    // Only the first group that holds the cited verse is reported.
    const auto gruppo = std::ranges::find_if(gruppi, [&](const core::GruppoRima& r) {
        return std::ranges::find(r.versi, *c.verso) != r.versi.end();
    });
    if (gruppo == gruppi.end())
        return Stampa(uscitaTesto + "nessuna rima\n", 0);
    uscitaTesto += "rima in -" + gruppo->rimaScritta + " con:\n";
    // The cited verse was already printed at the top, so it is skipped here.
    for (const int v : gruppo->versi)
        if (v != *c.verso)
            uscitaTesto += verso(v);
    return Stampa(uscitaTesto, 0);
}

// A leading dash is optional, so "-ura" and "ura" give the same key. A key that cannot be folded,
// or that folds to nothing, is a usage error with status 2.
int RimeInDesinenza(std::string_view desinenza)
{
    const auto chiave =
        core::PiegaDesinenza(desinenza.starts_with('-') ? desinenza.substr(1) : desinenza);
    if (!chiave || chiave->empty()) {
        std::cerr << "orvanta-cli: la desinenza va scritta in lettere, per esempio \"ura\"\n"
                  << uso;
        return 2;
    }
    auto file = TestoDelPoema();
    if (!file)
        return 1;
    std::string uscita;
    int gruppi = 0;
    // The match is made on the folded rhyme, while the output shows its written form. parole[i]
    // and versi[i] belong together by index.
    IndiceRime(*file, [&](const core::GruppoRima& gruppo) {
        if (!gruppo.rima.ends_with(*chiave))
            return;
        ++gruppi;
        uscita += "-" + gruppo.rimaScritta + ":";
        for (std::size_t i = 0; i < gruppo.versi.size(); ++i)
            uscita += (i == 0 ? " " : ", ") + gruppo.parole[i] + " (" +
                      core::RiferimentoBreve(gruppo.canto, gruppo.versi[i]) + ")";
        uscita += '\n';
    });
    if (gruppi == 0)
        uscita += "Nessuna rima in -" + *chiave + "\n";
    // The count line is always printed. The status is 1 when no group matched.
    return Stampa(uscita + Conteggio(gruppi, "gruppo", "gruppi") + "\n", gruppi > 0 ? 0 : 1);
}

} // namespace

// Exactly one word is allowed without --verso and none with it, so "rime ura --verso X" is
// rejected.
int ComandoRime(int argc, char** argv)
{
    const auto a = LeggiArgomenti(argc, argv, {}, {"--verso"});
    if (!a || a->parole.size() != (a->Ha("--verso") ? 0u : 1u)) {
        std::cerr << uso;
        return 2;
    }
    return a->Ha("--verso") ? RimeDelVerso(a->opzioni.at("--verso"))
                            : RimeInDesinenza(a->parole[0]);
}

} // namespace orvanta::cli
