// Fuzz target of the BMP reader: any bytes give pixels or a PictureError, never a read past
// the data, a crash or a hang. Seeds: corpus/bmp.
#include "pdf/image_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> file(data, size);
    orvanta::pdf::BmpSize(file);
    for (const bool grey : {false, true}) {
        try {
            orvanta::pdf::ReadBmp(file, grey);
        } catch (const orvanta::pdf::PictureError&) {
        }
    }
    return 0;
}
