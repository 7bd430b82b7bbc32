// orvanta-cli: the companion for the command line. Each command is one entry of the table.
#include "comandi.h"
#include "core/sistema/avvio.h"
#include "core/sistema/cartella_temp.h"
#include "core/sistema/motivi_errore.h"
#include "core/sistema/versione.h"

#include <algorithm>
#include <iostream>
#include <malloc.h>
#include <string_view>

namespace {

struct Comando {
    std::string_view nome;
    std::string_view sinossi; // the command and its arguments, as typed
    std::string_view descrizione;
    int (*esegui)(int argc, char** argv); // argv[0] is the command's name
    // A command that writes files first clears what a killed run left; the reading ones
    // write nothing and skip that work.
    bool scrive = false;
};

// clang-format off
const Comando comandi[] = {
    {"importa", "importa [--prova] FILE | importa --annulla",
     "installa il testo del poema dal FILE, o rimette quello di prima",
     orvanta::cli::ComandoImporta, true},
    {"cerca", "cerca [--senza-accenti] [--parola] TESTO", "cerca il TESTO in tutta l'opera",
     orvanta::cli::ComandoCerca},
    {"stampa", "stampa LAVORO [-o FILE] [--apri]",
     "scrive la stampa in PDF (orvanta-cli stampa per l'elenco)",
     orvanta::cli::ComandoStampa, true},
    {"concordanza", "concordanza [--senza-accenti] [--parola] PAROLA",
     "ogni occorrenza nel suo contesto, con i conteggi per cantica",
     orvanta::cli::ComandoConcordanza},
    {"frequenze", "frequenze [--primi N]", "le forme delle parole per frequenza",
     orvanta::cli::ComandoFrequenze},
    {"rime", "rime DESINENZA | rime --verso RIF", "i gruppi di rima", orvanta::cli::ComandoRime},
    {"verso", "verso [--terzina] [--a-fronte NOME] RIF",
     "il verso citato (per esempio \"Inf. V 100\"), e accanto il testo a fronte NOME",
     orvanta::cli::ComandoVerso},
    {"metrica", "metrica [OPZIONE] RIF",
     "la metrica dei versi: sillabe, figure, accenti; --sillabe, --statistiche, --cerca "
     "CHIAVE (orvanta-cli metrica per l'uso)",
     orvanta::cli::ComandoMetrica},
    {"affianca", "affianca FILE [--nome NOME] [--lingua CODICE]",
     "mette a fronte del poema una traduzione o un'altra edizione; --elenco, --rimuovi NOME "
     "(orvanta-cli affianca per l'uso)",
     orvanta::cli::ComandoAffianca, true},
    {"varianti", "varianti NOME [LIBRO [CANTO]] [--ignora-grafia]",
     "i versi che l'edizione a fronte NOME legge altrimenti, parola per parola",
     orvanta::cli::ComandoVarianti},
    {"note", "note AZIONE",
     "le note del lettore: elenca, aggiungi, elimina, esporta in PDF (orvanta-cli note per l'uso)",
     orvanta::cli::ComandoNote, true},
    {"segnalibri", "segnalibri AZIONE",
     "i segnalibri del lettore: elenca, aggiungi, elimina (orvanta-cli segnalibri per l'uso)",
     orvanta::cli::ComandoSegnalibri, true},
};
// clang-format on

// The usage, each command's description at one column; 2 on the standard error after a
// wrong command line, 0 on the standard output when asked for.
int Uso(std::ostream& uscita, int esito)
{
    std::size_t larghezza = 0;
    for (const auto& c : comandi)
        larghezza = std::max(larghezza, c.sinossi.size());
    uscita << "uso: orvanta-cli COMANDO [ARGOMENTI]\n"
              "oppure: orvanta-cli -h | --help | -v | --version\n";
    for (const auto& c : comandi)
        uscita << "  " << c.sinossi << std::string(larghezza - c.sinossi.size() + 3, ' ')
               << c.descrizione << '\n';
    return uscita.flush() ? esito : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // A command lives for milliseconds: memory it frees stays with it until it ends, instead
    // of going back to the system at once (each unmapping costs more than the memory saves),
    // and blocks of up to a few megabytes come from the heap.
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 16 * 1024 * 1024);
    switch (orvanta::core::RichiestaDallaRiga(argc, argv)) {
    case orvanta::core::RichiestaRiga::Aiuto:
        return Uso(std::cout, 0);
    case orvanta::core::RichiestaRiga::Versione:
        std::cout << "orvanta-cli (Ostrana Orvanta) " << orvanta::core::NumeroVersione() << '\n';
        return std::cout.flush() ? 0 : 1;
    case orvanta::core::RichiestaRiga::Lavoro:
        break;
    }
    if (argc < 2)
        return Uso(std::cerr, 2);
    for (const auto& c : comandi)
        if (c.nome == argv[1]) {
            // What a killed run left (a half-written print, a stray FIFO) goes first.
            if (c.scrive)
                orvanta::core::RipulisciAllAvvio();
            // What no command catches (memory exhausted) is told in Italian all the same.
            try {
                return c.esegui(argc - 1, argv + 1);
            } catch (const std::exception& e) {
                std::cerr << "orvanta-cli: " << orvanta::core::SpiegaErrore(e) << '\n';
                return 1;
            }
        }
    return Uso(std::cerr, 2);
}
