// Indirect objects, streams and the cross-reference table that indexes them.
#include "pdf/clsPDFCreator.h"

#include <algorithm>
#include <charconv>

namespace orvanta::pdf {

std::int32_t clsPDFCreator::OpenIndirectObject(std::int32_t number)
{
    if (number == 0)
        number = counters_.LastObjectNumber + 1;
    if (number > counters_.LastObjectNumber) {
        counters_.LastObjectNumber = number;
        counters_.ObjectOffsets.resize(static_cast<std::size_t>(counters_.LastObjectNumber));
    }
    counters_.ObjectOffsets[static_cast<std::size_t>(number - 1)] = Output.Position();
    WriteFormatted("#i 0 obj", {number});
    return number;
}

// Called right after the stream's dictionary, which names the next object as its /Length.
void clsPDFCreator::BeginStream()
{
    WriteLine("stream");
    counters_.StreamStart = Output.Position();
}

// Closes the open stream and its object, then writes its length as the next object: the
// bytes from the line after "stream" up to here, the data's line end included.
void clsPDFCreator::EndStream()
{
    EndStream(Output.Position() - counters_.StreamStart);
}

void clsPDFCreator::EndStream(std::uint64_t length)
{
    WriteLine("endstream");
    CloseIndirectObject();
    OpenIndirectObject();
    WriteFormatted("#i", {length});
    CloseIndirectObject();
}

void clsPDFCreator::WriteCrossReference()
{
    const std::uint64_t start = Output.Position();
    WriteLine("xref");
    WriteFormatted("0 #i", {counters_.LastObjectNumber + 1});
    WriteLine("0000000000 65535 f");
    // Every entry is exactly 20 bytes: ten digits, " 00000 n" and CR LF.
    char entry[] = "0000000000 00000 n\r\n";
    for (const std::uint64_t offset : counters_.ObjectOffsets) {
        char digits[20];
        const auto end = std::to_chars(digits, digits + sizeof digits, offset).ptr;
        const auto count = static_cast<std::size_t>(end - digits);
        std::fill(entry, entry + 10, '0');
        std::copy(digits, end, entry + 10 - count);
        Output.Write({entry, 20});
    }
    WriteLine("trailer");
    WriteFormatted("<< /Size #i /Info #i 0 R /Root #i 0 R >>",
                   {counters_.LastObjectNumber + 1, 1, 2});
    WriteFormatted("startxref\r#i", {start});
    WriteLine("%%EOF\r");
}

} // namespace orvanta::pdf
