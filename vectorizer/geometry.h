#pragma once

#include "vectorizer/points.h"

#include <span>

namespace Depixelize {

inline float Cross(ContourPoint a, ContourPoint b)
{
    return a.x * b.y - a.y * b.x;
}

inline float Dot(ContourPoint a, ContourPoint b)
{
    return a.y * b.y + a.x * b.x;
}

float PointDistance(ContourPoint a, ContourPoint b);
double SplinePointDistance(const Point& a, const Point& b);

/// The angle at `p` between the directions to `a` and `b`, in radians; not a number when either coincides with `p`.
double CornerAngle(ContourPoint a, ContourPoint b, ContourPoint p);
double SplinePointCornerAngle(const Point& a, const Point& b, const Point& p);

/// The distance of `p` from the line through `a` and `b`.
float PointLineDistance(ContourPoint a, ContourPoint b, ContourPoint p);

/// The shorter of the horizontal and the vertical way from `p` to the line through `a` and `b`.
float AxisOffsetToLine(ContourPoint a, ContourPoint b, ContourPoint p);

/// Never negative, whichever way the polygon runs.
float PolygonArea(ContourView polygon);

/// How far, in pixels, a shape of the given area may be moved without changing its look.
float SimplifyTolerance(float area);

/// The length from which a straight edge counts as a feature of the glyph, and no longer as a step of a slope or a
/// curve. It grows with the box around all the contours.
float LongEdgeLength(std::span<const Contour> contours);

} // namespace Depixelize
