// Fuzz target of the second texts' readers: any bytes (a plain text, a web page, an EPUB)
// give a text found by its headings or a refusal, and any bytes read as a kept second
// text's file give that text or a refusal; never a crash, a hang or a read past the data.
// Seeds: corpus/importa_fronte.
#include "core/fronte/archivio_fronte.h"
#include "core/fronte/importa_fronte.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n)
{
    const std::string_view byte(reinterpret_cast<const char*>(dati), n);
    try {
        orvanta::core::ConvertiAFronte(byte, "prova", "it");
    } catch (const orvanta::core::ErroreImportazione&) {
    }
    try {
        orvanta::core::LeggiFormatoAFronte(byte);
    } catch (const orvanta::core::ErroreImportazione&) {
    }
    return 0;
}
