/*
 * Smooths outlines by a greedy local search. Each pass visits the movable vertices in shuffled
 * order, tries two nearby positions for each and keeps the one with the lowest score, which adds
 * drift from the starting place to bending. Moves are written through the pointers in the outline,
 * so later vertices in a pass already see the earlier moves.
 */
#include "vectorizer/spline_optimizer.h"

#include "vectorizer/cyclic.h"
#include "vectorizer/geometry.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace Depixelize {
namespace {

constexpr int kPasses = 4;
// With four passes of at most one step each, a vertex ends no more than half the tolerance from
// home.
constexpr double kStepShareOfTolerance = 0.125;
constexpr double kDriftWeightAtUnitTolerance = 0.01;
constexpr double kEnergyDivisor = 300.0;

struct Tuning {
    double step;
    double driftWeight;
};

/// std::rand in the form that std::shuffle takes.
struct RuntimeRandom {
    using result_type = unsigned;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return RAND_MAX; }
    result_type operator()() const { return std::rand(); }
};

void MoveToBestPosition(const PointList& outline, int index, const Point& home, const Tuning& tuning)
{
    Point& point = *outline[index];
    // `point` refers into the outline, so CornerEnergy sees whichever position is being tried. The
    // fourth power makes small drift almost free: twice the drift costs 16 times as much.
    const auto score = [&] {
        const double dx = point.x - home.x;
        const double dy = point.y - home.y;
        const double squaredDrift = dx * dx + dy * dy;
        return CornerEnergy(outline, index) + tuning.driftWeight * (squaredDrift * squaredDrift);
    };

    Point best = point;
    double bestScore = score();
    for (const Point& candidate : CandidatePositions(outline, index, tuning.step)) {
        point = candidate;
        if (const double candidateScore = score(); candidateScore < bestScore) {
            best = candidate;
            bestScore = candidateScore;
        }
    }
    // The loop leaves the last candidate in place, so the winner must be written back.
    point = best;
}

void OptimizeOutline(const PointList& outline, const VertexSet& fixedVertices, const Tuning& tuning)
{
    // Copied before the first pass, so that drift adds up over all passes.
    std::vector<Point> homes(outline.size());
    std::ranges::transform(outline, homes.begin(), [](const Point* point) { return *point; });
    std::vector<int> order(outline.size());
    std::iota(order.begin(), order.end(), 0);

    for (int pass = 0; pass < kPasses; ++pass) {
        std::shuffle(order.begin(), order.end(), RuntimeRandom{});
        // The binary search relies on the rising order of the fixed vertices.
        for (const int index : order)
            if (!std::ranges::binary_search(fixedVertices, index))
                MoveToBestPosition(outline, index, homes[index], tuning);
    }
}

} // namespace

void OptimizeControlPoints(std::span<const std::unique_ptr<BSpline>> /*splines*/, std::span<const PointList> outlines,
                           std::span<const VertexSet> fixedVertices, uint32_t width, uint32_t height)
{
    const double tolerance = SimplifyTolerance(static_cast<float>(width * height));
    // A tolerance of 2 gives steps of 0.25 and a drift weight of 0.005.
    const Tuning tuning{tolerance * kStepShareOfTolerance, kDriftWeightAtUnitTolerance / tolerance};
    for (size_t i = 0; i < outlines.size(); ++i)
        OptimizeOutline(outlines[i], fixedVertices[i], tuning);
}

double CornerEnergy(const PointList& outline, int index)
{
    const auto sharpness = [&outline](int i) {
        return 1.0 /
               SplinePointCornerAngle(*CyclicAt(outline, i - 1), *CyclicAt(outline, i + 1), *CyclicAt(outline, i));
    };
    // Moving one vertex also changes the angles at both neighbours, hence three terms.
    return (sharpness(index - 1) + sharpness(index) + sharpness(index + 1)) / kEnergyDivisor;
}

std::array<Point, 2> CandidatePositions(const PointList& outline, int index, double step)
{
    const Point& previous = *CyclicAt(outline, index - 1);
    const Point& point = *CyclicAt(outline, index);
    const Point& next = *CyclicAt(outline, index + 1);
    const double before = SplinePointDistance(previous, point);
    const double after = SplinePointDistance(point, next);
    // Splits the chord in the ratio of the edges: with lengths 1 and 3, a quarter of the way from
    // `previous`.
    const Point onChord = Interpolate(previous, next, before / (after + before));

    // Not a number when all three points coincide.
    const double distance = SplinePointDistance(point, onChord);
    // Also false for not a number. A step longer than the distance crosses the chord: 0.25 against
    // 0.1 lands 0.15 beyond it.
    if (distance > 0.0)
        return {Interpolate(point, onChord, step / distance), Interpolate(point, onChord, -step / distance)};
    return {point, point};
}

} // namespace Depixelize
