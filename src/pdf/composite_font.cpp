// The composite font's reading of its TrueType file, its codes and widths, and the texts and
// bytes of its objects: HarfBuzz reads the file and makes the subset.
#include "pdf/composite_font.h"

#include "pdf/libraries_on_demand.h"

#include <algorithm>
#include <cmath>
#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>
#include <stdexcept>

// Opens a TrueType face with HarfBuzz and checks that it can be subset, then gives each character
// a two-byte code on first use. The code's glyph and width are recorded in Codes, indexed by code.
// Once drawing is done, the const methods turn Codes into the texts of the PDF objects, the subset
// file and its code-to-glyph map. Handles owns the file bytes and the HarfBuzz blob, face and font
// for the font's whole life. Every HarfBuzz call goes through the HB and HB_SUBSET macros. The
// expected order is Load, then Code or CodeIfAsWide while drawing, then BaseName, WidthArray,
// Descriptor, ToUnicodeCMap and MakeSubset.
#define HB(f) ON_DEMAND(HarfBuzzLibrary, f)
#define HB_SUBSET(f) ON_DEMAND(HarfBuzzSubsetLibrary, f)

namespace orvanta::pdf {

// Load fills these in order: bytes, blob, face, font. A refused Load leaves the later pointers
// null.
struct CompositeFont::Handles {
    std::vector<std::uint8_t> Bytes; // what the blob reads, kept as long as the face lives
    hb_blob_t* Blob = nullptr;
    hb_face_t* HbFace = nullptr;
    hb_font_t* Font = nullptr;
    // Stays 1000 until Load reads the head table. Every width and descriptor value is divided by
    // it.
    std::int32_t UnitsPerEm = 1000;
    ~Handles()
    {
        // Nothing was made when HarfBuzz could not be loaded, and nothing is looked up.
        if (Blob == nullptr)
            return;
        HB(hb_font_destroy)(Font);
        HB(hb_face_destroy)(HbFace);
        HB(hb_blob_destroy)(Blob);
    }
};

namespace {

// A HarfBuzz blob of one table, freed on leaving the scope.
class TableBlob {
public:
    // HarfBuzz gives an empty blob for a table the face lacks, so Data() is then empty rather than
    // null.
    TableBlob(hb_face_t* face, hb_tag_t tag) : Blob(HB(hb_face_reference_table)(face, tag)) {}
    TableBlob(const TableBlob&) = delete;
    TableBlob& operator=(const TableBlob&) = delete;
    ~TableBlob() { HB(hb_blob_destroy)(Blob); }
    std::string_view Data() const
    {
        unsigned length = 0;
        const char* data = HB(hb_blob_get_data)(Blob, &length);
        return {data, length};
    }
    // A big-endian 16-bit value at `at`, which the caller has checked lies inside.
    std::int32_t Signed16(std::size_t at) const
    {
        const std::string_view d = Data();
        // Each byte is made unsigned before shifting so that bytes of 0x80 or more do not
        // sign-extend. The 16 bits are then read as signed: bytes FF 38 give -200.
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(
            (static_cast<unsigned char>(d[at]) << 8) | static_cast<unsigned char>(d[at + 1])));
    }

private:
    hb_blob_t* Blob;
};

// The tables a CIDFontType2 needs, with the least length each must have to be read.
struct NeededTable {
    hb_tag_t Tag;
    const char* Name;
    // The head minimum of 54 covers the reads at bytes 12, 14 and 18 and the box at 36 to 43.
    std::size_t Least;
};
// clang-format off
constexpr NeededTable NeededTables[] = {
    {HB_TAG('h', 'e', 'a', 'd'), "head", 54},
    {HB_TAG('h', 'h', 'e', 'a'), "hhea", 36},
    {HB_TAG('h', 'm', 't', 'x'), "hmtx", 4},
    {HB_TAG('m', 'a', 'x', 'p'), "maxp", 6},
    {HB_TAG('c', 'm', 'a', 'p'), "cmap", 4},
    {HB_TAG('l', 'o', 'c', 'a'), "loca", 4},
    {HB_TAG('g', 'l', 'y', 'f'), "glyf", 1},
};
// clang-format on

// clang-format off
constexpr hb_tag_t DroppedTables[] = {
    HB_TAG('G', 'S', 'U', 'B'), HB_TAG('G', 'P', 'O', 'S'), HB_TAG('G', 'D', 'E', 'F'),
    HB_TAG('B', 'A', 'S', 'E'), HB_TAG('J', 'S', 'T', 'F'), HB_TAG('M', 'A', 'T', 'H'),
    HB_TAG('k', 'e', 'r', 'n'),
};
// clang-format on

constexpr std::size_t BoundingBoxAt = 36; // xMin, yMin, xMax, yMax in the head table
// Byte offsets inside the head table. The magic number is read at 12 to 15.
constexpr std::size_t UnitsPerEmAt = 18;
constexpr std::uint32_t HeadMagic = 0x5F0F3CF5;
// One past the largest two-byte code.
constexpr std::size_t CodeLimit = 0x10000;

// A number of font units in thousandths of the em.
std::int32_t Thousandths(double units, std::int32_t unitsPerEm)
{
    // With 2048 units per em, an advance of 1229 gives 1229000 / 2048 = 600.1, rounded to 600.
    return static_cast<std::int32_t>(std::lround(units * 1000.0 / unitsPerEm));
}

// Four uppercase digits of the low 16 bits: 0x3A gives "003A". Higher bits are dropped.
std::string Hex4(std::uint32_t value)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string hex;
    for (const int shift : {12, 8, 4, 0})
        hex.push_back(Digits[(value >> shift) & 0xF]);
    return hex;
}

// A character as the UTF-16 units a ToUnicode map gives it, in hexadecimal.
std::string Utf16Hex(char32_t c)
{
    if (c < 0x10000)
        return Hex4(c);
    // A surrogate pair: U+1F600 gives 0xF600, whose top ten bits 0x3D give D83D and low ten bits
    // 0x200 give DE00.
    return Hex4(0xD800 + ((c - 0x10000) >> 10)) + Hex4(0xDC00 + ((c - 0x10000) & 0x3FF));
}

} // namespace

CompositeFont::CompositeFont(std::unique_ptr<Handles> handles, std::string path, unsigned index)
    : Face(std::move(handles)), Path_(std::move(path)), Index_(index)
{
    // Code 0 is taken at once by glyph 0 with character 0. Codes is therefore never empty and
    // Width(0) is always valid, which matters because Code hands out 0 once the codes run out.
    Codes.push_back({0, 0, GlyphWidth(0)});
}

CompositeFont::~CompositeFont() = default;

std::unique_ptr<CompositeFont> CompositeFont::Load(std::vector<std::uint8_t> bytes,
                                                   const std::string& path, unsigned index)
{
    // Declared to return the pointer so that "return refuse(...)" compiles in Load, though it
    // always throws.
    const auto refuse = [&](const std::string& why) -> std::unique_ptr<CompositeFont> {
        throw std::runtime_error("\"" + path + "\" is not a usable TrueType font: " + why);
    };
    auto handles = std::make_unique<Handles>();
    handles->Bytes = std::move(bytes);
    // Read-only mode makes the blob point into Bytes, so Bytes must live inside Handles next to
    // it. The heap-held vector keeps its data where it is when Handles is passed on.
    handles->Blob = HB(hb_blob_create)(reinterpret_cast<const char*>(handles->Bytes.data()),
                                       static_cast<unsigned>(handles->Bytes.size()),
                                       HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    // Data that is not a font counts zero faces, so every index is refused.
    if (index >= HB(hb_face_count)(handles->Blob))
        return refuse("it has no face " + std::to_string(index));
    handles->HbFace = HB(hb_face_create)(handles->Blob, index);
    if (HB(hb_face_get_glyph_count)(handles->HbFace) == 0)
        return refuse("it has no glyphs");
    // A missing table reads as size 0 and so fails its minimum like a truncated one.
    for (const NeededTable& table : NeededTables)
        if (TableBlob(handles->HbFace, table.Tag).Data().size() < table.Least)
            return refuse("its \"" + std::string(table.Name) + "\" table is missing or cut short");
    {
        const TableBlob head(handles->HbFace, HB_TAG('h', 'e', 'a', 'd'));
        // The two signed halves are turned back into unsigned 16 bits before joining.
        const auto magic = static_cast<std::uint32_t>(
            (static_cast<std::uint32_t>(static_cast<std::uint16_t>(head.Signed16(12))) << 16) |
            static_cast<std::uint16_t>(head.Signed16(14)));
        const auto unitsPerEm = static_cast<std::uint16_t>(head.Signed16(UnitsPerEmAt));
        if (magic != HeadMagic)
            return refuse("its \"head\" table is damaged");
        // 16 to 16384 is the range the TrueType format allows. It also keeps Thousandths from
        // dividing by zero.
        if (unitsPerEm < 16 || unitsPerEm > 16384)
            return refuse("its units per em are " + std::to_string(unitsPerEm));
        handles->UnitsPerEm = unitsPerEm;
    }
    handles->Font = HB(hb_font_create)(handles->HbFace);
    // A scale equal to units per em makes HarfBuzz return advances and extents in font units,
    // which Thousandths converts.
    HB(hb_font_set_scale)(handles->Font, handles->UnitsPerEm, handles->UnitsPerEm);
    return std::unique_ptr<CompositeFont>(new CompositeFont(std::move(handles), path, index));
}

std::uint32_t CompositeFont::GlyphOf(char32_t c) const
{
    hb_codepoint_t glyph = 0;
    return HB(hb_font_get_nominal_glyph)(Face->Font, c, &glyph) ? glyph : 0;
}

std::int32_t CompositeFont::GlyphWidth(std::uint32_t glyph) const
{
    return Thousandths(HB(hb_font_get_glyph_h_advance)(Face->Font, glyph), Face->UnitsPerEm);
}

std::uint16_t CompositeFont::Code(char32_t c)
{
    // Repeated characters get their first code back and add nothing to Codes.
    const auto found = CodeOfCharacter.find(c);
    if (found != CodeOfCharacter.end())
        return found->second;
    const auto escaped = [](std::size_t byte) {
        return byte == '(' || byte == ')' || byte == '\\' || byte == '\r' || byte == '\n';
    };
    // Codes.size() is the next code. A code whose high or low byte is '(', ')', '\\', CR or LF is
    // filled with an unused entry. Starting from 1, codes 10 and 13 are skipped, and so are all of
    // 0x2800 to 0x29FF.
    while (Codes.size() < CodeLimit && (escaped(Codes.size() >> 8) || escaped(Codes.size() & 0xFF)))
        Codes.push_back({Unused, 0, 0});
    // When the codes are used up, the character is not remembered. Each later call comes back here
    // and returns 0 again.
    if (Codes.size() >= CodeLimit)
        return 0;
    const std::uint32_t glyph = GlyphOf(c);
    const auto code = static_cast<std::uint16_t>(Codes.size());
    Codes.push_back({c, glyph, GlyphWidth(glyph)});
    CodeOfCharacter.emplace(c, code);
    return code;
}

std::uint16_t CompositeFont::FirstCodeIfAsWide(char32_t c, std::int32_t width)
{
    AsciiEntry& known = Ascii[c & 0x7F];
    // -2 means not looked up yet, so the font is asked at most once per character. A character
    // without a glyph keeps -1.
    if (known.Width == -2) {
        const std::uint32_t glyph = GlyphOf(c);
        known.Width = glyph == 0 ? -1 : GlyphWidth(glyph);
    }
    // A mismatched width gives 0 without taking a code, so only characters actually drawn this way
    // use codes.
    if (known.Width != width)
        return 0;
    // Stored so that the inline CodeIfAsWide finds it without calling here. If Code returned 0
    // because codes ran out, the next call comes back here.
    known.Code = Code(c);
    return known.Code;
}

std::string CompositeFont::BaseName() const
{
    // The same glyphs give the same name, so a document written twice is written alike.
    std::uint32_t hash = 2166136261u;
    // The FNV-1a constants, applied to whole 32-bit words: each entry contributes its glyph, then
    // its character, unused entries included.
    for (const CodeEntry& entry : Codes)
        for (const std::uint32_t part : {entry.Glyph, static_cast<std::uint32_t>(entry.Character)})
            hash = (hash ^ part) * 16777619u;
    std::string name;
    // Six base-26 letters, least significant first.
    for (int i = 0; i < 6; ++i, hash /= 26)
        name.push_back(static_cast<char>('A' + hash % 26));
    name.push_back('+');
    char postScript[128];
    // Goes in as the buffer size and comes back as the number of characters written.
    unsigned length = sizeof postScript;
    const auto nameOf = HB(hb_ot_name_get_utf8);
    nameOf(Face->HbFace, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &length, postScript);
    const std::size_t start = name.size();
    for (unsigned i = 0; i < length; ++i) {
        const char c = postScript[i];
        // Keeps printable ASCII except the PDF delimiters and '#', because the name is written
        // after a slash as a PDF name.
        if (c > ' ' && c < 127 && std::string_view("()<>[]{}/%#").find(c) == std::string_view::npos)
            name.push_back(c);
    }
    if (name.size() == start)
        name += "Unnamed";
    return name;
}

std::string CompositeFont::WidthArray() const
{
    // One run from code 0 with every width in order, unused codes included: widths 500, 600 and 0
    // give "[0 [500 600 0 ]]".
    std::string widths = "[0 [";
    for (const CodeEntry& entry : Codes)
        widths += std::to_string(entry.Width) + " ";
    widths += "]]";
    return widths;
}

std::string CompositeFont::Descriptor() const
{
    // These values are in font units because Load set the scale to units per em.
    hb_font_extents_t extents{};
    HB(hb_font_get_h_extents)(Face->Font, &extents);
    hb_position_t capHeight = 0;
    // A missing or non-positive cap height falls back to the ascender.
    if (!HB(hb_ot_metrics_get_position)(Face->Font, HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight) ||
        capHeight <= 0)
        capHeight = extents.ascender;
    // A non-zero slant angle adds the italic flag, 64.
    const float slant = HB(hb_style_get_value)(Face->Font, HB_STYLE_TAG_SLANT_ANGLE);
    const TableBlob head(Face->HbFace, HB_TAG('h', 'e', 'a', 'd'));
    const std::int32_t units = Face->UnitsPerEm;
    const auto thousandths = [units](double value) {
        return std::to_string(Thousandths(value, units));
    };
    std::string box;
    // xMin, yMin, xMax, yMax, each signed. With 2048 units per em, an xMin of -1024 becomes -500.
    for (std::size_t i = 0; i < 4; ++i)
        box += thousandths(head.Signed16(BoundingBoxAt + 2 * i)) + " ";
    // Symbolic: the font's characters go beyond the standard Latin set.
    const int flags = 4 | (slant != 0 ? 64 : 0);
    return "/Flags " + std::to_string(flags) + " /FontBBox [ " + box + "] /ItalicAngle " +
           std::to_string(std::lround(slant)) + " /Ascent " + thousandths(extents.ascender) +
           " /Descent " + thousandths(extents.descender) + " /CapHeight " + thousandths(capHeight) +
           " /StemV 80";
}

std::string CompositeFont::ToUnicodeCMap() const
{
    std::string cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                       "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                       "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                       "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // A block holds at most 100 entries; code 0, the box of no character, has none, nor
    // has an unused code.
    std::vector<std::size_t> mapped;
    for (std::size_t code = 1; code < Codes.size(); ++code)
        if (Codes[code].Character != Unused)
            mapped.push_back(code);
    constexpr std::size_t Block = 100;
    // 250 mapped codes give blocks of 100, 100 and 50.
    for (std::size_t first = 0; first < mapped.size(); first += Block) {
        const std::size_t end = std::min(first + Block, mapped.size());
        cmap += std::to_string(end - first) + " beginbfchar\n";
        for (std::size_t i = first; i < end; ++i)
            cmap += "<" + Hex4(static_cast<std::uint32_t>(mapped[i])) + "> <" +
                    Utf16Hex(Codes[mapped[i]].Character) + ">\n";
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return cmap;
}

CompositeFont::Subset CompositeFont::MakeSubset() const
{
    hb_subset_input_t* input = HB_SUBSET(hb_subset_input_create_or_fail)();
    if (input == nullptr)
        throw std::runtime_error("\"" + Path_ + "\": no memory to subset the font");
    hb_set_t* glyphs = HB_SUBSET(hb_subset_input_glyph_set)(input);
    // Every code's glyph is kept, so code 0 and the unused codes keep glyph 0 in the subset.
    for (const CodeEntry& entry : Codes)
        HB(hb_set_add)(glyphs, entry.Glyph);
    // A PDF reader draws glyph by glyph: the hinting and the layout tables (whose
    // substitutions would also pull in glyphs never drawn) are left out.
    HB_SUBSET(hb_subset_input_set_flags)(input, HB_SUBSET_FLAGS_NO_HINTING);
    hb_set_t* dropped = HB_SUBSET(hb_subset_input_set)(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (const hb_tag_t tag : DroppedTables)
        HB(hb_set_add)(dropped, tag);
    hb_subset_plan_t* plan = HB_SUBSET(hb_subset_plan_create_or_fail)(Face->HbFace, input);
    // The input is freed as soon as the plan exists.
    HB_SUBSET(hb_subset_input_destroy)(input);
    // The plan is executed only when it was made.
    hb_face_t* subset = plan == nullptr ? nullptr : HB_SUBSET(hb_subset_plan_execute_or_fail)(plan);
    if (subset == nullptr) {
        HB_SUBSET(hb_subset_plan_destroy)(plan);
        throw std::runtime_error("\"" + Path_ + "\" is not a usable TrueType font: HarfBuzz " +
                                 "cannot make a subset of it");
    }
    Subset result;
    // The map belongs to the plan, which is therefore destroyed only after the loop below has read
    // it.
    const hb_map_t* newGlyphs = HB_SUBSET(hb_subset_plan_old_to_new_glyph_mapping)(plan);
    for (const CodeEntry& entry : Codes) {
        const hb_codepoint_t glyph = HB(hb_map_get)(newGlyphs, entry.Glyph);
        // A glyph left out of the subset is drawn as glyph 0.
        const std::uint32_t mapped = glyph == HB_MAP_VALUE_INVALID ? 0 : glyph;
        // Big-endian, two bytes per code in code order: new glyph 300 gives 0x01 0x2C.
        result.CodeToGlyph.push_back(static_cast<std::uint8_t>(mapped >> 8));
        result.CodeToGlyph.push_back(static_cast<std::uint8_t>(mapped & 0xFF));
    }
    hb_blob_t* blob = HB(hb_face_reference_blob)(subset);
    unsigned length = 0;
    const char* data = HB(hb_blob_get_data)(blob, &length);
    // The bytes are copied out before the blob and the subset face are released.
    result.File.assign(data, data + length);
    HB(hb_blob_destroy)(blob);
    HB(hb_face_destroy)(subset);
    HB_SUBSET(hb_subset_plan_destroy)(plan);
    if (result.File.empty())
        throw std::runtime_error("\"" + Path_ + "\" is not a usable TrueType font: its subset " +
                                 "came out empty");
    return result;
}

} // namespace orvanta::pdf
