// What the tests of the main window and its commands share: the reading views' bench, the
// settings the main window is built with, and the poem and the biography written where
// the views read them.
#pragma once

#include "core/sistema/impostazioni.h"
#include "core/sistema/risorse.h"
#include "viste_lettura.h"

namespace orvanta::test {

struct BancoApp : BancoViste {
    orvanta::core::Impostazioni impostazioni;

    // The views' bench made fresh, then the two texts written; false when one is not.
    bool Prepara()
    {
        BancoViste::Prepara();
        return orvanta::core::EstraiRisorsa("orvanta.plq", orvanta::core::RisorsaPoema) &&
               orvanta::core::EstraiRisorsa("vorlano.plq", orvanta::core::RisorsaBiografia);
    }
};

} // namespace orvanta::test
