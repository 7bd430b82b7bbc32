// Pages: the page object, its content stream in top-down coordinates, its label range and
// the annotation objects queued while it was open.
#include "pdf/clsPDFCreator.h"

#include <array>

namespace orvanta::pdf {

namespace {

struct LabelStyle {
    std::int32_t Value;
    std::string_view Entry;
};

constexpr std::array<LabelStyle, 5> LabelStyleTable = {{
    {LabelDecimal, " /S /D"},
    {LabelUpperRoman, " /S /R"},
    {LabelLowerRoman, " /S /r"},
    {LabelUpperLetters, " /S /A"},
    {LabelLowerLetters, " /S /a"},
}};

} // namespace

// Returns the 1-based number of the page just begun. The page object takes the next free number n;
// the content stream takes n + 1, its length n + 2 and the annotation array n + 3, and EndPage
// numbers the annotations from n + 4 on.
std::int32_t clsPDFCreator::BeginPage(std::int32_t Orientation, std::int32_t PageLabel,
                                      std::string_view LabelPrefix, std::int32_t FirstValue)
{
    RequireState({WriterState::Open}, "BeginPage");
    ++counters_.PageCount;
    resources_.PageAnnots.clear();
    // The page's content, its length and its annotation array take the next three numbers,
    // so nothing else may begin an object until EndPage.
    const std::int32_t page = OpenIndirectObject();
    counters_.PageObjectNumber = page;
    // The parent is always written as object 4. The rotation entry is present only for Orientation
    // 1.
    WriteFormatted("<< /Type /Page /Parent #i 0 R /Contents #i 0 R\r#t/Annots #i 0 R >>",
                   {4, page + 1, Orientation == 1 ? "/Rotate 90\r" : "", page + 3});
    CloseIndirectObject();
    resources_.KidsList += std::to_string(page) + " 0 R ";

    std::string label;
    // A PageLabel that matches no row of the table leaves the style out, so the entry carries only
    // a prefix, a start value, or nothing.
    for (const LabelStyle& style : LabelStyleTable)
        if (style.Value == PageLabel)
            label = style.Entry;
    if (!LabelPrefix.empty())
        label += " /P (" + EscapeText(LabelPrefix) + ")";
    // -1 means no explicit start value, so the entry has no /St.
    if (FirstValue != -1)
        label += " /St " + std::to_string(FirstValue);
    // Entries are keyed by the zero-based page index: the third page's entry is keyed 2. A page
    // with no style, prefix or start adds no entry.
    if (!label.empty())
        resources_.PageLabelsList +=
            FormatNumber(counters_.PageCount - 1, 3) + " << " + label + " >> ";

    OpenIndirectObject(page + 1);
    // The length goes in as a reference to n + 2, because it is known only once the stream ends.
    WriteFormatted("<< /Length #i 0 R >>", {page + 2});
    BeginStream();
    State = WriterState::InPage;
    // Maps a top-down y to PageHeight - y, so y = 0 is the top edge of the page.
    WriteFormatted("1 0 0 -1 0 #s cm ", {layout_.PageHeight});
    // The tracked colours and the stream's operators are reset together, so the writer's state
    // matches the fresh page.
    graphics_.FillColor = "#000000";
    graphics_.LineColor = "#000000";
    WriteLine("0 0 0 rg");
    WriteLine("0 0 0 RG");
    // Templates that play at the page start are painted before any caller drawing. State is
    // already InPage at this point.
    PlayAutoTemplates(false);
    text_.CharSpacing = 0;
    text_.WordSpacing = 0;
    text_.HorizScaling = 100;
    graphics_.CurrentX = 0;
    graphics_.CurrentY = 0;
    return counters_.PageCount;
}

void clsPDFCreator::EndPage()
{
    RequireState({WriterState::InPage}, "EndPage");
    // A page cannot close with a table or a tiling pattern still open.
    RequireStreamEnd(false, "EndPage");
    PlayAutoTemplates(true);
    EndStream();
    // For example, page object 10 gives an annotation array of 13, with its annotations at 14, 15
    // and so on, in the order they were queued.
    const std::int32_t annotsObject = counters_.PageObjectNumber + 3;
    std::vector<std::string>& pageAnnots = resources_.PageAnnots;
    std::string annots;
    for (std::size_t i = 0; i < pageAnnots.size(); ++i) {
        const std::int32_t number =
            OpenIndirectObject(annotsObject + 1 + static_cast<std::int32_t>(i));
        WriteFormatted("#t", {pageAnnots[i]});
        CloseIndirectObject();
        annots += std::to_string(number) + " 0 R ";
    }
    // The array is written even when no annotation was queued; it then holds no references.
    OpenIndirectObject(annotsObject);
    WriteFormatted("[ #t ]", {annots});
    CloseIndirectObject();
    pageAnnots.clear();
    State = WriterState::Open;
}

} // namespace orvanta::pdf
