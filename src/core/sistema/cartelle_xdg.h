// The per-user base folders of the desktop's conventions: $XDG_CONFIG_HOME and
// $XDG_DATA_HOME when they hold an absolute path, else their places under $HOME.
#pragma once

#include <string>

namespace orvanta::core {

// The folder named by the environment variable when it is absolute, else $HOME followed by
// `sottoCasa` ("/.config", "/.local/share"); no slash at the end.
std::string CartellaBaseXdg(const char* variabile, const char* sottoCasa);

} // namespace orvanta::core
