// Fuzz target of the importer's conversion: any bytes give a poem text or a refusal that
// names a line, never a crash or a read past the data.
#include "importa.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n)
{
    try {
        orvanta::core::ConvertiTesto(std::string_view(reinterpret_cast<const char*>(dati), n));
    } catch (const orvanta::core::ErroreImportazione&) {
    }
    return 0;
}
