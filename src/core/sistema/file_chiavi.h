// The program's "key = value" files (the deployment's settings, the reader's preferences):
// UTF-8 lines, "#" starts a comment line, a value quoted to keep blanks at its ends.
#pragma once

#include <functional>
#include <string>

namespace orvanta::core {

// Calls `voce` with each key and value of the file, in order; a missing or unreadable file
// (a FIFO or a device in its place included: it is never waited on) has none. Lines without
// "=" are skipped.
void LeggiChiavi(
    const std::string& percorso,
    const std::function<void(const std::string& chiave, const std::string& valore)>& voce);

} // namespace orvanta::core
