#include "vectorizer/polygon_fitting.h"

#include "vectorizer/cyclic.h"
#include "vectorizer/geometry.h"
#include "vectorizer/straight_stretches.h"

#include <cmath>

namespace Depixelize {
namespace {

PathSums operator+(const PathSums& a, const PathSums& b)
{
    return {a.x + b.x, a.y + b.y, a.xx + b.xx, a.yy + b.yy, a.xy + b.xy};
}

PathSums operator-(const PathSums& a, const PathSums& b)
{
    return {a.x - b.x, a.y - b.y, a.xx - b.xx, a.yy - b.yy, a.xy - b.xy};
}

/// A point of the path as a possible vertex. One more node, after the last, is the first point after a full turn.
struct Node {
    /// The last point that an edge from here may reach, and the first from which one may reach here.
    int farthestTarget = 0;
    int earliestSource = 0;
    /// The best chain of edges from the first point to here.
    int previous = 0;
    double penalty = 0.0;
};

/// The points among which one vertex lies in every polygon with the fewest edges.
struct VertexRange {
    int first;
    int last;
};

/// An edge is allowed when the path is straight from one point before it to one point after it.
std::vector<Node> LinkNodes(std::span<const int> longestStraight)
{
    const int count = Count(longestStraight);
    std::vector<Node> nodes(count + 1);
    int firstUnreached = 1;
    for (int i = 0; i < count; ++i) {
        int target = Mod(CyclicAt(longestStraight, i - 1) - 1, count);
        if (target == i)
            target = Mod(i + 1, count);
        nodes[i].farthestTarget = target < i ? count : target;
        for (; firstUnreached <= nodes[i].farthestTarget; ++firstUnreached)
            nodes[firstUnreached].earliestSource = i;
    }
    return nodes;
}

/// Taking the longest edges forward puts each vertex as late as it can be, taking them backward as early.
std::vector<VertexRange> FindVertexRanges(std::span<const Node> nodes)
{
    const int end = Count(nodes) - 1;
    std::vector<VertexRange> ranges;
    ranges.reserve(nodes.size());
    for (int latest = 0; latest < end; latest = nodes[latest].farthestTarget)
        ranges.push_back({0, latest});
    ranges.push_back({0, end});
    for (int vertex = Count(ranges) - 1, earliest = end; vertex > 0; --vertex) {
        ranges[vertex].first = earliest;
        earliest = nodes[earliest].earliestSource;
    }
    return ranges;
}

/// Of two sources that are equally good, the later one wins.
void ChooseBestSource(ContourView path, std::span<const PathSums> sums, std::span<Node> nodes, int target,
                      int latestSource)
{
    Node& node = nodes[target];
    node.penalty = -1.0;
    for (int source = latestSource; source >= node.earliestSource; --source) {
        const double penalty = SegmentPenalty(path, sums, source, target) + nodes[source].penalty;
        if (node.penalty < 0.0 || penalty < node.penalty) {
            node.previous = source;
            node.penalty = penalty;
        }
    }
}

Contour FitPolygon(ContourView path, float longEdge)
{
    const std::vector<int> vertices =
        FindBestPolygon(path, ComputeLongestStraight(path, longEdge), ComputePathSums(path));
    Contour polygon;
    polygon.reserve(vertices.size());
    for (const int index : vertices)
        polygon.push_back(path[index]);
    return polygon;
}

} // namespace

std::vector<Contour> FitPolygons(std::span<const Contour> paths)
{
    const float longEdge = LongEdgeLength(paths);
    std::vector<Contour> polygons;
    polygons.reserve(paths.size());
    for (const Contour& path : paths)
        polygons.push_back(FitPolygon(path, longEdge));
    return polygons;
}

std::vector<PathSums> ComputePathSums(ContourView path)
{
    std::vector<PathSums> sums(path.size() + 1);
    for (size_t i = 0; i < path.size(); ++i) {
        const double x = path[i].x - path[0].x;
        const double y = path[i].y - path[0].y;
        sums[i + 1] = sums[i] + PathSums{x, y, x * x, y * y, x * y};
    }
    return sums;
}

double SegmentPenalty(ContourView path, std::span<const PathSums> sums, int from, int to)
{
    const bool wraps = to >= Count(path);
    const int last = wraps ? to - Count(path) : to;
    const PathSums sum = wraps ? sums[last + 1] - sums[from] + sums.back() : sums[last + 1] - sums[from];
    const double count = to + 1 - from;

    const double middleX = (path[from].x + path[last].x) * 0.5 - path[0].x;
    const double middleY = (path[from].y + path[last].y) * 0.5 - path[0].y;
    const double normalX = -(path[last].y - path[from].y);
    const double normalY = path[last].x - path[from].x;

    // The second moments of the points about the middle of the edge.
    const double xx = (sum.xx - 2.0 * sum.x * middleX) / count + middleX * middleX;
    const double xy = (sum.xy - sum.x * middleY - sum.y * middleX) / count + middleX * middleY;
    const double yy = (sum.yy - 2.0 * sum.y * middleY) / count + middleY * middleY;
    return std::sqrt(normalX * normalX * xx + 2.0 * normalX * normalY * xy + normalY * normalY * yy);
}

std::vector<int> FindBestPolygon(ContourView path, std::span<const int> longestStraight, std::span<const PathSums> sums)
{
    std::vector<Node> nodes = LinkNodes(longestStraight);
    const std::vector<VertexRange> ranges = FindVertexRanges(nodes);
    for (size_t vertex = 1; vertex < ranges.size(); ++vertex)
        for (int target = ranges[vertex].first; target <= ranges[vertex].last; ++target)
            ChooseBestSource(path, sums, nodes, target, ranges[vertex - 1].last);

    std::vector<int> vertices(ranges.size() - 1);
    for (int vertex = Count(vertices) - 1, point = Count(path); vertex >= 0; --vertex) {
        point = nodes[point].previous;
        vertices[vertex] = point;
    }
    return vertices;
}

} // namespace Depixelize
