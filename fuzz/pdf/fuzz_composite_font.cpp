// Fuzz target of the composite fonts' reading and subsetting: any bytes give a font whose
// codes, widths, texts and subset can all be made, or an error, never a read past the data,
// a crash or a hang. The first bytes also choose which characters are drawn, so that both
// mapped and missing glyphs are met. Seeds: corpus/composite_font.
#include "pdf/composite_font.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> bytes(data, data + size);
    try {
        const auto font = orvanta::pdf::CompositeFont::Load(std::move(bytes), "fuzz input", 0);
        // Latin, Greek, Cyrillic, an ideograph, a character beyond the basic plane, and
        // characters taken from the input.
        std::vector<char32_t> characters{U'A', U'Ω', U'ж', U'日', U'\U00010300', U'\uFFFD'};
        for (std::size_t i = 0; i + 1 < size && i < 16; i += 2)
            characters.push_back(static_cast<char32_t>(data[i] << 8 | data[i + 1]));
        for (const char32_t c : characters)
            font->Width(font->Code(c));
        // Blanks and punctuation that join a run where the widths agree.
        for (const char32_t c : {U' ', U'(', U'\\'})
            font->CodeIfAsWide(c, font->Width(font->Code(c)));
        font->BaseName();
        font->WidthArray();
        font->Descriptor();
        font->ToUnicodeCMap();
        font->MakeSubset();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
