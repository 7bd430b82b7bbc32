// Loading on demand through the dynamic linker.
#include "core/sistema/librerie_al_bisogno.h"

#include <dlfcn.h>
#include <stdexcept>

namespace orvanta::core {

void* IndirizzoDi(const char* libreria, const char* nome)
{
    // A library loaded once stays for the rest of the process: dlopen counts the calls.
    void* aperta = ::dlopen(libreria, RTLD_NOW | RTLD_LOCAL);
    if (aperta == nullptr)
        throw std::runtime_error(std::string("Impossibile caricare la libreria ") + libreria +
                                 ": " + ::dlerror());
    void* indirizzo = ::dlsym(aperta, nome);
    if (indirizzo == nullptr)
        throw std::runtime_error(std::string("La libreria ") + libreria + " non ha la funzione " +
                                 nome);
    return indirizzo;
}

} // namespace orvanta::core
