#include "vectorizer/polygon_fitting.h"

#include "tests/vectorizer/drawing.h"

#include <gmock/gmock.h>

namespace Depixelize {
namespace {

TEST(PolygonFitting, LongRunsGetAVertexOneStepFromEachCorner)
{
    EXPECT_EQ(Block(3, 1).Polygons().at(0), (Contour{{0, 1}, {0, 0}, {3, 0}, {3, 1}}));
    EXPECT_EQ(
        Block(5, 5).Polygons().at(0),
        (Contour{{0, 5}, {0, 4}, {0, 1}, {0, 0}, {1, 0}, {4, 0}, {5, 0}, {5, 1}, {5, 4}, {5, 5}, {4, 5}, {1, 5}}));
    EXPECT_EQ(Block(2, 40).Polygons().at(0),
              (Contour{{0, 40}, {0, 39}, {0, 1}, {0, 0}, {2, 0}, {2, 1}, {2, 39}, {2, 40}}));
    EXPECT_EQ(SquareRing().Polygons().at(1), (Contour{{2, 5}, {2, 2}, {5, 2}, {5, 5}}));
}

TEST(PolygonFitting, WhatCountsAsLongDependsOnTheWholeGlyph)
{
    const Drawing farApart(48, 5, [](int x, int) { return x < 5 || x >= 43; });
    EXPECT_THAT(farApart.Polygons(), testing::ElementsAre(testing::SizeIs(4), testing::SizeIs(4)));
}

} // namespace
} // namespace Depixelize
