#pragma once

#include "vectorizer/points.h"

#include <vector>

namespace Depixelize {

/// The two directions, seen from the start of a stretch, between which a straight line may still run.
struct Constraints {
    ContourPoint off0;
    ContourPoint off1;
};

/// The constraints that keep a line within one pixel of the point at `displacement`.
Constraints ComputeConstraintOffsets(ContourPoint displacement);

/// For each point of a traced path, the index of the farthest point ahead, around the end if need be, up to which the
/// path is straight. A stretch ends one step into a horizontal or vertical run of `longEdge` or more, unless it starts
/// on that run: so such runs survive as edges of their own.
std::vector<int> ComputeLongestStraight(ContourView path, float longEdge);

} // namespace Depixelize
