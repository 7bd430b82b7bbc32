// Fuzz target of the JPEG marker reader: any bytes give a frame or none, never a read past
// the data, a crash or a hang. Seeds: corpus/jpeg.
#include "pdf/image_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> file(data, size);
    orvanta::pdf::ReadJpegFrame(file);
    return 0;
}
