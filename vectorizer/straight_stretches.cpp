#include "vectorizer/straight_stretches.h"

#include "vectorizer/cyclic.h"
#include "vectorizer/geometry.h"

#include <algorithm>
#include <cmath>

namespace Depixelize {
namespace {

constexpr unsigned kAllDirections = 0b1111;

/// The two diagonal neighbours of a point that appear farthest apart from the origin, by the signs of its y and x.
constexpr Constraints kPixelCorners[3][3] = {
    {{{-1, 1}, {1, -1}}, {{-1, 1}, {1, 1}}, {{-1, -1}, {1, 1}}},
    {{{1, 1}, {1, -1}}, {{-1, -1}, {-1, -1}}, {{-1, -1}, {-1, 1}}},
    {{{1, 1}, {-1, -1}}, {{1, -1}, {-1, -1}}, {{1, -1}, {-1, 1}}},
};

int SignIndex(float value)
{
    return (value >= 0.0f) + (value > 0.0f);
}

/// The rest of the horizontal or vertical run that leads on from a point of the path.
struct Run {
    int end;
    ContourPoint step;
    unsigned directionBit;
    bool isLong;
};

unsigned DirectionBit(ContourPoint step)
{
    return 1u << (static_cast<int>(3.0f + 3.0f * step.x + step.y) / 2);
}

std::vector<Run> FindRuns(ContourView path, float longEdge)
{
    std::vector<Run> runs(path.size());
    int end = 0;
    for (int i = Count(path) - 1; i >= 0; --i) {
        if (path[i].x != path[end].x && path[i].y != path[end].y)
            end = i + 1;
        const ContourPoint step = CyclicAt(path, i + 1) - path[i];
        runs[i] = {end, step, DirectionBit(step), Dot(path[end] - path[i], step) >= longEdge};
    }
    return runs;
}

/// The divisor is positive.
int FloorDivide(int dividend, int divisor)
{
    return dividend >= 0 ? dividend / divisor : -1 - (-1 - dividend) / divisor;
}

bool Allows(const Constraints& constraints, ContourPoint displacement)
{
    return Cross(constraints.off0, displacement) >= 0.0f && Cross(constraints.off1, displacement) <= 0.0f;
}

void Tighten(Constraints& constraints, ContourPoint displacement)
{
    if (std::abs(displacement.x) <= 1.0f && std::abs(displacement.y) <= 1.0f)
        return;
    const Constraints candidate = ComputeConstraintOffsets(displacement);
    if (Cross(constraints.off0, candidate.off0) >= 0.0f)
        constraints.off0 = candidate.off0;
    if (Cross(constraints.off1, candidate.off1) <= 0.0f)
        constraints.off1 = candidate.off1;
}

/// How many steps beyond the corner at `displacement` the constraints allow, one at most.
int StepsPastCorner(const Constraints& constraints, ContourPoint displacement, ContourPoint step)
{
    int steps = 1;
    const auto limit = [&steps](float room, float usedPerStep) {
        if (usedPerStep > 0.0f && room < usedPerStep)
            steps = std::min(steps, FloorDivide(static_cast<int>(room), static_cast<int>(usedPerStep)));
    };
    limit(Cross(constraints.off0, displacement), -Cross(constraints.off0, step));
    limit(-Cross(constraints.off1, displacement), Cross(constraints.off1, step));
    return steps;
}

/// Walks from corner to corner and stores in `pivots[start]` the last point that a line from `start` can reach.
void FindPivot(ContourView path, std::span<const Run> runs, int start, std::span<int> pivots)
{
    const ContourPoint origin = path[start];
    Constraints constraints = ComputeConstraintOffsets(path[runs[start].end] - origin);
    unsigned directionsSeen = 0;
    int corner = start;
    do {
        const Run& run = runs[corner];
        directionsSeen |= run.directionBit;
        if (directionsSeen == kAllDirections) {
            pivots[start] = corner;
            return;
        }
        const ContourPoint displacement = path[run.end] - origin;
        if (!Allows(constraints, displacement))
            break;
        if (run.isLong) {
            // In this order, since `corner` may be `start` itself.
            pivots[start] = corner + 1;
            pivots[corner] = run.end;
            return;
        }
        Tighten(constraints, displacement);
        corner = run.end;
    } while (IsCyclicallyWithin(runs[corner].end, start, corner));
    pivots[start] = Mod(corner + StepsPastCorner(constraints, path[corner] - origin, runs[corner].step), Count(path));
}

/// A stretch is only straight as far as every stretch that starts inside it is.
void LimitToInnerStretches(std::span<int> ends)
{
    const int count = Count(ends);
    int nearest = ends.back();
    for (int i = count - 2; i >= 0; --i) {
        if (IsCyclicallyWithin(i + 1, ends[i], nearest))
            nearest = ends[i];
        ends[i] = nearest;
    }
    for (int i = count - 1; IsCyclicallyWithin(Mod(i + 1, count), nearest, ends[i]); --i)
        ends[i] = nearest;
}

} // namespace

Constraints ComputeConstraintOffsets(ContourPoint displacement)
{
    const Constraints& corners = kPixelCorners[SignIndex(displacement.y)][SignIndex(displacement.x)];
    return {displacement + corners.off0, displacement + corners.off1};
}

std::vector<int> ComputeLongestStraight(ContourView path, float longEdge)
{
    const std::vector<Run> runs = FindRuns(path, longEdge);
    std::vector<int> ends(path.size());
    for (int start = Count(path) - 1; start >= 0; --start)
        FindPivot(path, runs, start, ends);
    LimitToInnerStretches(ends);
    return ends;
}

} // namespace Depixelize
