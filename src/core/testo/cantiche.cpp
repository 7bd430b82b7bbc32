// Canto addressing: from the global index to book and canto and back.
#include "core/testo/cantiche.h"

namespace orvanta::core {

Riferimento RiferimentoCanto(int g)
{
    if (g > 34) {
        if (g < 68)
            return {1, g - 34};
        return {2, g - 67};
    }
    return {0, g};
}

int IndiceGlobale(int libro, int canto)
{
    return Cantiche.at(static_cast<std::size_t>(libro)).primoIndice + canto - 1;
}

int LibroDaNome(std::string_view nome)
{
    for (std::size_t i = 0; i < Cantiche.size(); ++i)
        if (Cantiche[i].nome == nome)
            return static_cast<int>(i);
    return -1;
}

} // namespace orvanta::core
