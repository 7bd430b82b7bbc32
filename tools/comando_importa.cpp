// orvanta-cli importa FILE
#include "comandi.h"
#include "core/importa/importa.h"
#include "core/sistema/motivi_errore.h"

#include <iostream>
#include <system_error>

namespace orvanta::cli {

int ComandoImporta(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "uso: orvanta-cli importa FILE\n";
        return 2;
    }
    try {
        const core::Importazione importazione = core::ImportaTesto(argv[1]);
        // What was left out, so that the reader can check that it held no verse.
        for (const auto& scarto : importazione.scarti)
            std::cerr << argv[1] << ": " << scarto.descrizione << "\n";
        std::cout << "Testo installato in " << importazione.destinazione
                  << ": Ostrana Orvanta lo userà al prossimo avvio.\n";
        return 0;
    } catch (const core::ErroreImportazione& e) {
        std::cerr << argv[1] << ": " << e.what() << "; il testo non è stato installato.\n";
    } catch (const std::exception& e) {
        std::cerr << "orvanta-cli: " << core::SpiegaErrore(e)
                  << "; il testo non è stato installato.\n";
    }
    return 1;
}

} // namespace orvanta::cli
