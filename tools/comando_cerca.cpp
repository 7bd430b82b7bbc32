// orvanta-cli cerca TESTO: every hit of the whole-work search, found as the search view
// finds them, one line each.
#include "comandi.h"

#include "cantiche.h"
#include "cartella_temp.h"
#include "ricerca_testo.h"
#include "risorse.h"
#include "testo_poema.h"

#include <iostream>
#include <stdexcept>
#include <string>

namespace orvanta::cli {
using namespace core;

int ComandoCerca(int argc, char** argv)
{
    if (argc != 2 || argv[1][0] == '\0') {
        std::cerr << "uso: orvanta-cli cerca TESTO\n";
        return 2;
    }
    std::string percorso;
    try {
        percorso = CartellaTemp() + "orvanta.plq";
    } catch (const std::runtime_error& e) {
        std::cerr << "orvanta-cli: " << e.what() << '\n';
        return 1;
    }
    // The program writes the text to the temporary folder at start and reads it from there.
    EstraiRisorsa("orvanta.plq", RisorsaPoema);
    const auto lista = ListaOpera(percorso);
    if (!lista) {
        std::cerr << "Impossibile trovare il file " << percorso << '\n';
        return 1;
    }
    StatoApplicazione stato;
    int risultati = 0;
    for (auto i = CercaPrimoOpera(stato, *lista, argv[1]); i; i = CercaSuccessivoOpera(stato, *lista)) {
        const VoceOpera& voce = (*lista)[static_cast<std::size_t>(*i)];
        const Riferimento r = RiferimentoCanto(voce.canto);
        std::cout << Cantiche[static_cast<std::size_t>(r.libro)].nome << ' ' << r.canto << ' '
                  << *i - stato.RigaInizioCanto << ": " << voce.testo << '\n';
        ++risultati;
    }
    if (risultati == 0)
        std::cout << stato.TestoCercato << " non trovato!\n";
    std::cout << risultati << " risultati\n";
    return risultati > 0 ? 0 : 1;
}

} // namespace orvanta::cli
