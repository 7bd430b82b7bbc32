// A relative value is ignored, as the desktop's conventions ask: it would move the folder
// with the current directory.
#include "core/sistema/cartelle_xdg.h"

#include <cstdlib>

namespace orvanta::core {

std::string CartellaBaseXdg(const char* variabile, const char* sottoCasa)
{
    if (const char* valore = std::getenv(variabile); valore && valore[0] == '/')
        return valore;
    const char* casa = std::getenv("HOME");
    return std::string(casa ? casa : "") + sottoCasa;
}

} // namespace orvanta::core
