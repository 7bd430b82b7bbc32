// Coordinate transforms of the open stream.
#include <cmath>
#include <numbers>

#include "clsPDFCreator.h"

namespace orvanta::pdf {

void clsPDFCreator::MakeAxisRotation(float Angle) {
    RequireState({WriterState::InPage, WriterState::InTemplate}, "MakeAxisRotation");
    if (IsWholeTurn(Angle)) return;
    const double theta = Angle * std::numbers::pi / 180.0;
    WriteFormatted("#s #s #s #s 0 0 cm", {std::cos(theta), std::sin(theta), -std::sin(theta), std::cos(theta)});
}

// True when the angle, rounded to whole degrees (ties to even), turns nothing.
bool clsPDFCreator::IsWholeTurn(double degrees) {
    return std::fmod(std::nearbyint(degrees), 360.0) == 0;
}

}  // namespace orvanta::pdf
