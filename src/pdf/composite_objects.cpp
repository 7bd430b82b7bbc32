// The composite fonts' objects, written by EndDoc after the simple fonts: for each, the
// Type0 font, its CIDFontType2, the map back to Unicode, the descriptor, the embedded subset
// and the map from codes to the subset's glyphs.
#include "pdf/clsPDFCreator.h"
#include "pdf/composite_font.h"

namespace orvanta::pdf {

// Unfiltered data, then one line end, which its length leaves out: readers look for
// "endstream" right after it.
void clsPDFCreator::WriteRawStreamData(std::string_view data)
{
    Output.Write(data);
    Output.Write("\r\n");
    EndStream(data.size());
}

void clsPDFCreator::WriteCompositeFonts()
{
    for (std::size_t index = 0; index < unicode_.Fonts.size(); ++index) {
        const CompositeFont& font = *unicode_.Fonts[index];
        // The subset first: a font HarfBuzz cannot subset stops EndDoc before it writes.
        const CompositeFont::Subset subset = font.MakeSubset();
        const std::string baseName = font.BaseName();
        const std::int32_t number = OpenIndirectObject();
        resources_.FontResources +=
            "/_UNI_" + std::to_string(index + 1) + " " + std::to_string(number) + " 0 R \r";
        WriteFormatted("<< /Type /Font /Subtype /Type0 /BaseFont /#t /Encoding /Identity-H "
                       "/DescendantFonts [ #i 0 R ] /ToUnicode #i 0 R >>",
                       {baseName, number + 1, number + 2});
        CloseIndirectObject();

        OpenIndirectObject(number + 1);
        WriteFormatted("<< /Type /Font /Subtype /CIDFontType2 /BaseFont /#t /CIDSystemInfo "
                       "<< /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> "
                       "/FontDescriptor #i 0 R /CIDToGIDMap #i 0 R",
                       {baseName, number + 4, number + 7});
        WriteFormatted("/W #t >>", {font.WidthArray()});
        CloseIndirectObject();

        const std::string cmap = font.ToUnicodeCMap();
        OpenIndirectObject(number + 2);
        WriteFormatted("<< /Length #i 0 R >>", {number + 3});
        BeginStream();
        WriteRawStreamData(cmap);

        OpenIndirectObject(number + 4);
        WriteFormatted("<< /Type /FontDescriptor /FontName /#t #t /FontFile2 #i 0 R >>",
                       {baseName, font.Descriptor(), number + 5});
        CloseIndirectObject();
        const std::vector<std::uint8_t> file = LZWEncode(subset.File);
        OpenIndirectObject(number + 5);
        WriteFormatted("<< /Filter /LZWDecode /Length #i 0 R /Length1 #i >>",
                       {number + 6, subset.File.size()});
        BeginStream();
        WriteBytes(file, false);
        EndStream(file.size());

        OpenIndirectObject(number + 7);
        WriteFormatted("<< /Length #i 0 R >>", {number + 8});
        BeginStream();
        WriteRawStreamData(
            {reinterpret_cast<const char*>(subset.CodeToGlyph.data()), subset.CodeToGlyph.size()});
    }
}

} // namespace orvanta::pdf
