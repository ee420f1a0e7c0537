/*
 * Finds the box around the ink and counts ink along rows and columns, including ranges that reach
 * outside the image.
 */
#include "image_kit/raster/ink_measures.h"

#include "tests/support/pictures.h"

#include <gmock/gmock.h>

namespace kit {
namespace {

using namespace test;
using testing::ElementsAre;

// Returns left, top, right and bottom, or an empty vector when no ink is found.
std::vector<int32_t> Bounds(const ImagePtr& image)
{
    std::vector<int32_t> edges(4);
    if (!RasterImage_InkBounds(image.get(), &edges[0], &edges[1], &edges[2], &edges[3]))
        edges.clear();
    return edges;
}

TEST(InkMeasures, BoundsAreWholePixelsOrWholePackedBytes)
{
    EXPECT_THAT(Bounds(Binary({".....", "...#.", ".#...", "..#..", "....."})), ElementsAre(1, 1, 3, 3));
    // Packed ink is located by byte, so column 9 reports 8..15. In the next image, 11 columns
    // wide, the right edge stops at 10.
    EXPECT_THAT(Bounds(Bits({".........#.........."})), ElementsAre(8, 0, 15, 0));
    EXPECT_THAT(Bounds(Bits({".........#."})), ElementsAre(8, 0, 10, 0));
    EXPECT_THAT(Bounds(Colour({{{}, {0, 0, 1}, {1, 0, 0}, {}}})), ElementsAre(1, 0, 2, 0));
    EXPECT_THAT(Bounds(Binary({".."})), ElementsAre());
}

TEST(InkMeasures, CountsFindNoInkOutsideTheImage)
{
    for (const auto draw : {Bits, Binary}) {
        const auto image = draw({"###.", ".###"});
        uint16_t counts[4] = {9, 9, 9, 9};
        // Four rows from -1 are counted from column 1 on. Adding that column to the INT32_MAX
        // width would overflow 32 bits.
        EXPECT_EQ(RasterImage_CountRowInk(image.get(), 1, -1, INT32_MAX, 4, counts), counts);
        EXPECT_THAT(counts, ElementsAre(0, 2, 3, 0));
        EXPECT_EQ(RasterImage_CountColumnInk(image.get(), -1, 0, 3, 2, counts), counts);
        // Columns -1, 0 and 1 are counted, and the last entry already held 0 from the rows.
        EXPECT_THAT(counts, ElementsAre(0, 1, 2, 0));
        EXPECT_EQ(RasterImage_CountRowInk(RandomImage(Rgb24, 1, 1).get(), 0, 0, 1, 1, counts), nullptr);
    }
}

} // namespace
} // namespace kit
