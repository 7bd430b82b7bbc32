// The XMP metadata packet: UTF-8, values XML-escaped, and a bytes= count that counts bytes.
#include "pdf/clsPDFCreator.h"
#include "pdf/writer_texts.h"

namespace orvanta::pdf {

namespace {

// Replaces each of the five characters that XML treats specially with its entity and copies every
// other byte unchanged, so a multi-byte UTF-8 sequence passes through whole because none of its
// bytes is one of the five; for example "R&D <x>" becomes "R&amp;D &lt;x&gt;".
std::string XmlEscape(std::string_view text)
{
    std::string escaped;
    // The result is never shorter than the input, and each escaped character adds three to five
    // bytes more.
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped.push_back(c);
        }
    }
    return escaped;
}

} // namespace

// Escapes every value once, builds everything after the packet's opening processing instruction,
// then settles that instruction's bytes= count against the packet's full length.
std::string clsPDFCreator::BuildXmpPacket() const
{
    const std::string title = XmlEscape(properties_.Title);
    const std::string subject = XmlEscape(properties_.Subject);
    const std::string keywords = XmlEscape(properties_.Keywords);
    // The one creation date fills all five date fields, modification and metadata dates included.
    const std::string date = XmlEscape(properties_.CreationDate);
    const std::string author = XmlEscape(DefaultAuthor);
    const std::string creator = XmlEscape(DefaultCreator);
    const std::string producer = XmlEscape(CreditLine);
    // Carriage returns end the lines, and the body closes with the xpacket end instruction.
    const std::string rest = "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#' "
                             "xmlns:iX='http://ns.adobe.com/iX/1.0/'>\r"
                             " <rdf:Description about=''\r"
                             "  xmlns='http://ns.adobe.com/pdf/1.3/'\r"
                             "  xmlns:pdf='http://ns.adobe.com/pdf/1.3/'>\r"
                             "  <pdf:Producer>" +
                             producer +
                             "</pdf:Producer>\r"
                             "  <pdf:Author>" +
                             author +
                             "</pdf:Author>\r"
                             "  <pdf:Creator>" +
                             creator +
                             "</pdf:Creator>\r"
                             "  <pdf:ModDate>" +
                             date +
                             "</pdf:ModDate>\r"
                             "  <pdf:Title>" +
                             title +
                             "</pdf:Title>\r"
                             "  <pdf:CreationDate>" +
                             date +
                             "</pdf:CreationDate>\r"
                             "  <pdf:Subject>" +
                             subject +
                             "</pdf:Subject>\r"
                             "  <pdf:Keywords>" +
                             keywords +
                             "</pdf:Keywords>\r"
                             " </rdf:Description>\r"
                             " <rdf:Description about=''\r"
                             "  xmlns='http://ns.adobe.com/xap/1.0/'\r"
                             "  xmlns:xap='http://ns.adobe.com/xap/1.0/'>\r"
                             "  <xap:Author>" +
                             author +
                             "</xap:Author>\r"
                             "  <xap:ModifyDate>" +
                             date +
                             "</xap:ModifyDate>\r"
                             "  <xap:Title>\r"
                             "   <rdf:Alt>\r"
                             "  <rdf:li xml:lang='x-default'>" +
                             title +
                             "</rdf:li>\r"
                             "   </rdf:Alt>\r"
                             "  </xap:Title>\r"
                             "  <xap:CreateDate>" +
                             date +
                             "</xap:CreateDate>\r"
                             "  <xap:Description>\r"
                             "   <rdf:Alt>\r"
                             "  <rdf:li xml:lang='x-default'>" +
                             subject +
                             "</rdf:li>\r"
                             "   </rdf:Alt>\r"
                             "  </xap:Description>\r"
                             "  <xap:MetadataDate>" +
                             date +
                             "</xap:MetadataDate>\r"
                             " </rdf:Description>\r"
                             " <rdf:Description about=''\r"
                             "  xmlns='http://purl.org/dc/elements/1.1/'\r"
                             "  xmlns:dc='http://purl.org/dc/elements/1.1/'>\r"
                             "  <dc:creator>" +
                             creator +
                             "</dc:creator>\r"
                             "  <dc:title>" +
                             title +
                             "</dc:title>\r"
                             "  <dc:description>" +
                             subject +
                             "</dc:description>\r"
                             " </rdf:Description>\r"
                             "</rdf:RDF>\r"
                             "<?xpacket end='r'?>";
    // The count is part of the packet it counts: settle it by repeating until it holds.
    std::size_t bytes = 0;
    // The count's own digits change the length, so this repeats until the count matches. Suppose
    // the header and body come to 1998 bytes without the count's digits: "0" gives 1999, "1999"
    // gives 2002, and "2002" gives 2002 again, so that packet is returned. The loop stops once the
    // number of digits stops changing, which takes a few passes.
    for (;;) {
        std::string packet = "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d' bytes='" +
                             std::to_string(bytes) + "'?>\r" + rest;
        if (packet.size() == bytes)
            return packet;
        bytes = packet.size();
    }
}

std::int32_t clsPDFCreator::WriteMetadata()
{
    // This object must be the newest one, because the length is written next as object number + 1:
    // EndStream opens the object after the last one used.
    const std::int32_t number = OpenIndirectObject();
    WriteFormatted("<< /Type /Metadata /Subtype /XML /Length #i 0 R >>", {number + 1});
    BeginStream();
    // The packet is UTF-8, unlike the rest of the file, so it bypasses the text conversion.
    Output.Write(BuildXmpPacket());
    // This line end comes before "endstream", so EndStream counts it in the stream's /Length.
    Output.Write("\r\n");
    EndStream();
    // The metadata stream's own number is returned, not the number of the length object after it.
    return number;
}

} // namespace orvanta::pdf
