#include "vectorizer/spline_optimizer.h"

#include "tests/vectorizer/drawing.h"
#include "vectorizer/geometry.h"

#include <gtest/gtest.h>

#include <numbers>

namespace Depixelize {
namespace {

TEST(SplineOptimizer, CandidatesLieOneStepTowardTheChordAndAwayFromIt)
{
    const BSpline peak(Contour{{0, 4}, {3, 0}, {-3, 0}});
    const auto candidates = CandidatePositions(peak.ControlPolygon(), 0, 0.5);
    EXPECT_EQ(std::tuple(candidates[0].x, candidates[0].y, candidates[1].y), std::tuple(0.0, 3.5, 4.5));

    for (const Contour& onChord : {Contour{{1, 1}, {2, 1}, {0, 1}}, Contour{{1, 1}, {1, 1}, {1, 1}}})
        for (const Point& candidate : CandidatePositions(BSpline(onChord).ControlPolygon(), 0, 0.5))
            EXPECT_EQ(std::pair(candidate.x, candidate.y), std::pair(1.0, 1.0));
}

TEST(SplineOptimizer, EnergySumsTheInverseAnglesOfThreeCorners)
{
    const BSpline square(Contour{{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_NEAR(CornerEnergy(square.ControlPolygon(), 0), 6 / std::numbers::pi / 300, 1e-12);
}

TEST(SplineOptimizer, AFreeSpikeSinksOneStepEachPassUntilItsDriftCostsMore)
{
    // With one free vertex the random order does not matter.
    const Contour start = {{0, 4}, {1, 0}, {9, 0}, {0, -9}, {-9, 0}, {-1, 0}};
    const struct {
        uint32_t side;
        float drop;
    } cases[] = {{5, 4 * 0.0125f}, {10, 4 * 0.015f}, {200, 2 * 0.1875f}};
    for (const auto& c : cases) {
        const BSpline spline(start);
        OptimizeControlPoints({}, {{spline.ControlPolygon()}}, {{VertexSet{1, 2, 3, 4, 5}}}, c.side, c.side);
        Contour result = Vertices(spline.ControlPolygon());
        EXPECT_NEAR(result[0].y, 4 - c.drop, 1e-5) << c.side;
        result[0].y = 4;
        EXPECT_EQ(result, start);
    }
}

} // namespace
} // namespace Depixelize
