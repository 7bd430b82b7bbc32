// Shadings: axial and radial colour gradients between two colours, made the current fill
// at once and written as pattern objects by EndDoc.
#include "pdf/clsPDFCreator.h"

#include <stdexcept>

namespace orvanta::pdf {

// The matrix turns the page's downward y axis back, so the coordinates are given like those
// of the drawing calls; it uses the page height of the moment.
void clsPDFCreator::QueueShading(std::int32_t ShadingType, const std::string& Coords,
                                 std::string_view Exponent, std::string_view StartColor,
                                 std::string_view EndColor, bool ExtendBefore, bool ExtendAfter)
{
    std::vector<std::string>& shadings = resources_.Shadings;
    // Names follow queue order from 1. WriteShadings derives the same names from the same
    // positions, so entries must never be reordered or removed.
    const std::string name = ShadingName(shadings.size() + 1);
    // A type 2 pattern whose shading uses a type 3 function. That function wraps one exponential
    // function from the start colour (C0) to the end colour (C1), with exponent N; the Extend
    // flags continue the end colours beyond the two ends.
    shadings.push_back(
        "<<\r/Type /Pattern\r/PatternType 2\r/Matrix [ 1 0 0 -1 0 " +
        FormatNumber(layout_.PageHeight, 3) + "]\r/Shading <<\r/ShadingType " +
        std::to_string(ShadingType) + "\r/ColorSpace /DeviceRGB\r/Coords [" + Coords +
        "]\r/Extend [" + (ExtendBefore ? "true" : "false") + " " +
        (ExtendAfter ? "true" : "false") +
        "] /Function \r<< /FunctionType 3 \r/Domain [0.000 1.000] \r/Bounds [] /Encode [0 1 ]"
        "/Functions [\r<< /FunctionType 2 \r/Domain [0.000 1.000]\r/C0 [" +
        ColorComponents(StartColor) + " ]\r/C1 [" + ColorComponents(EndColor) + " ]\r/N " +
        std::string(Exponent) + " >>]\r>>\r>>>>");
    // The new pattern becomes the current fill at once, though its object is written only by
    // WriteShadings.
    SetColorFill(name, "");
}

void clsPDFCreator::SetLinearFill(std::string_view StartColor, std::string_view EndColor,
                                  float XStart, float YStart, float XEnd, float YEnd,
                                  bool ExtendBefore, bool ExtendAfter)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "SetLinearFill");
    RequireNumbers("SetLinearFill",
                   {{"XStart", XStart}, {"YStart", YStart}, {"XEnd", XEnd}, {"YEnd", YEnd}});
    RequireColor("SetLinearFill", StartColor, false);
    RequireColor("SetLinearFill", EndColor, false);
    const float f = layout_.ScaleFactor;
    // Axial coordinates are the start point then the end point, each scaled from user units to
    // points.
    const std::string coords = FormatNumber(XStart * f, 3) + " " + FormatNumber(YStart * f, 3) +
                               " " + FormatNumber(XEnd * f, 3) + " " + FormatNumber(YEnd * f, 3);
    // Shading type 2 is axial. An exponent of 1 blends the two colours linearly.
    QueueShading(2, coords, "1", StartColor, EndColor, ExtendBefore, ExtendAfter);
}

void clsPDFCreator::SetRadialFill(std::string_view StartColor, std::string_view EndColor,
                                  float XCStart, float YCStart, float RStart, float XCEnd,
                                  float YCEnd, float REnd, bool ExtendBefore, bool ExtendAfter)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "SetRadialFill");
    RequireNumbers("SetRadialFill", {{"XCStart", XCStart},
                                     {"YCStart", YCStart},
                                     {"RStart", RStart},
                                     {"XCEnd", XCEnd},
                                     {"YCEnd", YCEnd},
                                     {"REnd", REnd}});
    // A radius of zero is accepted; only negative radii are refused.
    if (RStart < 0 || REnd < 0)
        throw std::invalid_argument("clsPDFCreator::SetRadialFill: the radii " +
                                    FormatNumber(RStart, 3) + " and " + FormatNumber(REnd, 3) +
                                    " cannot be negative");
    RequireColor("SetRadialFill", StartColor, false);
    RequireColor("SetRadialFill", EndColor, false);
    const float f = layout_.ScaleFactor;
    // Two circles, each given as centre x, centre y and radius. The radii are scaled by the same
    // factor as the centres.
    const std::string coords = FormatNumber(XCStart * f, 3) + " " + FormatNumber(YCStart * f, 3) +
                               " " + FormatNumber(RStart * f, 3) + " " +
                               FormatNumber(XCEnd * f, 3) + " " + FormatNumber(YCEnd * f, 3) + " " +
                               FormatNumber(REnd * f, 3);
    // Shading type 3 is radial.
    QueueShading(3, coords, "1.000", StartColor, EndColor, ExtendBefore, ExtendAfter);
}

void clsPDFCreator::WriteShadings()
{
    for (std::size_t i = 0; i < resources_.Shadings.size(); ++i) {
        // Each queued pattern gets its own object, and the pattern resources map its name to that
        // object number.
        const std::int32_t number = OpenIndirectObject();
        WriteFormatted("#t", {resources_.Shadings[i]});
        CloseIndirectObject();
        resources_.PatternResources +=
            "/" + ShadingName(i + 1) + " " + std::to_string(number) + " 0 R \r";
    }
}

} // namespace orvanta::pdf
