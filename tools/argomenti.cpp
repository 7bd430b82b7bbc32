// Arguments and text of the reading commands.
#include "argomenti.h"

#include "core/importa/importa.h"
#include "core/sistema/motivi_errore.h"
#include "core/sistema/risorse.h"
#include "core/testo/cantiche.h"
#include "core/testo/righe_opera.h"
#include "core/testo/testo_in_uso.h"
#include "print/file_in_uso.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace orvanta::cli {

std::optional<Argomenti> LeggiArgomenti(int argc, char** argv,
                                        std::initializer_list<std::string_view> interruttori,
                                        std::initializer_list<std::string_view> conValore)
{
    Argomenti a;
    bool soloParole = false;
    // Starts at 1, skipping argv[0], which holds the command's name. A single-dash argument such
    // as "-o" does not start with "--" and so is kept as a word.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // soloParole is tested first, so after the first "--" a later "--" and any "--name" are
        // kept as plain words.
        if (soloParole || !arg.starts_with("--")) {
            a.parole.emplace_back(arg);
        } else if (arg == "--") {
            soloParole = true;
        } else if (std::ranges::find(interruttori, arg) != interruttori.end()) {
            // operator[] inserts the switch with an empty value. A repeated switch simply stays
            // present.
            a.opzioni[std::string(arg)];
        } else if (std::ranges::find(conValore, arg) == conValore.end()) {
            std::cerr << "orvanta-cli: opzione sconosciuta: " << arg << '\n';
            return std::nullopt;
        } else if (i + 1 < argc) {
            // The next argument is taken as the value even when it starts with "--": "--primi
            // --parola" gives --primi the value "--parola". If an option repeats, its last value
            // wins.
            a.opzioni[std::string(arg)] = argv[++i];
        } else {
            std::cerr << "orvanta-cli: manca il valore di " << arg << '\n';
            return std::nullopt;
        }
    }
    return a;
}

std::optional<ComandoRicerca> PreparaRicerca(int argc, char** argv, std::string_view uso,
                                             int& uscita,
                                             std::initializer_list<std::string_view> conValore)
{
    auto a = LeggiArgomenti(argc, argv, {"--senza-accenti", "--parola"}, conValore);
    // The status is set before each step that can fail, so every failing return leaves its own
    // status: 2 for the arguments, 1 for the text. On success `uscita` is left at 1, so the caller
    // sets its own status.
    uscita = 2;
    if (!a || a->parole.size() != 1 || a->parole[0].empty()) {
        std::cerr << uso;
        return std::nullopt;
    }
    uscita = 1;
    auto file = TestoDelPoema();
    if (!file)
        return std::nullopt;
    const core::OpzioniRicerca opzioni{a->Ha("--senza-accenti"), a->Ha("--parola")};
    // The two switches are removed so that `altre` holds only the options of `conValore`.
    a->opzioni.erase("--senza-accenti");
    a->opzioni.erase("--parola");
    return ComandoRicerca{a->parole[0], opzioni, std::move(*file), std::move(a->opzioni)};
}

std::string Conteggio(long n, std::string_view singolare, std::string_view plurale)
{
    // Only exactly 1 takes the singular: 0 gives "0 risultati".
    return std::to_string(n) + " " + std::string(n == 1 ? singolare : plurale);
}

void Scrivi(std::string& uscita, bool tutto)
{
    // Below 65536 bytes the text stays buffered unless `tutto` forces it out.
    if (!tutto && uscita.size() < 65536)
        return;
    std::fwrite(uscita.data(), 1, uscita.size(), stdout);
    uscita.clear();
}

bool FileTenutoAperto(const std::string& file)
{
    // The notice is written for a dialog, whose line break is a CR: on a terminal the CR
    // would send the second sentence back over the first.
    return print::FileInUso::VerificaFileInUso(file, [](std::string_view testo) {
        std::string riga(testo);
        // Each CR becomes a space, so the notice stays on one terminal line.
        std::replace(riga.begin(), riga.end(), '\r', ' ');
        std::cerr << "orvanta-cli: " << riga << '\n';
    });
}

void AvvisaSeIlTestoInstallatoNonServe()
{
    if (const auto motivo = core::TestoInstallatoInutilizzabile())
        std::cerr << "orvanta-cli: il testo installato " << core::PercorsoTestoUtente()
                  << " non si può usare (" << *motivo
                  << "): si usa il testo incorporato; reinstallalo con orvanta-cli importa FILE\n";
}

std::optional<core::LettoreRighe> TestoDelPoema()
{
    AvvisaSeIlTestoInstallatoNonServe();
    auto file = core::ApriTestoInUso();
    if (!file)
        std::cerr << "orvanta-cli: il testo del poema non c'\xC3\xA8: installalo con orvanta-cli "
                     "importa FILE\n";
    return file;
}

std::optional<CantoCitato> LeggiCantoCitato(std::string_view testo, int& uscita)
{
    core::LetturaCitazione lettura = core::LeggiCitazione(testo);
    std::optional<CantoCitato> canto;
    if (lettura.esito == core::EsitoCitazione::Valida) {
        // The text is opened only for a citation that reads, so a citation that does not read
        // never touches the file.
        auto file = TestoDelPoema();
        uscita = 1;
        if (!file)
            return canto;
        const core::Citazione& c = lettura.citazione;
        canto = CantoCitato{c, core::VersiDelCanto(*file, core::IndiceGlobale(c.libro, c.canto))};
        // VerificaVerso can turn the reading invalid when the verse lies beyond this canto's
        // count. That is why the outcome is tested again after it instead of returning here.
        core::VerificaVerso(lettura, static_cast<int>(canto->versi.size()));
    }
    if (lettura.esito == core::EsitoCitazione::Valida)
        return canto;
    std::cerr << "orvanta-cli: " << lettura.motivo << '\n';
    // A missing verse (status 1) returns nothing even though the canto was read.
    uscita = lettura.esito == core::EsitoCitazione::NonSiLegge ? 2 : 1;
    return std::nullopt;
}

std::optional<Ambito> LeggiAmbito(const std::vector<std::string>& parole, int& uscita)
{
    Ambito ambito;
    // No words means the default Ambito: every canto, verse 0.
    if (parole.empty())
        return ambito;
    std::string testo = parole[0];
    for (std::size_t i = 1; i < parole.size(); ++i)
        testo += ' ' + parole[i];
    const core::LetturaCitazione lettura = core::LeggiCitazione(testo);
    // Appending " 1" tests whether the words alone name a book. "Inferno" alone does not read as a
    // citation, but "Inferno 1" does.
    const core::LetturaCitazione libro = core::LeggiCitazione(testo + " 1");
    if (lettura.esito == core::EsitoCitazione::Valida) {
        ambito.primo = ambito.ultimo =
            core::IndiceGlobale(lettura.citazione.libro, lettura.citazione.canto);
        // 0 when the citation names only a canto.
        ambito.verso = lettura.citazione.verso.value_or(0);
    } else if (parole.size() == 1 && libro.esito == core::EsitoCitazione::Valida) {
        const auto& cantica = core::Cantiche[static_cast<std::size_t>(libro.citazione.libro)];
        ambito.primo = cantica.primoIndice;
        // The book's cantos run from its first index onward. For example, primoIndice 35 with 33
        // canti gives 35 to 67.
        ambito.ultimo = ambito.primo + cantica.canti - 1;
    } else {
        // The reason reported is that of the words as typed, not of the " 1" probe.
        std::cerr << "orvanta-cli: " << lettura.motivo << '\n';
        uscita = lettura.esito == core::EsitoCitazione::NonSiLegge ? 2 : 1;
        return std::nullopt;
    }
    return ambito;
}

std::optional<core::TestoAFronte> LeggiAFronte(const std::string& nome)
{
    try {
        return core::LeggiTestoAFronte(nome);
    } catch (const core::ErroreImportazione& e) {
        std::cerr << "orvanta-cli: " << e.what()
                  << " (orvanta-cli affianca --elenco per l'elenco)\n";
    } catch (const std::exception& e) {
        std::cerr << "orvanta-cli: " << core::SpiegaErrore(e) << '\n';
    }
    return std::nullopt;
}

} // namespace orvanta::cli
