// Start-up of the program. The reading windows are not part of this build yet: once the
// files are in place the program says so and cleans up.
#include "main_programma.h"

#include "avvio.h"
#include "cartella_temp.h"
#include "istanza_unica.h"
#include "risorse.h"

#include <QApplication>

#include <iostream>
#include <stdexcept>

namespace Ostrana {

int Main(int argc, char** argv)
{
    const std::string rigaComando = TestoRigaComando(argc, argv);
    QApplication applicazione(argc, argv);
    IstanzaUnica istanza;
    try {
        if (!istanza.Acquisisci())
            return 0;
        EstraiRisorsa("orvanta.plq", RisorsaPoema);
        if (!SoloTerzina(rigaComando))
            EstraiRisorsa("vorlano.plq", RisorsaBiografia);
        std::cout << "Ostrana Orvanta 4.0: i testi sono pronti in " << CartellaTemp()
                  << "\nLe finestre di lettura non fanno ancora parte di questa versione.\n";
        CancellaTemporanei();
        CancellaPdf();
    } catch (const std::runtime_error& errore) {
        std::cerr << "Ostrana Orvanta: " << errore.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace Ostrana
