/*
 * Reduces closed polygons to the vertices that matter, and adds vertices close to corners that
 * should stay sharp. Vertices are dropped by index: the decisions are made on the unchanged input,
 * and the survivors are then copied in order. Pins are placed on the edges beside a corner. In a
 * control polygon they draw the curve into the corner, since the curve touches the middle of each
 * edge.
 */
#include "vectorizer/polygon_cleanup.h"

#include "vectorizer/cyclic.h"
#include "vectorizer/geometry.h"

#include <algorithm>
#include <cmath>

namespace Depixelize {
namespace {

constexpr size_t kMinVertices = 3;
constexpr double kCollinearDistance = 0.001;
constexpr float kMinRunLength = 1.0f;
constexpr float kMaxMergedOffset = 1.0f;

constexpr double kMaxSharpAngle = 2.0;
constexpr float kPinShareOfNeighbour = 0.05f;
constexpr float kPinShareOfCorner = 0.95f;

constexpr double kFixedPinAngleLimit = 2.8;
constexpr double kFixedPinDistance = 2.5;
// A pin from each end of a longer edge leaves a gap between them, so the two cannot meet or change
// places.
constexpr double kFixedPinEdgeLimit = 2.0 * kFixedPinDistance;

template <class Predicate>
Contour WithoutVertices(ContourView polygon, Predicate isDropped)
{
    Contour kept;
    kept.reserve(polygon.size());
    for (int i = 0; i < Count(polygon); ++i)
        if (!isDropped(i))
            kept.push_back(polygon[i]);
    return kept;
}

// Each vertex is judged against its neighbours in the input, even if those are dropped as well. Of
// (0, 0), (1, 0) and (2, 0) the middle one goes.
Contour WithoutCollinearVertices(ContourView polygon)
{
    return WithoutVertices(polygon, [polygon](int i) {
        return PointLineDistance(CyclicAt(polygon, i - 1), CyclicAt(polygon, i + 1), polygon[i]) <= kCollinearDistance;
    });
}

/// An edge has the index of the vertex that it leaves.
ContourPoint Edge(ContourView polygon, int index)
{
    return CyclicAt(polygon, index + 1) - CyclicAt(polygon, index);
}

/// The horizontal and vertical edges. The first comes again, one turn later, so that the last can merge with it.
std::vector<int> FindRuns(ContourView polygon)
{
    std::vector<int> runs;
    runs.reserve(polygon.size() + 1);
    for (int i = 0; i < Count(polygon); ++i) {
        const ContourPoint edge = Edge(polygon, i);
        // One component is zero, so the sum's magnitude is the length of the edge. Edges of zero
        // length fail the second test.
        if ((edge.x == 0.0f || edge.y == 0.0f) && std::abs(edge.x + edge.y) >= kMinRunLength)
            runs.push_back(i);
    }
    if (runs.size() >= 2)
        runs.push_back(runs.front() + Count(polygon));
    return runs;
}

/// Whether one edge can stand for the runs `first` and `last` and everything between them.
bool CanMerge(ContourView polygon, int first, int last)
{
    const ContourPoint direction = Edge(polygon, first);
    const ContourPoint lastDirection = Edge(polygon, last);
    // Both edges are parallel to an axis, so the comparison with zero is exact. It rejects
    // perpendicular and opposite runs.
    if (Cross(direction, lastDirection) != 0.0f || Dot(direction, lastDirection) < 0.0f)
        return false;

    const ContourPoint gap = CyclicAt(polygon, last) - CyclicAt(polygon, first + 1);
    // A run on the same line that starts before the first one ends would make the merged edge
    // double back.
    const bool startsBehind = Cross(direction, gap) == 0.0f && Dot(direction, gap) < 0.0f;
    // The second test stops a run from merging with its own repeat, which would swallow the whole
    // polygon.
    if (startsBehind || last == first + Count(polygon))
        return false;

    const ContourPoint from = CyclicAt(polygon, first);
    const ContourPoint to = CyclicAt(polygon, last + 1);
    // For (0, 0), (5, 0), (6, 1), (11, 1) the two inner vertices are each about 0.45 from the line
    // between the outer ones, so the runs merge.
    for (int i = first + 1; i <= last; ++i)
        if (AxisOffsetToLine(from, to, CyclicAt(polygon, i)) > kMaxMergedOffset)
            return false;
    return true;
}

Contour WithRunsMerged(ContourView polygon)
{
    const std::vector<int> runs = FindRuns(polygon);
    std::vector<bool> merged(polygon.size());
    // Each group grows as long as its first run can merge with the next one, and the following
    // group starts at the run that did not fit.
    for (size_t first = 0, last = 0; first < runs.size(); first = ++last) {
        while (last + 1 < runs.size() && CanMerge(polygon, runs[first], runs[last + 1]))
            ++last;
        // The start of the first run and the end of the last one survive. Indexes past the end
        // belong to the repeated first run and wrap around.
        for (int i = runs[first] + 1; i <= runs[last]; ++i)
            merged[Mod(i, Count(polygon))] = true;
    }
    return WithoutVertices(polygon, [&merged](int i) { return merged[i]; });
}

// Needs from < to, both inside the polygon, as it does not wrap. Adjacent vertices have nothing
// between them and fit at any tolerance.
bool ChordFits(ContourView polygon, int from, int to, float tolerance)
{
    return std::ranges::all_of(polygon.subspan(from + 1, to - from - 1), [&](ContourPoint vertex) {
        return PointLineDistance(polygon[from], polygon[to], vertex) <= tolerance;
    });
}

struct Sides {
    bool before = false;
    bool after = false;
};

/// Adds `pin(corner, neighbour)` on those sides of each corner that `chooseSides` picks.
template <class ChooseSides, class Pin>
Contour WithPins(ContourView polygon, ChooseSides chooseSides, Pin pin)
{
    Contour pinned;
    // Room for the corner and a pin on either side of it.
    pinned.reserve(3 * polygon.size());
    for (int i = 0; i < Count(polygon); ++i) {
        const ContourPoint previous = CyclicAt(polygon, i - 1);
        const ContourPoint corner = polygon[i];
        const ContourPoint next = CyclicAt(polygon, i + 1);
        const Sides sides = chooseSides(previous, corner, next);
        // The pin towards the previous vertex has to come first to keep the order along the
        // polygon.
        if (sides.before)
            pinned.push_back(pin(corner, previous));
        pinned.push_back(corner);
        if (sides.after)
            pinned.push_back(pin(corner, next));
    }
    return pinned;
}

} // namespace

Contour RemoveRedundantVertices(ContourView polygon)
{
    Contour corners = WithoutCollinearVertices(polygon);
    // If almost everything was collinear, the runs are merged on the input instead.
    corners = WithRunsMerged(corners.size() < kMinVertices ? polygon : corners);
    // The result has fewer than three vertices only if the input has.
    if (corners.size() < kMinVertices)
        corners.assign(polygon.begin(), polygon.end());
    return corners;
}

Contour PinCorners(ContourView polygon, float longEdge)
{
    const auto chooseSides = [longEdge](ContourPoint previous, ContourPoint corner, ContourPoint next) {
        // The sides are chosen separately, so a corner between a long and a short edge gets a pin
        // on the long one only.
        const Sides sides{PointDistance(corner, previous) >= longEdge, PointDistance(corner, next) >= longEdge};
        // A corner that coincides with a neighbour has no angle, and counts as sharp.
        const bool isBlunt = (sides.before || sides.after) && CornerAngle(previous, next, corner) > kMaxSharpAngle;
        return isBlunt ? Sides{} : sides;
    };
    // The pin lies at a twentieth of the edge: from corner (0, 0) towards (100, 0) it is at (5,
    // 0), so a spline through this control polygon leaves the edge 2.5 before the corner.
    return WithPins(polygon, chooseSides, [](ContourPoint corner, ContourPoint neighbour) {
        return ContourPoint{kPinShareOfNeighbour * neighbour.x + kPinShareOfCorner * corner.x,
                            kPinShareOfNeighbour * neighbour.y + kPinShareOfCorner * corner.y};
    });
}

// Greedy: from each kept vertex the chord is stretched one vertex at a time and stops at the first
// that does not fit, even if a later one would. Chords do not cross from the last vertex to the
// first, so both are kept. With tolerance 0.5, (0, 0), (1, 0.2), (2, 0), (2, 2) loses only its
// second vertex.
Contour SimplifyByChords(ContourView polygon, float tolerance)
{
    Contour kept;
    for (int from = 0, to = 1; from < Count(polygon); from = to++) {
        kept.push_back(polygon[from]);
        while (to + 1 < Count(polygon) && ChordFits(polygon, from, to + 1, tolerance))
            ++to;
    }
    return kept;
}

Contour PinCornersAtFixedDistance(ContourView polygon)
{
    const auto chooseSides = [](ContourPoint previous, ContourPoint corner, ContourPoint next) {
        // Unlike in PinCorners, a corner gets both pins or none. The length tests also rule out
        // coinciding neighbours before the angle is taken.
        const bool isPinned = PointDistance(corner, previous) > kFixedPinEdgeLimit &&
                              PointDistance(corner, next) > kFixedPinEdgeLimit &&
                              CornerAngle(previous, next, corner) < kFixedPinAngleLimit;
        return Sides{isPinned, isPinned};
    };
    return WithPins(polygon, chooseSides, [](ContourPoint corner, ContourPoint neighbour) {
        const double length = PointDistance(corner, neighbour);
        // With length 10 the shares are 0.25 and 0.75, which puts the pin 2.5 from the corner. The
        // length is not zero, as only edges longer than 5 are pinned.
        const double neighbourShare = kFixedPinDistance / length;
        const double cornerShare = (length - kFixedPinDistance) / length;
        return ContourPoint{static_cast<float>(neighbour.x * neighbourShare + corner.x * cornerShare),
                            static_cast<float>(neighbour.y * neighbourShare + corner.y * cornerShare)};
    });
}

} // namespace Depixelize
