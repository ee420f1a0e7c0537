#pragma once

#include "vectorizer/points.h"

#include <span>
#include <vector>

namespace Depixelize {

/// One polygon for each traced path of a glyph. It has at least two vertices, all of them points of the path, and
/// starts where the path does.
std::vector<Contour> FitPolygons(std::span<const Contour> paths);

/// Sums of coordinates and of their products, taken relative to the first point of a path.
struct PathSums {
    double x = 0.0;
    double y = 0.0;
    double xx = 0.0;
    double yy = 0.0;
    double xy = 0.0;
};

/// Entry k holds the sums over the first k points, from none of them to all.
std::vector<PathSums> ComputePathSums(ContourView path);

/// How far the points `from` to `to` stray from the edge that joins the two, times the length of that edge. The
/// number of points, as `to`, stands for the first point after a full turn.
double SegmentPenalty(ContourView path, std::span<const PathSums> sums, int from, int to);

/// The rising indexes of the vertices of the polygon with the fewest edges that all span straight stretches; among
/// several, of the one with the least penalty. `longestStraight` comes from ComputeLongestStraight.
std::vector<int> FindBestPolygon(ContourView path, std::span<const int> longestStraight,
                                 std::span<const PathSums> sums);

} // namespace Depixelize
