// Fuzz target of the importer's conversion: any bytes (a plain text, a web page, an
// EPUB) give a poem text or a refusal, never a crash, a hang or a read past the data.
#include "core/importa/importa.h"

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
