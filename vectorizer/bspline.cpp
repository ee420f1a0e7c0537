/*
 * Builds a closed quadratic spline from a polygon and finds points on it by recursion. The
 * constructor repeats the first two points and spaces the knots evenly, and the evaluation relies
 * on both.
 */
#include "vectorizer/bspline.h"

namespace Depixelize {
namespace {

Point ControlPointAt(const BSpline& spline, size_t index)
{
    if (!spline.rawPoints)
        return *spline.points[index % spline.points.size()];
    const size_t pair = 2 * (index % spline.count);
    return {spline.rawPoints[pair], spline.rawPoints[pair + 1]};
}

} // namespace

BSpline::BSpline(ContourView controlPolygon)
{
    count = static_cast<uint32_t>(controlPolygon.size()) + degree;
    // `points` holds addresses inside this storage, so it must not reallocate while it is being
    // filled.
    m_pointStorage.reserve(controlPolygon.size());
    points.reserve(count);
    for (const ContourPoint vertex : controlPolygon)
        points.push_back(&m_pointStorage.emplace_back(vertex.x, vertex.y));
    // The repeats are the same pointers, so moving a point moves it at both ends of the curve.
    points.insert(points.end(), {points[0], points[1]});

    const uint32_t lastKnot = count + degree;
    knots.resize(lastKnot + 1);
    for (uint32_t i = 0; i <= lastKnot; ++i)
        knots[i] = static_cast<double>(i) / lastKnot;
}

PointList BSpline::ControlPolygon() const
{
    return {points.begin(), points.end() - degree};
}

Point EvaluateBSpline(const BSpline& spline, uint32_t level, uint32_t index, double t)
{
    if (level == 0)
        return ControlPointAt(spline, index);
    const auto knotCount = static_cast<uint32_t>(spline.knots.size());
    const double begin = spline.knots[index];
    const double end = spline.knots[(spline.degree - level + 1 + index) % knotCount];
    const uint32_t previous = (index == 0 ? knotCount : index) - 1;
    // For t = knots[index] and index >= 2, the weight is 0 at level 2 and one half at level 1,
    // which gives the middle between points index - 2 and index - 1.
    return Interpolate(EvaluateBSpline(spline, level - 1, previous, t), EvaluateBSpline(spline, level - 1, index, t),
                       (t - begin) / (end - begin));
}

} // namespace Depixelize
