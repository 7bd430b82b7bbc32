// The poem text the program uses, read where it lies: the text the user installed, else
// the built-in one. The program copies this same text into its temporary folder at start
// (risorse.h); the companion's reading commands read it from here instead, in chunks, so
// that a search neither rewrites nor holds half a megabyte first.
#pragma once

#include "core/testo/lettore_righe.h"

#include <optional>
#include <string>

namespace orvanta::core {

// A reader of the text in use; no value when there is none (no installed text and a
// program built without its text).
std::optional<LettoreRighe> ApriTestoInUso();

// Why the text the user installed cannot be used, so that the built-in one serves in its
// place: something stands there that is no regular file of at most DimensioneMassimaTesto
// bytes (a folder, a FIFO, a device, a huge file), or it cannot be read. No value when
// there is nothing there, an empty file (no text installed) or a text that serves.
std::optional<std::string> TestoInstallatoInutilizzabile();

} // namespace orvanta::core
