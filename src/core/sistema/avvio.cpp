// Command-line rules of the start-up.
#include "core/sistema/avvio.h"

namespace orvanta::core {

std::string TestoRigaComando(int argc, const char* const* argv)
{
    std::string testo;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            testo += ' ';
        testo += argv[i];
    }
    return testo;
}

bool SoloTerzina(const std::string& rigaComando)
{
    return rigaComando == "/t";
}

} // namespace orvanta::core
