// Memory that its user is about to fill entirely: a large block has all its pages asked
// for in one system call (madvise MADV_POPULATE_WRITE) instead of a page fault for each
// page as it is first written, which on a virtual machine can cost more than filling the
// page; a small block comes from the heap as usual. Both are freed as heap blocks, so a
// program that keeps its heap (as orvanta-cli does) gives nothing back to the system while
// it runs.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace orvanta::core {

// Bytes from which a block's pages are asked for at once: the size from which the C
// library's malloc maps fresh pages by default.
inline constexpr std::size_t SogliaPopolata = 128 * 1024;

// n bytes (n may be 0), not zero-filled, freed with operator delete; std::bad_alloc when
// the system has no memory to give.
void* AlloccaPopolata(std::size_t n);

// A shared block of n bytes.
std::shared_ptr<char[]> BloccoPopolato(std::size_t n);

// The same for the elements of a standard container.
template <class T>
struct AllocatorePopolato {
    using value_type = T;
    AllocatorePopolato() = default;
    template <class U>
    AllocatorePopolato(const AllocatorePopolato<U>&) noexcept
    {
    }
    T* allocate(std::size_t n) { return static_cast<T*>(AlloccaPopolata(n * sizeof(T))); }
    void deallocate(T* p, std::size_t) noexcept { ::operator delete(p); }
    template <class U>
    bool operator==(const AllocatorePopolato<U>&) const noexcept
    {
        return true;
    }
};

} // namespace orvanta::core
