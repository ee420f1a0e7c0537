/*
 * Turns closed control polygons into chains of quadratic curves in two ways, which agree but for
 * rounding. SplinesToBezier works on the polygons alone, while EvaluateAtKnots needs a finished
 * spline with its knots and its repeated points.
 */
#include "vectorizer/bezier_outline.h"

#include "vectorizer/cyclic.h"

#include <algorithm>

namespace Depixelize {
namespace {

BezierOutline JoinAtMidpoints(const PointList& polygon)
{
    BezierOutline outline;
    outline.controls.reserve(polygon.size());
    outline.ends.reserve(polygon.size() + 1);
    for (int i = 0; i < Count(polygon); ++i) {
        const Point& point = *polygon[i];
        const Point& next = *CyclicAt(polygon, i + 1);
        // Edge i ends in vertex i + 1, so that vertex is the control between midpoint i and
        // midpoint i + 1.
        outline.controls.push_back(next);
        outline.ends.emplace_back((point.x + next.x) * 0.5, (point.y + next.y) * 0.5);
    }
    outline.ends.push_back(outline.ends.front());
    return outline;
}

} // namespace

std::vector<BezierOutline> SplinesToBezier(std::span<const PointList> pointLists)
{
    std::vector<BezierOutline> outlines(pointLists.size());
    std::ranges::transform(pointLists, outlines.begin(), JoinAtMidpoints);
    return outlines;
}

BezierOutline EvaluateAtKnots(const BSpline& spline)
{
    BezierOutline outline;
    // Point 0 is left out here because it comes again after the last vertex.
    for (size_t i = 1; i + 1 < spline.points.size(); ++i)
        outline.controls.push_back(*spline.points[i]);

    // The outermost knots only shape the first and the last segment.
    const std::vector<double>& knots = spline.knots;
    // Four vertices give 9 knots, so i runs from 2 to 6 and yields five ends for four controls.
    for (size_t i = spline.degree; i + spline.degree < knots.size(); ++i) {
        const auto span = static_cast<uint32_t>(std::ranges::upper_bound(knots, knots[i]) - knots.begin() - 1);
        outline.ends.push_back(EvaluateBSpline(spline, spline.degree, span, knots[i]));
    }
    return outline;
}

} // namespace Depixelize
