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

// What a command line asks before any work: a text on the standard output when its one
// argument is "-h" or "--help" (the usage) or "-v" or "--version"; else the work itself.
enum class RichiestaRiga { Lavoro, Aiuto, Versione };
RichiestaRiga RichiestaDallaRiga(int argc, const char* const* argv);

} // namespace orvanta::core
