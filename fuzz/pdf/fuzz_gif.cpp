// Fuzz target of the GIF reader: any bytes give pixels or a PictureError, never a read past
// the data, a crash or a hang. Seeds: corpus/gif.
#include "pdf/image_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> file(data, size);
    orvanta::pdf::GifSize(file);
    // The first frame in colour and the second in grey cover both palettes and the frame search.
    for (const auto& [frame, grey] : {std::pair{1, false}, std::pair{2, true}}) {
        try {
            orvanta::pdf::ReadGif(file, frame, grey);
        } catch (const orvanta::pdf::PictureError&) {
        }
    }
    return 0;
}
