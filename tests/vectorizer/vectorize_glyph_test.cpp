#include "vectorizer/vectorize_glyph.h"

#include "tests/support/allocation_failure.h"
#include "tests/support/files.h"
#include "tests/vectorizer/drawing.h"
#include "vectorizer/spline_optimizer.h"

#include <gmock/gmock.h>

#include <bit>
#include <random>

namespace Depixelize {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// Overlapping discs and slanted bars, every third drawing with noise on top; the same on every platform.
Drawing RandomDrawing(std::mt19937& random)
{
    const auto below = [&random](int limit) { return static_cast<int>(random() % limit); };
    const int width = 1 + below(80);
    const int height = 1 + below(80);
    const int centreX = below(width);
    const int centreY = below(height);
    const int radius = below(40);
    const int slopeX = below(9);
    const int slopeY = below(9);
    const int period = 20 + below(200);
    const bool noisy = below(3) == 0;
    return {width, height, [&](int x, int y) {
                const bool inDisc = (x - centreX) * (x - centreX) + (y - centreY) * (y - centreY) < radius * radius;
                const bool inBar = (slopeX * x + slopeY * y) % period < period / 3;
                return (inDisc != inBar) != (noisy && below(5) == 0);
            }};
}

// The digest was computed by a separate implementation of the arithmetic. It moves with the last bit of any point.
TEST(VectorizeGlyph, OutlinesOfRandomDrawingsAreExact)
{
    std::mt19937 random(1);
    uint64_t digest = 0;
    for (int i = 0; i < 1000; ++i) {
        const PathPointListPtr list = RandomDrawing(random).Outlines();
        for (const PathPoint& point : list->Records())
            for (const uint32_t word :
                 {std::bit_cast<uint32_t>(point.x), std::bit_cast<uint32_t>(point.y), uint32_t{point.kind}})
                digest = digest * 1000003 + word;
    }
    EXPECT_EQ(digest, 13868718580571151279u);
}

TEST(VectorizeGlyph, AHoleFollowsTheOutlineAroundIt)
{
    const PathPointListPtr ring = SquareRing().Outlines();
    ASSERT_EQ(ring->count, 38 + 14);
    EXPECT_EQ(ring->points[37].kind, OutlineClose);
    EXPECT_THAT(ring->points[38], FieldsAre(2, 3.5, OutlineMove));
}

TEST(PathPointList, LineModeWritesTheStartOfEachSegment)
{
    PathPointList list(3);
    AppendOutline(list, {{{9, 9}, {9, 9}}, {{1, 2}, {3, 4}, {1, 2}}}, OutlineMode::Lines);
    EXPECT_THAT(std::vector(list.Records().begin(), list.Records().end()),
                ElementsAre(FieldsAre(1, 2, OutlineMove), FieldsAre(1, 2, OutlineLine), FieldsAre(3, 4, OutlineLine),
                            FieldsAre(testing::_, testing::_, OutlineClose)));
}

TEST(PathPointList, EvaluatingTheSplinesGivesTheSameCurves)
{
    const GlyphSplines glyph = SquareRing().Splines();
    uint32_t total = 1;
    const std::vector<Shape> shapes = WrapSplinesAsShapes(glyph.splines, glyph.pointLists, total);
    EXPECT_EQ(total, 1u + 13 + 5);

    const PathPointListPtr evaluated(BuildPathPointListFromSplines(shapes, total - 1));
    const PathPointListPtr direct = SquareRing().Outlines();
    ASSERT_EQ(evaluated->count, direct->count);
    for (int i = 0; i < direct->count; ++i) {
        const auto [x, y, kind] = direct->points[i];
        EXPECT_THAT(evaluated->points[i], FieldsAre(testing::FloatNear(x, 1e-5f), testing::FloatNear(y, 1e-5f), kind));
    }
}

TEST(VectorizeGlyph, EveryFailedAllocationComesOutAsAnException)
{
    const test::TempWorkingFolder folder;
    std::filesystem::create_directory("svg");
    const Drawing ring = SquareRing();
    const auto everyRoute = [&ring] {
        ring.Outlines(/*debugSvg=*/true);
        const GlyphSplines glyph = BuildSplinesByChordTolerance(ring.Polygons(), ring.Contours().signs);
        OptimizeControlPoints(glyph.splines, glyph.pointLists, glyph.flatVertices, ring.width, ring.height);
        uint32_t total = 0;
        const std::vector<Shape> shapes = WrapSplinesAsShapes(glyph.splines, glyph.pointLists, total);
        FreePathPointList(BuildPathPointListFromSplines(shapes, total));
    };
    const size_t failures = test::ForEachAllocationFailure([&](test::AllocationFailure& failure) {
        bool thrown = false;
        try {
            failure.During(everyRoute);
        } catch (const std::bad_alloc&) {
            thrown = true;
        }
        EXPECT_EQ(thrown, failure.Happened());
    });
    EXPECT_GT(failures, 0u);
}

} // namespace
} // namespace Depixelize
