#pragma once

#include "vectorizer/bezier_outline.h"
#include "vectorizer/bspline.h"
#include "vectorizer/points.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Depixelize {

enum OutlinePointKind : uint32_t {
    /// Ends an outline; its coordinates mean nothing.
    OutlineClose = 1,
    OutlineMove = 2,
    OutlineLine = 4,
    /// Three for each segment: its start, its quadratic control point and its end.
    OutlineCurve = 6,
};

struct PathPoint {
    float x;
    float y;
    OutlinePointKind kind;
};

/// Outlines as one flat array, which is sized once and never grows.
struct PathPointList {
    /// An empty list with room for the curves of outlines that have this many end points in all.
    explicit PathPointList(size_t endPointTotal);

    std::span<const PathPoint> Records() const { return {points.get(), static_cast<size_t>(count)}; }

    int32_t count = 0;
    std::unique_ptr<PathPoint[]> points;
};

/// Takes null too.
void FreePathPointList(PathPointList* list);

struct PathPointListDeleter {
    void operator()(PathPointList* list) const { FreePathPointList(list); }
};
using PathPointListPtr = std::unique_ptr<PathPointList, PathPointListDeleter>;

/// The list must have room for the record. An unknown kind writes none.
void AppendPathPoint(PathPointList& list, const Point& point, OutlinePointKind kind);

enum class OutlineMode { Lines = 1, Curves = 2 };

/// Writes a move record, each segment as a curve or as a line to its start, and a close record.
void AppendOutline(PathPointList& list, const BezierOutline& outline, OutlineMode mode);

/// The caller frees the result with FreePathPointList.
PathPointList* BuildPathPointList(std::span<const BezierOutline> outlines);

/// One shape for each spline. Adds the number of their end points to `total`.
std::vector<Shape> WrapSplinesAsShapes(std::span<const std::unique_ptr<BSpline>> splines,
                                       std::span<const PointList> pointLists, uint32_t& total);

/// As BuildPathPointList, by evaluating the splines. `total` is what WrapSplinesAsShapes counted for these shapes.
PathPointList* BuildPathPointListFromSplines(std::span<const Shape> shapes, uint32_t total);

} // namespace Depixelize
