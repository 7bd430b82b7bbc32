// Large blocks mapped with their pages, small ones from the heap.
#include "memoria_popolata.h"

#include <new>

#include <sys/mman.h>

namespace orvanta::core {

// A zero n becomes a one-byte heap request, so the returned pointer is a real allocation that
// operator delete can take back.
void* AlloccaPopolata(std::size_t n)
{
    if (n < SogliaPopolata)
        return ::operator new(n == 0 ? 1 : n);
    // MAP_POPULATE makes the kernel supply every page within this call; an anonymous mapping's
    // pages arrive zero-filled, and failure is reported as std::bad_alloc, as operator new does.
    void* pagine = ::mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (pagine == MAP_FAILED)
        throw std::bad_alloc();
    return pagine;
}

void LiberaPopolata(void* p, std::size_t n) noexcept
{
    // The n given here alone decides whether the block came from the heap or from mmap, and munmap
    // needs that length too.
    if (n < SogliaPopolata)
        ::operator delete(p);
    else
        ::munmap(p, n);
}

std::shared_ptr<char[]> BloccoPopolato(std::size_t n)
{
    // The deleter captures n because a plain delete[] would know neither the size nor which path
    // allocated the block.
    return {static_cast<char*>(AlloccaPopolata(n)), [n](char* p) { LiberaPopolata(p, n); }};
}

} // namespace orvanta::core
