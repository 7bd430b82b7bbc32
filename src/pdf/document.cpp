// The two ends of a document: BeginDoc with the header and the information dictionary,
// EndDoc with everything that had to wait (metadata, catalog, resources, page tree).
#include "pdf/clsPDFCreator.h"
#include "pdf/writer_texts.h"

#include <algorithm>
#include <ctime>
#include <iterator>
#include <random>
#include <stdexcept>
#include <time.h>

namespace orvanta::pdf {

namespace {
// Objects whose numbers every document shares.
constexpr std::int32_t InfoObject = 1;
constexpr std::int32_t CatalogObject = 2;
constexpr std::int32_t EncodingObject = 3;
constexpr std::int32_t PageTreeObject = 4;
constexpr std::int32_t PatternResourcesObject = 5;
constexpr std::int32_t PageResourcesObject = 6;
} // namespace

// "~" and the hexadecimal form of the number spelled by the day, hour, minute, second and a
// random digit: day 5 at 14:30:12 with 7 gives 51430127, "~310C2EF.pdf".
std::string clsPDFCreator::TemporaryFileName(const std::tm& now, int digit)
{
    const std::uint64_t number = ((((static_cast<std::uint64_t>(now.tm_mday) * 100 +
                                     static_cast<std::uint64_t>(now.tm_hour)) *
                                        100 +
                                    static_cast<std::uint64_t>(now.tm_min)) *
                                       100 +
                                   static_cast<std::uint64_t>(now.tm_sec)) *
                                  10) +
                                 static_cast<std::uint64_t>(digit);
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string hex;
    for (std::uint64_t rest = number; rest != 0 || hex.empty(); rest /= 16)
        hex.insert(hex.begin(), Digits[rest % 16]);
    return "~" + hex + ".pdf";
}

std::string clsPDFCreator::BeginDoc(std::string strFileName)
{
    RequireState({WriterState::Created}, "BeginDoc");
    if (strFileName.empty()) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        std::random_device random;
        strFileName = TemporaryFileName(local, static_cast<int>(random() % 10));
    }
    Output.Open(strFileName, newFileMode_);
    OutputFileName = strFileName;
    State = WriterState::Open;
    WriteFormatted("%PDF-1.#i", {properties_.PDFReaderValue + 3});
    WriteFormatted("% #t rel. #t", {CreditLine, WriterVersion});
    WriteInfoDictionary();
    // Objects 2 to 6 are written by EndDoc under these fixed numbers.
    counters_.LastObjectNumber = PageResourcesObject;
    counters_.ObjectOffsets.resize(static_cast<std::size_t>(counters_.LastObjectNumber));
    return strFileName;
}

void clsPDFCreator::WriteInfoDictionary()
{
    OpenIndirectObject(InfoObject);
    WriteFormatted("<<\r/Title #t\r/Author #t\r/Creator #t\r/Producer #t\r"
                   "/CreationDate (#p)\r/Subject #t\r/Keywords #t\r>>",
                   {TextString(properties_.Title), TextString(properties_.Author),
                    TextString(properties_.Creator), TextString(properties_.Producer),
                    properties_.CreationDate, TextString(properties_.Subject),
                    TextString(properties_.Keywords)});
    CloseIndirectObject();
}

void clsPDFCreator::EndDoc()
{
    RequireState({WriterState::Open}, "EndDoc");
    // A page tree of no page is well-formed, but poppler and mupdf refuse to open it.
    if (counters_.PageCount == 0)
        throw std::logic_error("clsPDFCreator::EndDoc needs a page: a document without one is "
                               "not opened by PDF readers (call BeginPage first)");
    // A page may name a template defined later, but one never defined leaves the page
    // pointing at nothing.
    std::string missing;
    for (const std::string& name : resources_.PlayedTemplates) {
        const bool defined =
            std::any_of(resources_.Templates.begin(), resources_.Templates.end(),
                        [&](const TemplateEntry& entry) { return entry.Name == name; });
        if (!defined)
            missing += (missing.empty() ? "\"" : ", \"") + name + "\"";
    }
    if (!missing.empty())
        throw std::logic_error("clsPDFCreator::EndDoc: templates painted but never defined: " +
                               missing);

    // A picture or font file that fails part-way takes back all this call wrote, so that the
    // caller may mend it and call EndDoc again; a failure of the output file itself has
    // abandoned the document already. The numbering and the resources are put back whole, so
    // that whatever EndDoc comes to change is put back too.
    const std::uint64_t start = Output.Position();
    const DocumentCounters counters = counters_;
    const DocumentResources resources = resources_;
    try {
        const std::int32_t outlines = resources_.Bookmarks.size() >= 2 ? WriteOutlines() : 0;
        if (!resources_.Fonts.empty())
            WriteFontObjects();
        if (!unicode_.Fonts.empty())
            WriteCompositeFonts();
        if (!resources_.Images.empty())
            WriteImageObjects();
        const std::int32_t metadata = WriteMetadata();
        WriteShadings();
        const std::int32_t noteBoxFont = resources_.NoteBoxesQueued ? WriteNoteBoxFont() : 0;
        WriteCatalog(metadata, outlines, noteBoxFont);
        OpenIndirectObject(EncodingObject);
        WriteFormatted("<< /Type /Encoding /BaseEncoding /#t >>", {"WinAnsiEncoding"});
        CloseIndirectObject();
        WriteResourceDictionary(PatternResourcesObject, false);
        WriteResourceDictionary(PageResourcesObject, true);
        WritePageTree();
        WriteCrossReference();
        Output.Commit();
    } catch (...) {
        if (Output.IsOpen()) {
            Output.Truncate(start);
            counters_ = counters;
            resources_ = resources;
        }
        throw;
    }
    State = WriterState::Closed;
}

// An outline number of 0 means the document has no outline, a font number of 0 that it
// has no note box, whose default appearance needs the form's resources.
void clsPDFCreator::WriteCatalog(std::int32_t metadata, std::int32_t outlines,
                                 std::int32_t noteBoxFont)
{
    OpenIndirectObject(CatalogObject);
    const std::string& pageLabels = resources_.PageLabelsList;
    const std::string labels =
        pageLabels.empty() ? std::string() : "/PageLabels << /Nums [ " + pageLabels + " ] >>\r";
    const std::string outline =
        outlines == 0 ? std::string() : "/Outlines " + std::to_string(outlines) + " 0 R\r";
    const std::string form = noteBoxFont == 0 ? std::string()
                                              : "/AcroForm << /Fields [ ] /DR << /Font << /" +
                                                    std::string(NoteBoxFontName) + " " +
                                                    std::to_string(noteBoxFont) + " 0 R >> >> >>\r";
    WriteFormatted("<< /Type /Catalog\r/Pages #i 0 R\r#t/PageLayout /OneColumn\r/PageMode #t\r"
                   "/Lang (it) \r#t/ViewerPreferences << /HideToolbar false /DisplayDocTitle true "
                   "/HideWindowUI false >>\r/Metadata #i 0 R\r#t>>",
                   {PageTreeObject, outline, outlines == 0 ? "/UseNone" : "/UseOutlines", labels,
                    metadata, form});
    CloseIndirectObject();
}

// Object 6 serves the pages; object 5, the same without patterns, serves tiling patterns,
// which must not list themselves.
void clsPDFCreator::WriteResourceDictionary(std::int32_t number, bool withPatterns)
{
    const DocumentResources& r = resources_;
    std::string text = "<<\r";
    if (!r.FontResources.empty())
        text += "/Font <<\r" + r.FontResources + ">>\r";
    text += "/ProcSet [/PDF /Text";
    if (!r.ImageResources.empty())
        text += " /ImageB /ImageC /ImageI";
    text += " ]\r";
    if (!r.TemplateResources.empty() || !r.ImageResources.empty()) {
        text += "/XObject <<\r";
        if (!r.ImageResources.empty())
            text += r.ImageResources + "\r";
        text += r.TemplateResources + ">>\r";
    }
    if (withPatterns && !r.PatternResources.empty())
        text += "/ColorSpace << /xxCSxx [ /Pattern /DeviceRGB ] >> \r/Pattern <<\r" +
                r.PatternResources + ">>\r";
    text += ">>";
    OpenIndirectObject(number);
    WriteFormatted("#t", {text});
    CloseIndirectObject();
}

void clsPDFCreator::WritePageTree()
{
    const PageLayout& page = layout_;
    OpenIndirectObject(PageTreeObject);
    WriteFormatted("<<\r/Type /Pages\r/Count #i\r/MediaBox [0 0 #s #s]\r/CropBox [#s #s #s #s]\r"
                   "#t/Kids [#t ]\r/Resources #i 0 R\r>>",
                   {counters_.PageCount, page.PageWidth, page.PageHeight, page.MarginSize,
                    page.MarginSize, page.PageWidth - page.MarginSize,
                    page.PageHeight - page.MarginSize,
                    page.PageOrientation == 1 ? "/Rotate 90\r" : "", resources_.KidsList,
                    PageResourcesObject});
    CloseIndirectObject();
}

} // namespace orvanta::pdf
