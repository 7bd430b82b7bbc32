// The font objects written by EndDoc: one per registered font, with the descriptor, the
// widths and the embedded file of a TrueType font.
#include "pdf/clsPDFCreator.h"

#include <cctype>

namespace orvanta::pdf {

namespace {
// The two standard fonts with their own built-in encoding: naming another would remap them.
bool KeepsItsOwnEncoding(const std::string& baseName)
{
    std::string upper;
    for (const char c : baseName)
        upper.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return upper == "SYMBOL" || upper == "ZAPFDINGBATS";
}
} // namespace

void clsPDFCreator::WriteFontObjects()
{
    for (std::size_t index = 0; index < resources_.Fonts.size(); ++index) {
        const FontEntry& font = resources_.Fonts[index];
        const std::string name = "_FNT_" + std::to_string(index + 1);
        const std::int32_t number = OpenIndirectObject();
        resources_.FontResources += "/" + name + " " + std::to_string(number) + " 0 R \r";
        WriteFormatted(
            "<< /Type /Font /Subtype /#t /Name /#t /BaseFont /#t /FirstChar 0 /LastChar 255",
            {font.TrueType ? "TrueType" : "Type1", name, font.BaseName});
        if (!KeepsItsOwnEncoding(font.BaseName))
            WriteFormatted("/Encoding #i 0 R", {3});
        if (!font.TrueType) {
            WriteLine(" >>");
            CloseIndirectObject();
            continue;
        }
        WriteFormatted("/FontDescriptor #i 0 R", {number + 1});
        WriteLine("/Widths [");
        for (std::size_t row = 0; row < 16; ++row) {
            std::string widths;
            for (std::size_t column = 0; column < 16; ++column)
                widths += FormatNumber(font.Widths[row * 16 + column], 3) + " ";
            WriteFormatted("#t", {widths});
        }
        WriteLine("]");
        WriteLine(" >>");
        CloseIndirectObject();

        OpenIndirectObject(number + 1);
        WriteFormatted("<< /Type /FontDescriptor /FontName /#t #t ",
                       {font.BaseName, font.Descriptor});
        if (!font.Embed) {
            WriteLine(" >>");
            CloseIndirectObject();
            continue;
        }
        WriteFormatted("/FontFile2 #i 0 R >>", {number + 2});
        CloseIndirectObject();
        OpenIndirectObject(number + 2);
        WriteFormatted("<< /Filter /LZWDecode /Length #i 0 R /Length1 #i 0 R >>",
                       {number + 3, number + 4});
        BeginStream();
        // The length of an embedded font counts the encoded bytes alone.
        EndStream(WriteCompressedFile(font.FilePath));
        OpenIndirectObject(number + 4);
        WriteFormatted("#i", {font.FileLength});
        CloseIndirectObject();
    }
}

} // namespace orvanta::pdf
