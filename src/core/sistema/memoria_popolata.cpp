// Large blocks from the heap with their pages asked for at once, small ones as they are.
#include "core/sistema/memoria_popolata.h"

#include <cstdint>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace orvanta::core {

void* AlloccaPopolata(std::size_t n)
{
    void* blocco = ::operator new(n == 0 ? 1 : n);
#ifdef MADV_POPULATE_WRITE
    if (n >= SogliaPopolata) {
        // The whole pages inside the block; a kernel without this advice (before Linux 5.14)
        // refuses it, and the pages then come one fault at a time as before.
        const auto pagina = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        const auto inizio =
            (reinterpret_cast<std::uintptr_t>(blocco) + pagina - 1) / pagina * pagina;
        const auto fine = (reinterpret_cast<std::uintptr_t>(blocco) + n) / pagina * pagina;
        if (fine > inizio)
            ::madvise(reinterpret_cast<void*>(inizio), fine - inizio, MADV_POPULATE_WRITE);
    }
#endif
    return blocco;
}

std::shared_ptr<char[]> BloccoPopolato(std::size_t n)
{
    return {static_cast<char*>(AlloccaPopolata(n)), [](char* p) { ::operator delete(p); }};
}

} // namespace orvanta::core
