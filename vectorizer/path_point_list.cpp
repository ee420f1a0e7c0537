/*
 * Packs closed outlines into one flat array of move, curve and close records. Both builders need
 * the total number of end points beforehand, because the array is allocated once and appending
 * does not check for room. One takes finished curves, the other evaluates the spline of each shape
 * as it goes.
 */
#include "vectorizer/path_point_list.h"

namespace Depixelize {
namespace {

/// The spare end point of each outline pays for its move and close records.
constexpr size_t kRecordsPerEndPoint = 3;

} // namespace

// An outline of 4 segments has 5 ends, which reserves 15 records for the 14 that are written. The
// records start uninitialized, so only the first `count` may be read.
PathPointList::PathPointList(size_t endPointTotal)
    : points(std::make_unique_for_overwrite<PathPoint[]>(kRecordsPerEndPoint * endPointTotal))
{}

void FreePathPointList(PathPointList* list)
{
    delete list;
}

void AppendPathPoint(PathPointList& list, const Point& point, OutlinePointKind kind)
{
    switch (kind) {
    case OutlineMove:
    case OutlineLine:
    case OutlineCurve:
        list.points[list.count++] = {static_cast<float>(point.x), static_cast<float>(point.y), kind};
        break;
    case OutlineClose:
        list.points[list.count++] = {0.0f, 0.0f, kind};
        break;
    }
}

void AppendOutline(PathPointList& list, const BezierOutline& outline, OutlineMode mode)
{
    // The outline must have at least one end, even if it has no segments.
    AppendPathPoint(list, outline.ends.front(), OutlineMove);
    for (size_t i = 0; i < outline.controls.size(); ++i) {
        if (mode == OutlineMode::Curves) {
            AppendPathPoint(list, outline.ends[i], OutlineCurve);
            AppendPathPoint(list, outline.controls[i], OutlineCurve);
            AppendPathPoint(list, outline.ends[i + 1], OutlineCurve);
        } else if (mode == OutlineMode::Lines) {
            // The first line record repeats the move's point. The last end is left out, as it
            // equals the first.
            AppendPathPoint(list, outline.ends[i], OutlineLine);
        }
    }
    AppendPathPoint(list, {}, OutlineClose);
}

PathPointList* BuildPathPointList(std::span<const BezierOutline> outlines)
{
    size_t total = 0;
    for (const BezierOutline& outline : outlines)
        total += outline.ends.size();

    auto list = std::make_unique<PathPointList>(total);
    for (const BezierOutline& outline : outlines)
        AppendOutline(*list, outline, OutlineMode::Curves);
    return list.release();
}

// `pointLists[i]` must be the control polygon of `splines[i]`, without repeats, and `total` must
// be initialized by the caller. The splines have to outlive the shapes.
std::vector<Shape> WrapSplinesAsShapes(std::span<const std::unique_ptr<BSpline>> splines,
                                       std::span<const PointList> pointLists, uint32_t& total)
{
    std::vector<Shape> shapes;
    shapes.reserve(splines.size());
    for (size_t i = 0; i < splines.size(); ++i) {
        shapes.emplace_back(splines[i].get());
        // The extra one is the closing end, so this matches the number of ends that
        // EvaluateAtKnots returns.
        total += static_cast<uint32_t>(pointLists[i].size()) + 1;
    }
    return shapes;
}

PathPointList* BuildPathPointListFromSplines(std::span<const Shape> shapes, uint32_t total)
{
    // Evaluating a spline allocates memory, so the list stays owned here until it is complete, and
    // is freed if that throws.
    auto list = std::make_unique<PathPointList>(total);
    for (const Shape& shape : shapes)
        AppendOutline(*list, EvaluateAtKnots(*shape.spline), OutlineMode::Curves);
    return list.release();
}

} // namespace Depixelize
