// orvanta-cli importa FILE
#include "comandi.h"
#include "importa.h"
#include "motivi_errore.h"

#include <iostream>
#include <system_error>

namespace orvanta::cli {
using namespace core;

int ComandoImporta(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "uso: orvanta-cli importa FILE\n";
        return 2;
    }
    try {
        const std::string installato = ImportaTesto(argv[1]);
        std::cout << "Testo installato in " << installato
                  << ": Ostrana Orvanta lo userà al prossimo avvio.\n";
        return 0;
    } catch (const ErroreImportazione& e) {
        std::cerr << argv[1] << ": " << e.what() << "; il testo non è stato installato.\n";
    } catch (const std::exception& e) {
        std::cerr << "orvanta-cli: " << SpiegaErrore(e) << "; il testo non è stato installato.\n";
    }
    return 1;
}

} // namespace orvanta::cli
