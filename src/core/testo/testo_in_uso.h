// The poem text the program uses, read where it lies: the text the user installed, else
// the built-in one. The program copies this same text into its temporary folder at start
// (risorse.h); the companion's reading commands read it from here instead, in chunks, so
// that a search neither rewrites nor holds half a megabyte first.
#pragma once

#include "core/testo/lettore_righe.h"

#include <optional>

namespace orvanta::core {

// A reader of the text in use; no value when there is none (no installed text and a
// program built without its text).
std::optional<LettoreRighe> ApriTestoInUso();

} // namespace orvanta::core
