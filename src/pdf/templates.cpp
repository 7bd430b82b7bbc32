// Templates: form XObjects drawn once and painted on any page, on request or by their
// option bits at the start or end of chosen pages.
#include "pdf/clsPDFCreator.h"

#include <algorithm>
#include <stdexcept>

namespace orvanta::pdf {

void clsPDFCreator::BeginObject(std::string_view Name, std::int32_t Options)
{
    RequireState({WriterState::Open}, "BeginObject");
    RequireName("BeginObject", Name);
    // A second template of a name, or one named as a picture, would name two resources alike.
    std::vector<TemplateEntry>& templates = resources_.Templates;
    const bool taken = std::any_of(templates.begin(), templates.end(),
                                   [&](const TemplateEntry& entry) { return entry.Name == Name; });
    if (taken || IsImageName(Name))
        throw std::invalid_argument("clsPDFCreator::BeginObject: a template named \"" +
                                    std::string(Name) +
                                    "\" already exists or the name is kept for a picture");
    const PageLayout& page = layout_;
    const std::int32_t number = OpenIndirectObject();
    WriteFormatted("<< /Type /XObject /Subtype /Form /FormType 1 /Name /#t", {PdfName(Name)});
    WriteFormatted("/BBox [#s #s #s #s]",
                   {page.MarginSize, page.MarginSize, page.PageWidth - page.MarginSize,
                    page.PageHeight - page.MarginSize});
    WriteLine("/Matrix [1 0 0 1 0 0]");
    WriteFormatted("/Length #i 0 R >>", {number + 1});
    BeginStream();
    State = WriterState::InTemplate;
    resources_.TemplateResources += "/" + PdfName(Name) + " " + std::to_string(number) + " 0 R \r";
    WriteLine("q");
    templates.push_back({std::string(Name), Options});
}

void clsPDFCreator::EndObject()
{
    RequireState({WriterState::InTemplate}, "EndObject");
    RequireStreamEnd(false, "EndObject");
    WriteLine("Q");
    EndStream();
    State = WriterState::Open;
}

void clsPDFCreator::PlayObject(std::string_view Name)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "PlayObject");
    RequireName("PlayObject", Name);
    // The template may still be undefined: resources are written only by EndDoc.
    std::set<std::string, std::less<>>& played = resources_.PlayedTemplates;
    if (played.find(Name) == played.end())
        played.emplace(Name);
    WriteFormatted("/#t Do", {PdfName(Name)});
}

void clsPDFCreator::PlayAutoTemplates(bool atPageEnd)
{
    const std::int32_t page = counters_.PageCount;
    for (const TemplateEntry& entry : resources_.Templates) {
        const std::int32_t options = entry.Options;
        if (((options & TemplateAtPageEnd) != 0) != atPageEnd)
            continue;
        const bool everyPage = (options & TemplateEveryPage) == TemplateEveryPage;
        const bool even = page % 2 == 0 && (options & TemplateEvenPages) != 0;
        const bool odd = page % 2 == 1 && (options & TemplateOddPages) != 0 &&
                         !((options & TemplateNotFirstPage) != 0 && page == 1);
        if (everyPage || even || odd)
            WriteFormatted("/#t Do", {PdfName(entry.Name)});
    }
}

} // namespace orvanta::pdf
