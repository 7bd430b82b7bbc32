// Pages: the page object, its content stream in top-down coordinates, its label range and
// the annotation objects queued while it was open.
#include <array>

#include "pdf/clsPDFCreator.h"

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

}  // namespace

std::int32_t clsPDFCreator::BeginPage(std::int32_t Orientation, std::int32_t PageLabel,
                                      std::string_view LabelPrefix, std::int32_t FirstValue) {
    RequireState({WriterState::Open}, "BeginPage");
    ++PageCount;
    PageAnnots.clear();
    // The page's content, its length and its annotation array take the next three numbers,
    // so nothing else may begin an object until EndPage.
    const std::int32_t page = OpenIndirectObject();
    PageObjectNumber = page;
    WriteFormatted("<< /Type /Page /Parent #i 0 R /Contents #i 0 R\r#t/Annots #i 0 R >>",
                   {4, page + 1, Orientation == 1 ? "/Rotate 90\r" : "", page + 3});
    CloseIndirectObject();
    KidsList += std::to_string(page) + " 0 R ";

    std::string label;
    for (const LabelStyle& style : LabelStyleTable)
        if (style.Value == PageLabel) label = style.Entry;
    if (!LabelPrefix.empty()) label += " /P (" + EscapeText(LabelPrefix) + ")";
    if (FirstValue != -1) label += " /St " + std::to_string(FirstValue);
    if (!label.empty()) PageLabelsList += FormatNumber(PageCount - 1, 3) + " << " + label + " >> ";

    OpenIndirectObject(page + 1);
    WriteFormatted("<< /Length #i 0 R >>", {page + 2});
    BeginStream();
    State = WriterState::InPage;
    WriteFormatted("1 0 0 -1 0 #s cm ", {PageHeight});
    FillColor = "#000000";
    LineColor = "#000000";
    WriteLine("0 0 0 rg");
    WriteLine("0 0 0 RG");
    PlayAutoTemplates(false);
    CharSpacing = 0;
    WordSpacing = 0;
    HorizScaling = 100;
    CurrentX = 0;
    CurrentY = 0;
    return PageCount;
}

void clsPDFCreator::EndPage() {
    RequireState({WriterState::InPage}, "EndPage");
    RequireStreamEnd(false, "EndPage");
    PlayAutoTemplates(true);
    EndStream();
    const std::int32_t annotsObject = PageObjectNumber + 3;
    std::string annots;
    for (std::size_t i = 0; i < PageAnnots.size(); ++i) {
        const std::int32_t number = OpenIndirectObject(annotsObject + 1 + static_cast<std::int32_t>(i));
        WriteFormatted("#t", {PageAnnots[i]});
        CloseIndirectObject();
        annots += std::to_string(number) + " 0 R ";
    }
    OpenIndirectObject(annotsObject);
    WriteFormatted("[ #t ]", {annots});
    CloseIndirectObject();
    PageAnnots.clear();
    State = WriterState::Open;
}

}  // namespace orvanta::pdf
