// The start-up rules that do not need a window.
#pragma once

#include <string>

namespace orvanta::core {

// The text after the program name, as the desktop passes it: the arguments joined by
// single blanks.
std::string TestoRigaComando(int argc, const char* const* argv);

// True when the program must show only the random tercet window: the command-line text is
// exactly "/t" (case-sensitive, nothing trimmed, no further argument).
bool SoloTerzina(const std::string& rigaComando);

} // namespace orvanta::core
