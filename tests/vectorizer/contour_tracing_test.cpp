#include "vectorizer/contour_tracing.h"

#include "tests/vectorizer/drawing.h"

#include <gmock/gmock.h>

namespace Depixelize {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(ContourTracing, DropsSpecksAndPinholesOfUpToTwoPixels)
{
    EXPECT_THAT(Drawing({"#..##..#.", "........#"}).Contours().paths, IsEmpty());
    EXPECT_THAT(Drawing({"####", "#..#", "####"}).Contours().paths, ElementsAre(SizeIs(14)));
    EXPECT_THAT(Block(3, 1).Contours().paths,
                ElementsAre(Contour{{0, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}}));
}

TEST(ContourTracing, FindsHolesAndIslandsFromTheBottomUp)
{
    // clang-format off
    const ContourList contours = Drawing({"#######..#",
                                          "#.....#..#",
                                          "#.###.#..#",
                                          "#.....#...",
                                          "#######..."}).Contours();
    // clang-format on
    Contour starts;
    for (const Contour& path : contours.paths)
        starts.push_back(path.front());
    EXPECT_EQ(starts, (Contour{{0, 5}, {1, 4}, {2, 3}, {9, 3}}));
    EXPECT_THAT(contours.signs,
                ElementsAre(ContourSign::Outer, ContourSign::Hole, ContourSign::Outer, ContourSign::Outer));
}

TEST(ContourTracing, ConnectsTheMinorityColourAcrossACorner)
{
    const Drawing blocks(6, 6, [](int x, int y) { return (x < 3) != (y < 3); });
    EXPECT_THAT(blocks.Contours().paths, ElementsAre(SizeIs(24)));
    int64_t area = 0;
    EXPECT_THAT(TraceContour(blocks.View(), area, 0, 6, TurnPolicy::KeepInkApart), SizeIs(12));
    EXPECT_EQ(area, 9);

    const Drawing crack({"#####", "#.###", "##.##", "###.#", "#####"});
    EXPECT_TRUE(MajorityTurn(crack.View(), 2, 2));
}

TEST(ContourTracing, TheRunningAreaOfALargeSpiralDoesNotOverflow)
{
    // Square rings, each cut open at its upper left and joined there to the next.
    constexpr int kSide = 3001;
    const Drawing spiral(kSide, kSide, [](int x, int y) {
        const int ring = std::min({x, y, kSide - 1 - x, kSide - 1 - y});
        return (ring % 2 == 0) != (x == ring && y == ring + 1);
    });
    int64_t area = 0;
    TraceContour(spiral.View(), area, 0, kSide, TurnPolicy::ConnectMinority);
    EXPECT_EQ(area, std::ranges::count_if(spiral.pixels, [](uint8_t pixel) { return pixel != 0; }));
}

} // namespace
} // namespace Depixelize
