// Loading on demand through the dynamic linker.
#include "pdf/libraries_on_demand.h"

#include <dlfcn.h>
#include <stdexcept>
#include <string>

namespace orvanta::pdf {

void* AddressOf(const char* library, const char* name)
{
    // A library loaded once stays for the rest of the process: dlopen counts the calls.
    void* opened = ::dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (opened == nullptr)
        throw std::runtime_error(std::string("cannot load the library ") + library + ": " +
                                 ::dlerror());
    void* address = ::dlsym(opened, name);
    if (address == nullptr)
        throw std::runtime_error(std::string("the library ") + library + " has no function " +
                                 name);
    return address;
}

} // namespace orvanta::pdf
