// AddFont: reads the metrics of a TrueType file (widths of the 256 Windows-1252 codes,
// bounding box, descriptor values, family name) and registers it as a font.
#include "pdf/clsPDFCreator.h"
#include "pdf/winansi.h"

#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>

namespace orvanta::pdf {

namespace {

// A malformed file: reported with the file's name, and nothing is registered.
struct BadFont : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Byte range of one table in the file; the constructor only stores ranges that end inside the
// file.
struct Table {
    std::size_t Offset;
    std::size_t Length;
};

// The font file with its table directory; every read stays inside the table it names.
class TrueTypeFile {
public:
    // The header holds the table count at offset 4, and 16-byte directory entries start at 12:
    // tag, checksum, offset at +8, length at +12, so entry 2 sits at 44.
    TrueTypeFile(std::span<const std::uint8_t> bytes,
                 std::int64_t (*read)(std::span<const std::uint8_t>, std::size_t, int, bool))
        : Bytes(bytes), Read(read)
    {
        const auto count = static_cast<std::size_t>(ReadAt(4, 2, true));
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t entry = 12 + 16 * i;
            std::string tag;
            for (std::size_t c = 0; c < 4; ++c)
                tag.push_back(static_cast<char>(ReadAt(entry + c, 1, true)));
            // Tags are padded with blanks; trimming means a lookup uses the tag without its
            // padding.
            while (!tag.empty() && tag.back() == ' ')
                tag.pop_back();
            const auto offset = static_cast<std::size_t>(ReadAt(entry + 8, 4, true));
            const auto length = static_cast<std::size_t>(ReadAt(entry + 12, 4, true));
            // The length is compared against the bytes left after the offset, so a huge offset
            // plus length cannot wrap around and pass.
            if (offset > Bytes.size() || length > Bytes.size() - offset)
                throw BadFont("its table \"" + tag + "\" lies past the end of the file");
            // With a repeated tag, emplace keeps the first entry.
            Tables.emplace(tag, Table{offset, length});
        }
    }

    // A missing table throws BadFont, which AddFont reports with the file name.
    const Table& Find(const std::string& tag) const
    {
        const auto found = Tables.find(tag);
        if (found == Tables.end())
            throw BadFont("it has no \"" + tag + "\" table");
        return found->second;
    }
    std::int64_t U16(const Table& table, std::size_t at) const
    {
        return Within(table, at, 2, true);
    }
    std::int64_t S16(const Table& table, std::size_t at) const
    {
        return Within(table, at, 2, false);
    }
    std::int64_t U32(const Table& table, std::size_t at) const
    {
        return Within(table, at, 4, true);
    }

private:
    // Reads of the header and the directory, checked against the whole file.
    std::int64_t ReadAt(std::size_t at, int size, bool isUnsigned) const
    {
        if (at > Bytes.size() || Bytes.size() - at < static_cast<std::size_t>(size))
            throw BadFont("its table directory lies past the end of the file");
        return Read(Bytes, at, size, isUnsigned);
    }
    // at is relative to the table; the check by subtraction again avoids overflow.
    std::int64_t Within(const Table& table, std::size_t at, int size, bool isUnsigned) const
    {
        if (at > table.Length || table.Length - at < static_cast<std::size_t>(size))
            throw BadFont("a value it refers to lies outside its table");
        return Read(Bytes, table.Offset + at, size, isUnsigned);
    }

    std::span<const std::uint8_t> Bytes;
    std::int64_t (*Read)(std::span<const std::uint8_t>, std::size_t, int, bool);
    std::map<std::string, Table> Tables;
};

// The format 4 character map of the Windows platform: glyph numbers by character.
class CharacterMap {
public:
    // cmap lists encoding records of 8 bytes from offset 4: platform, encoding, subtable offset.
    // The first record of platform 3 whose subtable has format 4 is taken, symbolic when its
    // encoding is 0; the segment count is half the value at subtable offset 6.
    explicit CharacterMap(const TrueTypeFile& font) : Font(font), Cmap(font.Find("cmap"))
    {
        const auto records = static_cast<std::size_t>(font.U16(Cmap, 2));
        for (std::size_t i = 0; i < records; ++i) {
            const std::size_t record = 4 + 8 * i;
            if (font.U16(Cmap, record) != 3)
                continue;
            const auto subtable = static_cast<std::size_t>(font.U32(Cmap, record + 4));
            if (font.U16(Cmap, subtable) != 4)
                continue;
            Symbolic = font.U16(Cmap, record + 2) == 0;
            Subtable = subtable;
            SegmentCount = static_cast<std::size_t>(font.U16(Cmap, subtable + 6) / 2);
            Found = true;
            return;
        }
    }

    // False also when no usable subtable was found.
    bool IsSymbolic() const { return Symbolic; }

    // Glyph of a character, 0 (the missing glyph) when the map has none.
    std::int64_t Glyph(char32_t character) const
    {
        if (!Found)
            return 0;
        for (std::size_t j = 0; j < SegmentCount; ++j) {
            const std::int64_t end = Font.U16(Cmap, Subtable + 14 + 2 * j);
            // Segments are sorted by end code, so the first whose end reaches the character is the
            // only one that can hold it.
            if (end < character)
                continue;
            const std::int64_t start = Font.U16(Cmap, Subtable + 16 + 2 * SegmentCount + 2 * j);
            if (start > character)
                return 0;
            const std::int64_t delta = Font.S16(Cmap, Subtable + 16 + 4 * SegmentCount + 2 * j);
            const std::size_t rangeAt = Subtable + 16 + 6 * SegmentCount + 2 * j;
            const std::int64_t range = Font.U16(Cmap, rangeAt);
            // Without a range offset the glyph is the character plus delta modulo 65536: character
            // 0x41 with delta -29 gives glyph 36.
            if (range == 0)
                return (character + delta) & 0xFFFF;
            // A range offset counts bytes from its own slot, so the glyph number lies at that slot
            // plus the offset plus twice the character's distance from the segment start.
            const std::int64_t glyph =
                Font.U16(Cmap, rangeAt + static_cast<std::size_t>(range) +
                                   2 * static_cast<std::size_t>(character - start));
            return glyph == 0 ? 0 : (glyph + delta) & 0xFFFF;
        }
        return 0;
    }

private:
    // Both references point into the font, so a map must not outlive the TrueTypeFile it was built
    // from.
    const TrueTypeFile& Font;
    const Table& Cmap;
    bool Found = false;
    bool Symbolic = false;
    std::size_t Subtable = 0;
    std::size_t SegmentCount = 0;
};

// The family name from the Windows name records, as one PDF name: blanks left out, and only
// characters a name may hold unescaped.
std::string FamilyName(const TrueTypeFile& font, bool symbolic)
{
    // The name table holds the record count at 2, the string storage offset at 4, and 12-byte
    // records from 6: platform, encoding, language, name ID at +6, length at +8, string offset at
    // +10.
    const Table& names = font.Find("name");
    const auto count = static_cast<std::size_t>(font.U16(names, 2));
    const auto storage = static_cast<std::size_t>(font.U16(names, 4));
    std::string family;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = 6 + 12 * i;
        // Only Windows records of the cmap's encoding and name ID 1 are read; the language is not
        // checked, and each matching record appends its characters.
        if (font.U16(names, record) != 3 || font.U16(names, record + 2) != (symbolic ? 0 : 1) ||
            font.U16(names, record + 6) != 1)
            continue;
        const auto length = static_cast<std::size_t>(font.U16(names, record + 8));
        const std::size_t text = storage + static_cast<std::size_t>(font.U16(names, record + 10));
        // The strings are UTF-16 big-endian; each unit keeps its low byte, and an odd last byte is
        // skipped. "Deja Vu" becomes "DejaVu".
        for (std::size_t c = 0; c + 1 < length; c += 2) {
            const auto low = static_cast<char>(font.U16(names, text + c) & 0xFF);
            if (low > ' ' && low < 127 &&
                std::string_view("()<>[]{}/%#").find(low) == std::string_view::npos)
                family.push_back(low);
        }
    }
    // A font whose names yield no allowed character is rejected like a malformed one.
    if (family.empty())
        throw BadFont("it has no family name");
    return family;
}

} // namespace

// Nothing is registered unless every table is found and every read stays in bounds; BadFont
// becomes a runtime_error naming the file.
std::string clsPDFCreator::AddFont(const std::string& TTFFile, std::string FontAlias, bool Embedded)
{
    RequireState(
        {WriterState::Created, WriterState::Open, WriterState::InPage, WriterState::InTemplate},
        "AddFont");
    const std::vector<std::uint8_t> bytes = ReadFileBytes(TTFFile);
    FontEntry entry;
    try {
        const TrueTypeFile font(bytes, &clsPDFCreator::ReadBigEndian);
        const Table& head = font.Find("head");
        const Table& os2 = font.Find("OS/2");
        const Table& hhea = font.Find("hhea");
        const Table& hmtx = font.Find("hmtx");
        const Table& glyf = font.Find("glyf");
        const Table& loca = font.Find("loca");
        const Table& post = font.Find("post");

        // head keeps units per em at 18; 2048 units give a scale of 1000/2048, so a width of 1229
        // becomes 600.
        const std::int64_t unitsPerEm = font.U16(head, 18);
        if (unitsPerEm == 0)
            throw BadFont("its units per em are 0");
        const float scale = 1000.0f / static_cast<float>(unitsPerEm);
        const auto scaled = [scale](std::int64_t value) {
            return static_cast<std::int32_t>(std::nearbyint(static_cast<float>(value) * scale));
        };
        // OS/2 offsets: average width 2, weight class 4, Windows ascent 74 and descent 76; the
        // descent is stored positive and is negated for PDF.
        const std::int32_t avgWidth = scaled(font.S16(os2, 2));
        const std::int32_t ascent = scaled(font.U16(os2, 74));
        const std::int32_t descent = -scaled(font.U16(os2, 76));
        const std::int64_t weight = font.U16(os2, 4);
        // head offset 50 picks the loca format: 0 stores offsets halved in 16 bits, hence the
        // doubling below.
        const bool shortLoca = font.S16(head, 50) == 0;
        // hhea holds the largest advance at 10 and the count of full metrics at 34; the first hmtx
        // advance is that of glyph 0.
        const std::int32_t maxWidth = scaled(font.U16(hhea, 10));
        const std::int32_t missingWidth = scaled(font.U16(hmtx, 0));
        // post keeps the angle as a 16.16 number, signed whole part at 4 and fraction at 6,
        // rounded to hundredths: parts -13 and 32768 give -12.5.
        const double italicAngle =
            std::nearbyint((static_cast<double>(font.S16(post, 4)) +
                            static_cast<double>(font.U16(post, 6)) / 65536.0) *
                           100.0) /
            100.0;
        // A non-zero value at post offset 12 marks a fixed-pitch font.
        const bool fixedPitch = font.U32(post, 12) != 0;
        // Glyphs past the last full metric share its advance.
        const std::int64_t metricCount = font.U16(hhea, 34);
        if (metricCount == 0)
            throw BadFont("it has no horizontal metrics");

        const CharacterMap characters(font);
        // The box starts at zero on every side, so it always contains the origin.
        std::int64_t xMin = 0, yMin = 0, xMax = 0, yMax = 0;
        for (int code = 0; code < 256; ++code) {
            const auto byte = static_cast<unsigned char>(code);
            std::int64_t glyph = 0;
            // Symbolic fonts map their codes at 0xF000 plus the byte; a font mapping the bare byte
            // is used as a fallback.
            if (characters.IsSymbolic()) {
                glyph = characters.Glyph(0xF000 + byte);
                if (glyph == 0)
                    glyph = characters.Glyph(byte);
            } else if (const char32_t character = UnicodeOfWinAnsi(byte); character != 0) {
                glyph = characters.Glyph(character);
            }
            // hmtx entries are 4 bytes, advance first.
            const std::int64_t metric = std::min(glyph, metricCount - 1);
            entry.Widths[static_cast<std::size_t>(code)] =
                scaled(font.U16(hmtx, 4 * static_cast<std::size_t>(metric)));
            const auto g = static_cast<std::size_t>(glyph);
            // Glyph g spans from its loca entry to the next one.
            const std::int64_t start =
                shortLoca ? 2 * font.U16(loca, 2 * g) : font.U32(loca, 4 * g);
            const std::int64_t end =
                shortLoca ? 2 * font.U16(loca, 2 * g + 2) : font.U32(loca, 4 * g + 4);
            // An empty glyph (a blank) has no outline, so nothing to widen the box with.
            if (end <= start)
                continue;
            const auto at = static_cast<std::size_t>(start);
            // A negative contour count marks a composite glyph, whose own box is skipped; a simple
            // glyph's box lies at offsets 2 to 8.
            if (font.S16(glyf, at) < 0)
                continue;
            xMin = std::min(xMin, font.S16(glyf, at + 2));
            yMin = std::min(yMin, font.S16(glyf, at + 4));
            xMax = std::max(xMax, font.S16(glyf, at + 6));
            yMax = std::max(yMax, font.S16(glyf, at + 8));
        }

        entry.BaseName = FamilyName(font, characters.IsSymbolic());
        // Descriptor flag bits: 1 fixed pitch, 4 symbolic, 32 non-symbolic, 64 italic; an upright
        // proportional text font gets 32, its italic 96.
        const int flags =
            (italicAngle != 0 ? 64 : 0) + (fixedPitch ? 1 : 0) + (characters.IsSymbolic() ? 4 : 32);
        const auto whole = [](std::int64_t value) { return std::to_string(value); };
        // StemV comes from the weight class alone, and CapHeight and XHeight are taken from the
        // ascent.
        entry.Descriptor = "/Flags " + whole(flags) + " /FontBBox [ " + whole(scaled(xMin)) + " " +
                           whole(scaled(yMin)) + " " + whole(scaled(xMax)) + " " +
                           whole(scaled(yMax)) + " ] /MissingWidth " + whole(missingWidth) +
                           " /StemV " + whole(weight < 501 ? 70 : 120) + " /ItalicAngle " +
                           FormatNumber(italicAngle, 2) + " /CapHeight " + whole(ascent) +
                           " /XHeight " + whole(ascent / 2) + " /Ascent " + whole(ascent) +
                           " /Descent " + whole(descent) + " /MaxWidth " + whole(maxWidth) +
                           " /AvgWidth " + whole(avgWidth);
    } catch (const BadFont& error) {
        throw std::runtime_error("\"" + TTFFile +
                                 "\" is not a usable TrueType font: " + error.what());
    }
    // Keys are upper case without blanks, the form SetFont normalises a family into before it
    // compares keys.
    if (FontAlias.empty())
        FontAlias = entry.BaseName;
    for (const char c : FontAlias)
        if (c != ' ')
            entry.Key.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    entry.TrueType = true;
    entry.Embed = Embedded;
    entry.FilePath = TTFFile;
    // The length of the file as read, before any encoding; WriteFontObjects writes it as Length1.
    entry.FileLength = bytes.size();
    resources_.Fonts.push_back(std::move(entry));
    return FontAlias;
}

} // namespace orvanta::pdf
