// Paths of the open stream: line style, lines, Bézier curves, rectangles with rounded
// corners, ellipses, polygonal arcs and pies, and the operator that paints them.
#include "pdf/clsPDFCreator.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace orvanta::pdf {

namespace {

// The painting lines of each combination of the three PathPaint bits; a fill ignores the
// close bit and a fill with stroke closes by "b".
constexpr std::array<std::array<std::string_view, 2>, 8> PaintOperators = {{
    {},
    {"S"},
    {"h"},
    {"h", "S"},
    {"f"},
    {"B"},
    {"f"},
    {"b"},
}};

// Control-point distance of a quarter ellipse drawn as one cubic Bézier curve.
constexpr float EllipseKappa = static_cast<float>((std::numbers::sqrt2 - 1) * 4 / 3);
// The rounded rectangle's corners use a rounder constant of their own.
constexpr float CornerKappa = 0.55f;

} // namespace

void clsPDFCreator::SetCurrentPoint(float X, float Y)
{
    graphics_.CurrentX = X * layout_.ScaleFactor;
    graphics_.CurrentY = Y * layout_.ScaleFactor;
}

void clsPDFCreator::PaintPath(std::int32_t Options)
{
    for (const std::string_view line : PaintOperators[static_cast<std::size_t>(Options & 7)])
        if (!line.empty())
            WriteLine(line);
}

void clsPDFCreator::SetLineStyle(float Width, std::int32_t Cap, std::int32_t Join, float MiterLimit,
                                 float DashOn, float DashOff)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "SetLineStyle");
    RequireNumbers(
        "SetLineStyle",
        {{"Width", Width}, {"MiterLimit", MiterLimit}, {"DashOn", DashOn}, {"DashOff", DashOff}});
    const float f = layout_.ScaleFactor;
    if (Width >= 0) {
        graphics_.LineWidth = Width;
        WriteFormatted("#s w", {Width * f});
    }
    if (Cap >= 0)
        WriteFormatted("#i J", {Cap});
    if (Join >= 0)
        WriteFormatted("#i j", {Join});
    if (MiterLimit >= 1)
        WriteFormatted("#i M", {MiterLimit});
    if (DashOn == 0 && DashOff == 0)
        WriteLine("[ ] 0 d");
    else
        WriteFormatted("[#s #s] 0 d", {DashOn * f, DashOff * f});
}

void clsPDFCreator::MoveTo(float X, float Y)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "MoveTo");
    RequireNumbers("MoveTo", {{"X", X}, {"Y", Y}});
    SetCurrentPoint(X, Y);
    WriteFormatted("#s #s m", {X * layout_.ScaleFactor, Y * layout_.ScaleFactor});
}

void clsPDFCreator::DrawLineTo(float X, float Y, std::int32_t Options)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "DrawLineTo");
    RequireNumbers("DrawLineTo", {{"X", X}, {"Y", Y}});
    SetCurrentPoint(X, Y);
    WriteFormatted("#s #s l", {X * layout_.ScaleFactor, Y * layout_.ScaleFactor});
    PaintPath(Options);
}

// Leaves the current point at the start, unlike DrawLineTo.
void clsPDFCreator::DrawLine(float X1, float Y1, float X2, float Y2, std::int32_t Options)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "DrawLine");
    RequireNumbers("DrawLine", {{"X1", X1}, {"Y1", Y1}, {"X2", X2}, {"Y2", Y2}});
    SetCurrentPoint(X1, Y1);
    const float f = layout_.ScaleFactor;
    WriteFormatted("#s #s m #s #s l", {X1 * f, Y1 * f, X2 * f, Y2 * f});
    PaintPath(Options);
}

void clsPDFCreator::DrawCurveA(float X1, float Y1, float X2, float Y2, float X3, float Y3,
                               std::int32_t Options)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "DrawCurveA");
    RequireNumbers("DrawCurveA",
                   {{"X1", X1}, {"Y1", Y1}, {"X2", X2}, {"Y2", Y2}, {"X3", X3}, {"Y3", Y3}});
    SetCurrentPoint(X3, Y3);
    const float f = layout_.ScaleFactor;
    WriteFormatted("#s #s #s #s #s #s c", {X1 * f, Y1 * f, X2 * f, Y2 * f, X3 * f, Y3 * f});
    PaintPath(Options);
}

// The first control point is the current point.
void clsPDFCreator::DrawCurveB(float X1, float Y1, float X2, float Y2, std::int32_t Options)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "DrawCurveB");
    RequireNumbers("DrawCurveB", {{"X1", X1}, {"Y1", Y1}, {"X2", X2}, {"Y2", Y2}});
    SetCurrentPoint(X2, Y2);
    const float f = layout_.ScaleFactor;
    WriteFormatted("#s #s #s #s v", {X1 * f, Y1 * f, X2 * f, Y2 * f});
    PaintPath(Options);
}

// The second control point is the end point.
void clsPDFCreator::DrawCurveC(float X1, float Y1, float X2, float Y2, std::int32_t Options)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "DrawCurveC");
    RequireNumbers("DrawCurveC", {{"X1", X1}, {"Y1", Y1}, {"X2", X2}, {"Y2", Y2}});
    SetCurrentPoint(X2, Y2);
    const float f = layout_.ScaleFactor;
    WriteFormatted("#s #s #s #s y", {X1 * f, Y1 * f, X2 * f, Y2 * f});
    PaintPath(Options);
}

// A rounded outline runs clockwise on the page from the end of the top-left corner; the
// radius shrinks to half the shorter side, so short sides may become half circles.
void clsPDFCreator::DrawRect(float X, float Y, float XDim, float YDim, std::int32_t Options,
                             float Ray)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "DrawRect");
    RequireNumbers("DrawRect", {{"X", X}, {"Y", Y}, {"XDim", XDim}, {"YDim", YDim}, {"Ray", Ray}});
    const OwnCalls own(*this);
    WriteLine("n");
    if (Ray <= 0) {
        const float f = layout_.ScaleFactor;
        WriteFormatted("#s #s #s #s re", {X * f, Y * f, XDim * f, YDim * f});
    } else {
        float r = Ray;
        if (XDim / 2 < r)
            r = XDim / 2;
        if (YDim / 2 < r)
            r = YDim / 2;
        const float k = r * CornerKappa;
        const float right = X + XDim;
        const float bottom = Y + YDim;
        MoveTo(X + r, Y);
        DrawLineTo(right - r, Y);
        DrawCurveA(right - r + k, Y, right, Y + r - k, right, Y + r);
        DrawLineTo(right, bottom - r);
        DrawCurveA(right, bottom - r + k, right - r + k, bottom, right - r, bottom);
        DrawLineTo(X + r, bottom);
        DrawCurveA(X + r - k, bottom, X, bottom - r + k, X, bottom - r);
        DrawLineTo(X, Y + r);
        DrawCurveA(X, Y + r - k, X + r - k, Y, X + r, Y);
    }
    SetCurrentPoint(X, Y);
    PaintPath(Options);
}

// Four quarters from the rightmost point, over the top of the ellipse on the page first.
void clsPDFCreator::DrawEllipse(float X, float Y, float XRay, float YRay, std::int32_t Options)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "DrawEllipse");
    RequireNumbers("DrawEllipse", {{"X", X}, {"Y", Y}, {"XRay", XRay}, {"YRay", YRay}});
    const float kx = EllipseKappa * XRay;
    const float ky = EllipseKappa * YRay;
    const float f = layout_.ScaleFactor;
    WriteFormatted("#s #s m", {(X + XRay) * f, Y * f});
    const std::array<std::array<float, 6>, 4> quarters = {{
        {X + XRay, Y - ky, X + kx, Y - YRay, X, Y - YRay},
        {X - kx, Y - YRay, X - XRay, Y - ky, X - XRay, Y},
        {X - XRay, Y + ky, X - kx, Y + YRay, X, Y + YRay},
        {X + kx, Y + YRay, X + XRay, Y + ky, X + XRay, Y},
    }};
    for (const auto& q : quarters)
        WriteFormatted("#s #s #s #s #s #s c",
                       {q[0] * f, q[1] * f, q[2] * f, q[3] * f, q[4] * f, q[5] * f});
    SetCurrentPoint(X, Y);
    PaintPath(Options);
}

void clsPDFCreator::DrawCircle(float X, float Y, float Ray, std::int32_t Options)
{
    DrawEllipse(X, Y, Ray, Ray, Options);
}

// One straight segment per Quality degrees along an ellipse of semi-axes Ray and
// Ratio × Ray turned by Rotate; a fill makes it a pie, closed at the centre.
void clsPDFCreator::DrawArc(float X, float Y, float Ray, float StartAngle, float EndAngle,
                            float Ratio, bool Pie, float Rotate, std::int16_t Quality,
                            std::int32_t Options)
{
    RequireState({WriterState::InPage, WriterState::InTemplate}, "DrawArc");
    RequireNumbers("DrawArc", {{"X", X},
                               {"Y", Y},
                               {"Ray", Ray},
                               {"StartAngle", StartAngle},
                               {"EndAngle", EndAngle},
                               {"Ratio", Ratio},
                               {"Rotate", Rotate}});
    const OwnCalls own(*this);
    // A step that does not move the angle would repeat the same point for ever.
    const auto step = static_cast<float>(Quality);
    if (Quality == 0 || StartAngle + step == StartAngle)
        throw std::invalid_argument(
            "clsPDFCreator::DrawArc: a Quality of " + std::to_string(Quality) +
            " degrees does not advance from the start angle " + FormatNumber(StartAngle, 3));
    WriteLine("n");
    MoveTo(X, Y);
    if ((Options & PathPaint::Fill) != 0)
        Pie = true;
    constexpr auto pi = std::numbers::pi_v<float>;
    const float rho = -Rotate * pi / 180;
    const float sr = std::sin(rho);
    const float cr = std::cos(rho);
    for (float a = StartAngle; step > 0 ? a <= EndAngle : a >= EndAngle;) {
        const float t = a * pi / 180;
        const float u = Ray * std::cos(t);
        const float w = Ratio * Ray * std::sin(t);
        const float px = X + (cr * u + sr * w);
        const float py = Y + (cr * w - sr * u);
        if (!Pie && a == StartAngle)
            MoveTo(px, py);
        DrawLineTo(px, py, PathPaint::KeepOpen);
        const float next = a + step;
        if (next == a)
            break; // the angle has grown too large for the step to count
        a = next;
    }
    if (Pie)
        DrawLineTo(X, Y, PathPaint::KeepOpen);
    SetCurrentPoint(X, Y);
    PaintPath(Options);
}

} // namespace orvanta::pdf
