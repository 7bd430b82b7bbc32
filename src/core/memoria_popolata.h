// Memory that its user is about to fill entirely: a large block gets all its pages in one
// system call (mmap with MAP_POPULATE) instead of a page fault for each page as it is first
// written, which on a virtual machine can cost more than filling the page; a small block
// comes from the heap as usual.
#pragma once

#include <cstddef>
#include <memory>

namespace orvanta::core {

// Bytes from which a block is mapped and populated: the size from which the C library's
// malloc maps fresh pages anyway.
inline constexpr std::size_t SogliaPopolata = 128 * 1024;

// n bytes (n may be 0), not zero-filled below the threshold; std::bad_alloc when the
// system has no memory to give. Freed with LiberaPopolata and the same n.
void* AlloccaPopolata(std::size_t n);
void LiberaPopolata(void* p, std::size_t n) noexcept;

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
    void deallocate(T* p, std::size_t n) noexcept { LiberaPopolata(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const AllocatorePopolato<U>&) const noexcept
    {
        return true;
    }
};

} // namespace orvanta::core
