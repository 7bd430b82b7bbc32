// Tiling patterns: a cell recorded with the ordinary drawing calls, written straight into
// the file as a pattern object and painted by its name as a fill or stroke colour.
#include "pdf/clsPDFCreator.h"

#include <stdexcept>

namespace orvanta::pdf {

namespace {
// The resource dictionary without patterns, so that a pattern never lists itself.
constexpr std::int32_t PatternCellResources = 5;
} // namespace

// The cell is drawn like a page or template, in the pattern's own object; drawing calls
// are allowed until EndTiling.
void clsPDFCreator::BeginTiling(std::string_view Name, float xMin, float yMin, float xMax,
                                float yMax, float xStep, float yStep, std::int32_t Style)
{
    RequireState({WriterState::Open}, "BeginTiling");
    RequireName("BeginTiling", Name);
    // Two patterns of one name would make the pattern resources name one of them twice.
    if (resources_.PatternNames.find(Name) != resources_.PatternNames.end() || IsShadingName(Name))
        throw std::invalid_argument("clsPDFCreator::BeginTiling: a pattern named \"" +
                                    std::string(Name) +
                                    "\" already exists or is kept for a shading");
    RequireNumbers("BeginTiling", {{"xMin", xMin},
                                   {"yMin", yMin},
                                   {"xMax", xMax},
                                   {"yMax", yMax},
                                   {"xStep", xStep},
                                   {"yStep", yStep}});
    // A step of 0 would lay every copy of the cell on the same place, for ever.
    if (xStep == 0 || yStep == 0)
        throw std::invalid_argument("clsPDFCreator::BeginTiling: the steps " +
                                    FormatNumber(xStep, 3) + " and " + FormatNumber(yStep, 3) +
                                    " must both differ from 0");
    resources_.PatternNames.emplace(Name);
    const float f = layout_.ScaleFactor;
    const std::int32_t number = OpenIndirectObject();
    WriteFormatted("<< /Type /Pattern /PatternType 1 /PaintType #t", {Style == 0 ? "1" : "2"});
    WriteLine("/TilingType 1");
    WriteFormatted("/BBox [#s #s #s #s]", {xMin * f, yMin * f, xMax * f, yMax * f});
    WriteFormatted("/XStep #s /YStep #s", {xStep * f, yStep * f});
    WriteFormatted("/Resources #i 0 R", {PatternCellResources});
    WriteLine("/Matrix [1 0 0 1 0 0]");
    WriteFormatted("/Length #i 0 R >>", {number + 1});
    BeginStream();
    resources_.PatternResources += "/" + PdfName(Name) + " " + std::to_string(number) + " 0 R \r";
    State = WriterState::InTemplate;
    table_.TilingOpen = true;
    // The cell's contents use the same downward y axis as pages.
    WriteFormatted("1 0 0 -1 0 #s cm", {(yMax - yMin) * f});
}

void clsPDFCreator::EndTiling()
{
    RequireState({WriterState::InTemplate}, "EndTiling");
    RequireStreamEnd(true, "EndTiling");
    EndStream();
    table_.TilingOpen = false;
    State = WriterState::Open;
}

} // namespace orvanta::pdf
