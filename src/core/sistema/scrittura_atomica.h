// Writing a whole file so that readers see either the old bytes or the new ones, and a
// crash or a kill at any moment loses neither.
#pragma once

#include <span>
#include <string>

namespace orvanta::core {

// Whether a write must outlive a crash of the whole system: a file the program writes
// again whenever it finds it missing or different (the resources of the private temporary
// folder) need not wait for the disk.
enum class Durata { SulDisco, Rigenerabile };

// Writes the bytes to a new file of a name of its own beside the target (mode 0600,
// ".<name>.part-" and six random letters), flushes it to the disk, renames it over the
// target and flushes the folder, so that a link planted at the target is replaced, never
// followed, and two writers of one target never share a file; a Rigenerabile file skips
// the two flushes and keeps the rest. The new file is locked while it is written, which
// tells RimuoviAvanzi a write in progress from the leftover of a killed run. Throws
// std::system_error naming the target on failure, leaving the target untouched.
void ScriviFileAtomico(const std::string& percorso, std::span<const unsigned char> dati,
                       Durata durata = Durata::SulDisco);

// Removes from the folder what killed writers left: files named as above that no live
// writer holds. The PDF writer names its unfinished files the same way. Failures are
// skipped: the leftovers of the folder stay for a later clean-up.
void RimuoviAvanzi(const std::string& cartella);

} // namespace orvanta::core
