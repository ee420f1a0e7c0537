#include "vectorizer/spline_building.h"

#include "tests/vectorizer/drawing.h"
#include "vectorizer/polygon_cleanup.h"

#include <gmock/gmock.h>

namespace Depixelize {
namespace {

using testing::ElementsAre;

TEST(SplineBuilding, ReversesOuterBoundariesAndPinsTheCornersOfLongEdges)
{
    const GlyphSplines ring = SquareRing().Splines();
    const Contour outer = Vertices(ring.pointLists.at(0));
    ASSERT_EQ(outer.size(), 12u);
    EXPECT_FLOAT_EQ(outer[0].x, 6.65f);
    EXPECT_EQ(outer[1], (ContourPoint{7, 7}));
    EXPECT_FLOAT_EQ(outer[2].y, 6.65f);
    EXPECT_EQ(Vertices(ring.pointLists.at(1)), (Contour{{2, 5}, {2, 2}, {5, 2}, {5, 5}}));
    EXPECT_THAT(ring.flatVertices, ElementsAre(VertexSet{0, 2, 3, 5, 6, 8, 9, 11}, VertexSet{}));
}

TEST(SplineBuilding, MergesAStepOfOnePixelButNotOneOfThree)
{
    EXPECT_EQ(RemoveRedundantVertices(Contour{{0, 0}, {9, 0}, {11, 1}, {20, 1}, {10, 9}}),
              (Contour{{0, 0}, {20, 1}, {10, 9}}));
    const Contour steep = {{0, 0}, {9, 0}, {11, 3}, {20, 3}, {10, 9}};
    EXPECT_EQ(RemoveRedundantVertices(steep), steep);
    const Contour flat = {{0, 0}, {1, 1}, {3, 3}};
    EXPECT_EQ(RemoveRedundantVertices(flat), flat);
}

TEST(SplineBuilding, TheChordVariantDropsShallowBendsAndPinsAtAFixedDistance)
{
    const Contour polygon = {{0, 0}, {50, 1}, {100, 0}, {100, 100}, {4, 100}, {0, 97}};
    const GlyphSplines glyph = BuildSplinesByChordTolerance({{polygon}}, {{ContourSign::Hole}});
    const Contour expected = {{0, 2.5},    {0, 0},     {2.5, 0},    {97.5, 0}, {100, 0}, {100, 2.5},
                              {100, 97.5}, {100, 100}, {97.5, 100}, {4, 100},  {0, 97}};
    EXPECT_EQ(Vertices(glyph.pointLists.at(0)), expected);
}

TEST(BSpline, EvaluatesItsOwnPointsOrRawOnes)
{
    BSpline spline(Contour{{0, 0}, {8, 0}, {8, 8}, {0, 8}});
    EXPECT_THAT(spline.knots, ElementsAre(0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1));
    const Point middle = EvaluateBSpline(spline, 2, 2, 0.3125);
    EXPECT_EQ(std::pair(middle.x, middle.y), std::pair(7.0, 1.0));

    spline.count = 2;
    spline.rawPoints.reset(new double[]{0, 0, 16, 8});
    const Point raw = EvaluateBSpline(spline, 2, 2, 0.3125);
    EXPECT_EQ(std::pair(raw.x, raw.y), std::pair(12.0, 6.0));
}

} // namespace
} // namespace Depixelize
