/*
 * Measures distances, angles and areas of points and polygons, and derives from them the limits
 * for simplifying an outline. Distances between contour points and corner angles are computed in
 * double precision by the spline versions. The line functions use a slope and an intercept in
 * single precision, so they handle vertical lines apart.
 */
#include "vectorizer/geometry.h"

#include "vectorizer/cyclic.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Depixelize {
namespace {

constexpr double kToleranceShareOfSide = 0.012;
constexpr double kMinTolerance = 0.1;
constexpr double kMaxTolerance = 1.5;

constexpr float kLongEdgeShareOfGlyph = 0.125f;
constexpr float kMinLongEdge = 4.0f;

/// y = slope * x + intercept
struct Line {
    float slope;
    float intercept;
};

// The points must differ in x; both callers deal with the other case first.
Line LineThrough(ContourPoint a, ContourPoint b)
{
    const float slope = (b.y - a.y) / (b.x - a.x);
    return {slope, a.y - a.x * slope};
}

Point Widen(ContourPoint point)
{
    return {point.x, point.y};
}

} // namespace

double SplinePointDistance(const Point& a, const Point& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return std::sqrt(dy * dy + dx * dx);
}

float PointDistance(ContourPoint a, ContourPoint b)
{
    return static_cast<float>(SplinePointDistance(Widen(a), Widen(b)));
}

double SplinePointCornerAngle(const Point& a, const Point& b, const Point& p)
{
    const double legA = SplinePointDistance(a, p);
    const double legB = SplinePointDistance(b, p);
    const double base = SplinePointDistance(a, b);
    const double cosine = (legB * legB + legA * legA - base * base) / (2.0 * legA * legB);
    // Rounding can push the cosine of a straight or folded corner just past -1 or 1, where acos
    // has no result.
    return std::acos(std::clamp(cosine, -1.0, 1.0));
}

double CornerAngle(ContourPoint a, ContourPoint b, ContourPoint p)
{
    return SplinePointCornerAngle(Widen(a), Widen(b), Widen(p));
}

float PointLineDistance(ContourPoint a, ContourPoint b, ContourPoint p)
{
    // Coinciding points end up here too, and then only the horizontal distance counts.
    if (a.x == b.x)
        return std::abs(a.x - p.x);
    const Line line = LineThrough(a, b);
    const double verticalOffset = std::abs(line.intercept + (line.slope * p.x - p.y));
    // The root turns the vertical offset into the perpendicular one: with slope 1, an offset of 2
    // becomes about 1.41.
    return static_cast<float>(verticalOffset / std::sqrt(static_cast<double>(line.slope * line.slope + 1.0f)));
}

float AxisOffsetToLine(ContourPoint a, ContourPoint b, ContourPoint p)
{
    // Taking level lines first also keeps the division by the slope below from meeting a zero.
    if (a.y == b.y)
        return std::abs(a.y - p.y);
    if (a.x == b.x)
        return std::abs(a.x - p.x);
    const Line line = LineThrough(a, b);
    return std::min(std::abs(p.x * line.slope + line.intercept - p.y),
                    std::abs((p.y - line.intercept) / line.slope - p.x));
}

float PolygonArea(ContourView polygon)
{
    float area = 0.0f;
    for (int i = 0; i < Count(polygon); ++i) {
        const ContourPoint from = polygon[i];
        const ContourPoint to = CyclicAt(polygon, i + 1);
        // The signed area between the edge and the x axis. Edges that run right and left have
        // opposite signs, so what lies outside the polygon cancels out.
        area += (to.x - from.x) * (from.y + to.y) * 0.5f;
    }
    return std::abs(area);
}

float SimplifyTolerance(float area)
{
    const double side = std::sqrt(static_cast<double>(area));
    // An area of 10000 has side 100 and gives 1.2. Sides below about 8.3 get 0.1, and sides above
    // 125 get 1.5.
    return static_cast<float>(std::clamp(kToleranceShareOfSide * side, kMinTolerance, kMaxTolerance));
}

float LongEdgeLength(std::span<const Contour> contours)
{
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // If there are no points at all, the size becomes minus infinity and the result is the minimum
    // of 4.
    ContourPoint low{kInfinity, kInfinity};
    ContourPoint high{-kInfinity, -kInfinity};
    for (const Contour& contour : contours)
        for (const ContourPoint point : contour) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    const ContourPoint size = high - low;
    // A box of 80 by 40 gives 10; boxes up to 32 in both directions give 4.
    return std::max(std::max(size.x, size.y) * kLongEdgeShareOfGlyph, kMinLongEdge);
}

} // namespace Depixelize
