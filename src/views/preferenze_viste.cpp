// The program's one copy of the reader's preferences.
#include "views/preferenze_viste.h"

#include <QDebug>

#include <system_error>

namespace orvanta::views {

namespace {

// The static is read from the file on the first call only. Rereading assigns over it in place, so
// references handed out earlier stay valid.
core::Preferenze& Copia(bool rileggi)
{
    static core::Preferenze preferenze = core::LeggiPreferenze();
    if (rileggi)
        preferenze = core::LeggiPreferenze();
    return preferenze;
}

} // namespace

core::Preferenze& PreferenzeCorrenti()
{
    return Copia(false);
}

void SalvaPreferenze()
{
    try {
        // Only a std::system_error is caught here, and it is logged with the file's path; the copy
        // in memory is kept.
        core::ScriviPreferenze(PreferenzeCorrenti());
    } catch (const std::system_error& errore) {
        qWarning("Impossibile salvare le preferenze in %s: %s", core::PercorsoPreferenze().c_str(),
                 errore.what());
    }
}

void RicaricaPreferenze()
{
    Copia(true);
}

} // namespace orvanta::views
