#pragma once

#include <span>
#include <vector>

// Coordinates name pixel corners: pixel (x, y) is the square from (x, y) to (x + 1, y + 1), and y grows downward.
// Where a value is rounded to 32 bits is part of the result: another width or order of operations moves the outlines.

namespace Depixelize {

/// A point of a traced path or a vertex of a polygon; also the displacement between two of them.
struct ContourPoint {
    float x;
    float y;

    friend bool operator==(ContourPoint, ContourPoint) = default;
    friend ContourPoint operator+(ContourPoint a, ContourPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend ContourPoint operator-(ContourPoint a, ContourPoint b) { return {a.x - b.x, a.y - b.y}; }
};

/// A closed path or polygon: the last point leads back to the first.
using Contour = std::vector<ContourPoint>;
using ContourView = std::span<const ContourPoint>;

/// A point of a spline or of a Bézier curve.
struct Point {
    Point() = default;
    Point(double xValue, double yValue) : x(xValue), y(yValue) {}
    Point(const Point&) = default;
    Point& operator=(const Point&) = default;
    virtual ~Point() = default;

    double x = 0.0;
    double y = 0.0;
};

/// The control points of one closed outline, borrowed from its spline.
using PointList = std::vector<Point*>;

/// The point that lies the share `t` of the way from `a` to `b`.
inline Point Interpolate(const Point& a, const Point& b, double t)
{
    return {(1.0 - t) * a.x + t * b.x, (1.0 - t) * a.y + t * b.y};
}

} // namespace Depixelize
