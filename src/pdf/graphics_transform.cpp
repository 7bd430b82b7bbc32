// Coordinate transforms of the open stream and the graphic spaces that save and restore
// the graphics state around them.
#include "pdf/clsPDFCreator.h"

#include <cmath>
#include <numbers>

namespace orvanta::pdf {

namespace {
double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}
} // namespace

void clsPDFCreator::MakeAxisRotation(float Angle)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "MakeAxisRotation");
    RequireNumbers("MakeAxisRotation", {{"Angle", Angle}});
    if (IsWholeTurn(Angle))
        return;
    const double theta = Radians(Angle);
    WriteFormatted("#s #s #s #s 0 0 cm",
                   {std::cos(theta), std::sin(theta), -std::sin(theta), std::cos(theta)});
}

void clsPDFCreator::MakeAxisTranslation(float TranslateX, float TranslateY)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "MakeAxisTranslation");
    RequireNumbers("MakeAxisTranslation", {{"TranslateX", TranslateX}, {"TranslateY", TranslateY}});
    SetCurrentPoint(TranslateX, TranslateY);
    WriteFormatted("1 0 0 1 #s #s cm",
                   {TranslateX * layout_.ScaleFactor, TranslateY * layout_.ScaleFactor});
}

// Scale factors are ratios, so they are written as given.
void clsPDFCreator::MakeAxisScaling(float ScalingX, float ScalingY)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "MakeAxisScaling");
    RequireNumbers("MakeAxisScaling", {{"ScalingX", ScalingX}, {"ScalingY", ScalingY}});
    WriteFormatted("#s 0 0 #s 0 0 cm", {ScalingX, ScalingY});
}

void clsPDFCreator::MakeAxisSkewing(float AngleX, float AngleY)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "MakeAxisSkewing");
    RequireNumbers("MakeAxisSkewing", {{"AngleX", AngleX}, {"AngleY", AngleY}});
    // Near a quarter turn the tangent grows past what a reader takes.
    const double tanX = std::tan(Radians(AngleX));
    const double tanY = std::tan(Radians(AngleY));
    RequireNumbers("MakeAxisSkewing", {{"the tangent of AngleX", static_cast<float>(tanX)},
                                       {"the tangent of AngleY", static_cast<float>(tanY)}});
    WriteFormatted("1 #s #s 1 0 0 cm", {tanX, tanY});
}

// Saves the state, then moves the origin, scales, and turns about the new origin.
void clsPDFCreator::BeginGraphicSpace(float NewOriginX, float NewOriginY, float ScalingX,
                                      float ScalingY, float Rotation)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "BeginGraphicSpace");
    RequireNumbers("BeginGraphicSpace", {{"NewOriginX", NewOriginX},
                                         {"NewOriginY", NewOriginY},
                                         {"ScalingX", ScalingX},
                                         {"ScalingY", ScalingY},
                                         {"Rotation", Rotation}});
    SetCurrentPoint(NewOriginX, NewOriginY);
    WriteLine("q");
    if (ScalingX != 1 || ScalingY != 1 || NewOriginX != 0 || NewOriginY != 0)
        WriteFormatted("#s 0 0 #s #s #s cm", {ScalingX, ScalingY, NewOriginX * layout_.ScaleFactor,
                                              NewOriginY * layout_.ScaleFactor});
    if (Rotation != 0)
        MakeAxisRotation(Rotation);
}

// Restores what the matching BeginGraphicSpace saved; the stored colours and line width
// keep their last values.
void clsPDFCreator::EndGraphicSpace()
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "EndGraphicSpace");
    WriteLine("Q");
}

// True when the angle, rounded to whole degrees (ties to even), turns nothing.
bool clsPDFCreator::IsWholeTurn(double degrees)
{
    return degrees == 0 || std::fmod(std::nearbyint(degrees), 360.0) == 0;
}

} // namespace orvanta::pdf
