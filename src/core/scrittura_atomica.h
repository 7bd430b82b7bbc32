// Writing a whole file so that readers see either the old bytes or the new ones.
#pragma once

#include <span>
#include <string>

namespace orvanta::core {

// Writes the bytes to a new file beside the target (mode 0600) and renames it over the
// target, so that a link planted at the target is replaced, never followed. Throws
// std::system_error naming the file on failure, leaving the target untouched.
void ScriviFileAtomico(const std::string& percorso, std::span<const unsigned char> dati);

} // namespace orvanta::core
