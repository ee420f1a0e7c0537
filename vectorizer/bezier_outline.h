#pragma once

#include "vectorizer/bspline.h"
#include "vectorizer/points.h"

#include <span>
#include <vector>

namespace Depixelize {

/// A closed chain of quadratic curves. Segment i runs from `ends[i]` by `controls[i]` to `ends[i + 1]`, so there is one
/// more end than controls, and the last end is the first again.
struct BezierOutline {
    std::vector<Point> controls;
    std::vector<Point> ends;
};

/// The curves of the splines that have these control polygons. They meet at the middles of the polygons' edges.
std::vector<BezierOutline> SplinesToBezier(std::span<const PointList> pointLists);

/// The same curves, but for rounding, found by evaluating the spline at its knots.
BezierOutline EvaluateAtKnots(const BSpline& spline);

} // namespace Depixelize
