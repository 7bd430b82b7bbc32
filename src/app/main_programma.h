// The program's entry procedure: single instance, resources, then the windows.
#pragma once

#include "core/sistema/impostazioni.h"
#include "core/studio/stato.h"
#include "views/navigazione.h"

#include <memory>

namespace orvanta::app {

class Principale;

// What lives for the whole run: the shared state, the settings and, once loaded, the
// main window. With "/t" the tercet window asks it for the main window on demand.
class Applicazione : public views::Navigazione {
public:
    Applicazione();
    ~Applicazione() override;

    // Splash for 2,000 ms, then the main window with the reader on "Inferno" canto 1.
    // A failure while loading is shown in a message box; windows already loaded stay.
    void AvviaApplicazione();

    // Loads the main window if needed and shows the reader on the verse.
    void VaiAlVerso(int libro, int canto, int verso) override;

    Principale* FinestraPrincipale() const { return principale_.get(); }
    core::StatoApplicazione stato;
    core::Impostazioni impostazioni;

private:
    Principale& CaricaPrincipale();
    std::unique_ptr<Principale> principale_;
};

int Main(int argc, char** argv);

} // namespace orvanta::app
