// orvanta-cli: the companion for the command line. Each command is one entry of the table.
#include "comandi.h"

#include "cartella_temp.h"

#include <iostream>
#include <string_view>

namespace {

struct Comando {
    std::string_view nome;
    std::string_view uso;
    int (*esegui)(int argc, char** argv); // argv[0] is the command's name
};

const Comando comandi[] = {
    {"importa", "importa FILE    installa il testo del poema dal FILE", orvanta::cli::ComandoImporta},
    {"cerca", "cerca TESTO     cerca il TESTO in tutta l'opera", orvanta::cli::ComandoCerca},
    {"stampa", "stampa LAVORO   scrive la stampa in PDF (orvanta-cli stampa per l'elenco)", orvanta::cli::ComandoStampa},
};

int Uso()
{
    std::cerr << "uso: orvanta-cli COMANDO [ARGOMENTI]\n";
    for (const auto& c : comandi)
        std::cerr << "  " << c.uso << '\n';
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Uso();
    for (const auto& c : comandi)
        if (c.nome == argv[1]) {
            // What a killed run left (a half-written print, a stray FIFO) goes first.
            orvanta::core::RipulisciAllAvvio();
            return c.esegui(argc - 1, argv + 1);
        }
    return Uso();
}
