// User units and paper sizes: what a caller's numbers mean in points.
#include "pdf/clsPDFCreator.h"

#include <array>
#include <stdexcept>

namespace orvanta::pdf {

namespace {

struct Paper {
    std::int32_t Value;
    float Width;
    float Height;
};

// The ISO sizes in whole points, as the print layouts were measured against them.
constexpr std::array<Paper, 17> PaperTable = {{
    {PaperA4, 596, 842},
    {PaperA4Landscape, 842, 596},
    {PaperA3, 842, 1192},
    {PaperA3Landscape, 1192, 842},
    {PaperA2, 1192, 1685},
    {PaperA2Landscape, 1685, 1192},
    {PaperA1, 1685, 2384},
    {PaperA1Landscape, 2384, 1685},
    {PaperA0, 2384, 3371},
    {PaperA5, 421, 596},
    {PaperA5Landscape, 596, 421},
    {PaperA6, 298, 421},
    {PaperA6Landscape, 421, 298},
    {PaperA7, 210, 298},
    {PaperA7Landscape, 298, 210},
    {PaperLetter, 612, 792},
    {Paper612x864, 612, 864},
}};

struct Unit {
    std::int32_t Mode;
    double PointsPerUnit;
};

constexpr std::array<Unit, 4> UnitTable = {{
    {ScalePoint, 1.0},
    {ScaleInch, 72.0},
    {ScaleMillimetre, 72.0 / 25.4},
    {ScaleCentimetre, 72.0 / 2.54},
}};

} // namespace

void clsPDFCreator::SetScale(std::int32_t ScaleMode, float UserFactor)
{
    if (ScaleMode == ScaleUser) {
        RequirePositive("SetScale", {{"UserFactor", UserFactor}});
        layout_.ScaleFactor = UserFactor;
        return;
    }
    for (const Unit& unit : UnitTable)
        if (unit.Mode == ScaleMode)
            layout_.ScaleFactor = static_cast<float>(unit.PointsPerUnit);
}

void clsPDFCreator::SetPaperSize(std::int32_t PaperSize, float UserWidth, float UserHeight)
{
    // Every page shares the size written in the page tree, and a begun page or template has
    // already flipped its coordinates about the old height.
    if (counters_.PageCount > 0 || !resources_.Templates.empty())
        throw std::logic_error(
            "clsPDFCreator::SetPaperSize is not allowed once a page or template has begun");
    if (PaperSize == PaperUser) {
        RequirePositive("SetPaperSize", {{"UserWidth", UserWidth}, {"UserHeight", UserHeight}});
        layout_.PageWidth = UserWidth * layout_.ScaleFactor;
        layout_.PageHeight = UserHeight * layout_.ScaleFactor;
        return;
    }
    for (const Paper& paper : PaperTable) {
        if (paper.Value != PaperSize)
            continue;
        layout_.PageWidth = paper.Width;
        layout_.PageHeight = paper.Height;
    }
}

void clsPDFCreator::Margin(float value)
{
    RequireNumbers("Margin", {{"value", value}});
    layout_.MarginSize = value * layout_.ScaleFactor;
}

} // namespace orvanta::pdf
