// The reader's preferences as every window shares them: one copy in memory, read from the
// file when first asked for, so that what one window changes another does not overwrite.
#pragma once

#include "core/sistema/preferenze.h"

namespace orvanta::views {

// The program's copy, read from the file the first time.
core::Preferenze& PreferenzeCorrenti();

// Writes the program's copy to the file; a failure (a full disk, a folder in its place) is
// kept from the reader, who loses only the remembered choices, never the running program.
void SalvaPreferenze();

// Reads the file again into the program's copy (a test that changes the file under it).
void RicaricaPreferenze();

} // namespace orvanta::views
