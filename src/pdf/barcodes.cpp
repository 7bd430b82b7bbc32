// Barcodes: EAN-13 and Code 39 (with its Full ASCII form and modulo-43 check) drawn as
// filled rectangles in the current fill colour, with their text underneath.
#include "pdf/clsPDFCreator.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace orvanta::pdf {

namespace {

// EAN-13 digit patterns, one module each, 1 a bar: number sets A, B and C.
constexpr std::array<std::string_view, 10> Ean13SetA = {"0001101", "0011001", "0010011", "0111101",
                                                        "0100011", "0110001", "0101111", "0111011",
                                                        "0110111", "0001011"};
// Set B serves the left-hand digits whose letter in Ean13Parity is B.
constexpr std::array<std::string_view, 10> Ean13SetB = {"0100111", "0110011", "0011011", "0100001",
                                                        "0011101", "0111001", "0000101", "0010001",
                                                        "0001001", "0010111"};
// Set C serves the six right-hand digits, whatever the first digit is.
constexpr std::array<std::string_view, 10> Ean13SetC = {"1110010", "1100110", "1101100", "1000010",
                                                        "1011100", "1001110", "1010000", "1000100",
                                                        "1001000", "1110100"};
// For each first digit, the set of each of the six left-hand digits.
constexpr std::array<std::string_view, 10> Ean13Parity = {"AAAAAA", "AABABB", "AABBAB", "AABBBA",
                                                          "ABAABB", "ABBAAB", "ABBBAA", "ABABAB",
                                                          "ABABBA", "ABBABA"};
// Modules of the guard bars, counted from the start of the left guard.
constexpr std::array<int, 6> Ean13Guards = {0, 2, 46, 48, 92, 94};

// Code 39: the characters in the order of their values, and each one's nine elements
// (bar, space, bar, ...), w wide and n narrow.
constexpr std::string_view Code39Characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";
// Indexed by a character's place in Code39Characters, so entry 43 is the "*" that starts and stops
// every symbol.
constexpr std::array<std::string_view, 44> Code39Patterns = {
    "nnnwwnwnn", "wnnwnnnnw", "nnwwnnnnw", "wnwwnnnnn", "nnnwwnnnw", "wnnwwnnnn", "nnwwwnnnn",
    "nnnwnnwnw", "wnnwnnwnn", "nnwwnnwnn", "wnnnnwnnw", "nnwnnwnnw", "wnwnnwnnn", "nnnnwwnnw",
    "wnnnwwnnn", "nnwnwwnnn", "nnnnnwwnw", "wnnnnwwnn", "nnwnnwwnn", "nnnnwwwnn", "wnnnnnnww",
    "nnwnnnnww", "wnwnnnnwn", "nnnnwnnww", "wnnnwnnwn", "nnwnwnnwn", "nnnnnnwww", "wnnnnnwwn",
    "nnwnnnwwn", "nnnnwnwwn", "wwnnnnnnw", "nwwnnnnnw", "wwwnnnnnn", "nwnnwnnnw", "wwnnwnnnn",
    "nwwnwnnnn", "nwnnnnwnw", "wwnnnnwnn", "nwwnnnwnn", "nwnwnwnnn", "nwnwnnnwn", "nwnnnwnwn",
    "nnnwnwnwn", "nwnnwnwnn"};
constexpr std::size_t Code39StartStop = 43;

// Full ASCII Code 39: the characters each ASCII code is written with. "*" takes its Full
// ASCII pair too, since drawn as itself it would end the symbol for every reader.
constexpr std::array<std::string_view, 128> Code39FullAscii = {
    "%U", "$A", "$B", "$C", "$D", "$E", "$F", "$G", "$H", "$I", "$J", "$K", "$L", "$M", "$N", "$O",
    "$P", "$Q", "$R", "$S", "$T", "$U", "$V", "$W", "$X", "$Y", "$Z", "%A", "%B", "%C", "%D", "%E",
    " ",  "/A", "/B", "/C", "$",  "%",  "/F", "/G", "/H", "/I", "/J", "+",  "/L", "-",  ".",  "/",
    "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "/Z", "%F", "%G", "%H", "%I", "%J",
    "%V", "A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",  "J",  "K",  "L",  "M",  "N",  "O",
    "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",  "X",  "Y",  "Z",  "%K", "%L", "%M", "%N", "%O",
    "%W", "+A", "+B", "+C", "+D", "+E", "+F", "+G", "+H", "+I", "+J", "+K", "+L", "+M", "+N", "+O",
    "+P", "+Q", "+R", "+S", "+T", "+U", "+V", "+W", "+X", "+Y", "+Z", "%P", "%Q", "%R", "%S", "%T"};

// Sizes in points at zoom 1.
constexpr float MinimumZoom = 0.8f;
constexpr float MaximumZoom = 2;
constexpr float TextBandPoints = 4.68f;
constexpr float TextSizePoints = 10.08f;
constexpr float TextBaseline = 1.6f; // in text bands below the bars
constexpr float Ean13ModulePoints = 0.936f;
constexpr float Ean13HeightPoints = 64.8f;
constexpr float Code39ModulePoints = 0.72f;
constexpr float Code39HeightPoints = 14.4f;
// A wide element is this many modules; a narrow one is one module.
constexpr float Code39Wide = 3;

} // namespace

// Each size in points is multiplied by the clamped zoom and divided by ScaleFactor, the points per
// user unit. A given Height covers bars and text band together, so the bars get what the band
// leaves. Example: ScaleFactor 1, zoom 1.5, Code 39, ShowCode and Height 50 give module 1.08, band
// 7.02 and bars 42.98. A Height at or below the band, or a negative one, leaves the bars one
// module high instead.
clsPDFCreator::BarcodeSizes clsPDFCreator::MeasureBarcode(float narrowPoints, float heightPoints,
                                                          bool ShowCode, float ZoomFactor,
                                                          float Height) const
{
    BarcodeSizes sizes{};
    // A ZoomFactor of 3 becomes 2, and 0.5 becomes 0.8.
    sizes.Zoom = std::clamp(ZoomFactor, MinimumZoom, MaximumZoom);
    sizes.Module = narrowPoints * sizes.Zoom / layout_.ScaleFactor;
    sizes.TextBand = ShowCode ? TextBandPoints * sizes.Zoom / layout_.ScaleFactor : 0;
    sizes.BarHeight =
        Height != 0 ? Height - sizes.TextBand : heightPoints * sizes.Zoom / layout_.ScaleFactor;
    if (sizes.BarHeight <= 0)
        sizes.BarHeight = sizes.Module;
    return sizes;
}

// The caller's family, size and style are saved before the switch to Courier. With no font chosen
// yet (index 0), the index and name are cleared again instead of calling SetFont, so the caller
// still has no font, but the size is kept.
void clsPDFCreator::DrawBarcodeTexts(const BarcodeSizes& sizes, float Y,
                                     std::initializer_list<BarcodeText> texts)
{
    const std::string family = text_.CurrentFontFamily;
    const float size = text_.CurrentFontSize;
    const std::int32_t style = text_.CurrentFontStyle;
    const bool hadFont = text_.CurrentFontIndex != 0;
    SetFont("CourierNew", TextSizePoints * sizes.Zoom, FontStyle::Regular);
    // The baseline lies 1.6 text bands below the bars' lower edge, Y growing downward from the
    // symbol's top.
    const float baseline = Y + sizes.BarHeight + TextBaseline * sizes.TextBand;
    for (const BarcodeText& text : texts)
        DrawText(text.X, baseline, text.Text, text.Align, 0);
    if (hadFont) {
        SetFont(family, size, style);
    } else {
        text_.CurrentFontIndex = 0;
        text_.CurrentFontName.clear();
        text_.CurrentFontSize = size;
    }
}

float clsPDFCreator::DrawEAN13(std::string_view Code, float X, float Y, bool ShowCode,
                               float ZoomFactor, float Height)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "DrawEAN13");
    RequireNumbers("DrawEAN13",
                   {{"X", X}, {"Y", Y}, {"ZoomFactor", ZoomFactor}, {"Height", Height}});
    // From here the DrawRect and DrawText calls skip the number checks, since derived positions
    // such as x0 + 94 * m may pass 32767 though X was within it.
    const OwnCalls own(*this);
    const BarcodeSizes sizes =
        MeasureBarcode(Ean13ModulePoints, Ean13HeightPoints, ShowCode, ZoomFactor, Height);
    const float m = sizes.Module;
    // x0 is where the left guard starts, after an 11-module quiet zone. The 95 modules of guards
    // and digits, plus a 7-module right quiet zone, give the 113 modules returned at the end.
    const float x0 = X + 11 * m;

    // A missing or non-numeric character counts as 0.
    std::array<int, 13> digits{};
    // Only the first twelve characters count: a shorter Code is padded with zeros and a longer
    // one's rest is ignored.
    for (std::size_t i = 0; i < 12 && i < Code.size(); ++i)
        if (Code[i] >= '0' && Code[i] <= '9')
            digits[i] = Code[i] - '0';
    // Digits at even 0-based places weigh 1 and odd ones 3. Example: "000000000001" sums to 3, so
    // the check digit is (10 - 3) % 10 = 7; an all-zero code gives (10 - 0) % 10 = 0.
    int sum = 0;
    for (std::size_t i = 0; i < 12; ++i)
        sum += digits[i] * (i % 2 == 0 ? 1 : 3);
    digits[12] = (10 - sum % 10) % 10;

    if (ShowCode) {
        // The start is clamped to Code's size, so a short Code gives an empty piece rather than
        // throwing.
        const auto part = [&](std::size_t from, std::size_t count) {
            return std::string(Code.substr(std::min(from, Code.size()), count));
        };
        // The text shows Code as given, not the digits substituted for it. Its pieces are the
        // first character left of the guard, then six centred under the left half (modules 3 to
        // 45), then five plus the computed check digit under the right half (50 to 92).
        DrawBarcodeTexts(
            sizes, Y,
            {{x0 - 8 * m, part(0, 1), Alignment::Left},
             {x0 + 24 * m, part(1, 6), Alignment::Centre},
             {x0 + 71 * m, part(7, 5) + static_cast<char>('0' + digits[12]), Alignment::Centre}});
    }
    // The guard bars reach down through the text band; digit bars stop at BarHeight.
    for (const int module : Ean13Guards)
        DrawRect(x0 + static_cast<float>(module) * m, Y, m, sizes.BarHeight + sizes.TextBand,
                 PathPaint::Fill, 0);
    // The first digit is drawn as no bars of its own; it only chooses set A or B for each
    // left-hand digit.
    const std::string_view parity = Ean13Parity[static_cast<std::size_t>(digits[0])];
    for (std::size_t i = 0; i < 12; ++i) {
        const bool left = i < 6;
        const auto digit = static_cast<std::size_t>(digits[i + 1]);
        const std::string_view pattern =
            left ? (parity[i] == 'A' ? Ean13SetA : Ean13SetB)[digit] : Ean13SetC[digit];
        // Left digits start after the 3-module guard, right ones after the 5-module centre.
        const std::size_t start = left ? 3 + 7 * i : 50 + 7 * (i - 6);
        for (std::size_t k = 0; k < pattern.size(); ++k)
            if (pattern[k] == '1')
                DrawRect(x0 + static_cast<float>(start + k) * m, Y, m, sizes.BarHeight,
                         PathPaint::Fill, 0);
    }
    return 113 * m;
}

// Even elements are bars and odd ones spaces, each one module or Code39Wide modules wide; one more
// narrow module is added as the gap before the next character.
float clsPDFCreator::DrawCode39Character(std::size_t value, float x, float Y,
                                         const BarcodeSizes& sizes)
{
    const std::string_view pattern = Code39Patterns[value];
    for (std::size_t element = 0; element < pattern.size(); ++element) {
        const float width = pattern[element] == 'w' ? Code39Wide * sizes.Module : sizes.Module;
        if (element % 2 == 0)
            DrawRect(x, Y, width, sizes.BarHeight, PathPaint::Fill, 0);
        x += width;
    }
    return x + sizes.Module;
}

float clsPDFCreator::DrawCODE39(std::string_view Code, float X, float Y, bool ShowCode,
                                bool AddCheck, float ZoomFactor, float Height)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "DrawCODE39");
    // Each ASCII byte becomes one or two Code 39 characters, for example "a" becomes "+A". This
    // all happens before the number checks, so a non-ASCII byte, such as any byte of a multi-byte
    // UTF-8 sequence, is refused first.
    std::string encoded;
    for (const char c : Code) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= Code39FullAscii.size())
            throw std::invalid_argument(
                "clsPDFCreator::DrawCODE39: \"" + std::string(Code) +
                "\" holds a character outside ASCII, which Code 39 cannot write");
        encoded += Code39FullAscii[code];
    }
    RequireNumbers("DrawCODE39",
                   {{"X", X}, {"Y", Y}, {"ZoomFactor", ZoomFactor}, {"Height", Height}});
    const OwnCalls own(*this);
    const BarcodeSizes sizes =
        MeasureBarcode(Code39ModulePoints, Code39HeightPoints, ShowCode, ZoomFactor, Height);
    // The symbol starts after a 10-module left quiet zone.
    float x = X + 10 * sizes.Module;
    // An empty Code draws no bars: the width returned is the 19 modules of the two quiet zones.
    if (!encoded.empty()) {
        std::size_t sum = 0;
        x = DrawCode39Character(Code39StartStop, x, Y, sizes);
        for (const char c : encoded) {
            const std::size_t value = Code39Characters.find(c);
            // The check sums the values of the encoded characters, pairs included. Example: "A"
            // has value 10, so its check character is value 10, "A" again.
            sum += value;
            x = DrawCode39Character(value, x, Y, sizes);
        }
        if (AddCheck)
            x = DrawCode39Character(sum % 43, x, Y, sizes);
        x = DrawCode39Character(Code39StartStop, x, Y, sizes);
    }
    // The right quiet zone is 9 modules after the last character's gap, 10 modules in all.
    const float end = x + 9 * sizes.Module;
    // The text is centred between X and the end of the right quiet zone, and shows Code as given
    // rather than its Full ASCII pairs.
    if (ShowCode)
        DrawBarcodeTexts(sizes, Y, {{(X + end) / 2, std::string(Code), Alignment::Centre}});
    return end - X;
}

} // namespace orvanta::pdf
