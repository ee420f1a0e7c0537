/*
 * Clears or fills parts of an image in place: ink at the side edges, everything outside a box's
 * interior, and pixels under the blank parts of a mask. The two helpers assert success and return
 * the changed picture.
 */
#include "image_kit/raster/erasing.h"

#include "tests/support/pictures.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

using namespace test;

Picture WithoutEdgeInk(const ImagePtr& image)
{
    EXPECT_EQ(RasterImage_ClearEdgeColumns(image.get()), 1);
    return Picture(image);
}

Picture Filled(const ImagePtr& image, KitRect box, uint8_t value)
{
    EXPECT_EQ(RasterImage_FillOutsideBox(image.get(), &box, value), 1);
    return Picture(image);
}

TEST(Erasing, EdgeInkGoesUpToABlankColumnAmongTheOuterFifty)
{
    // Column 2 is the first blank one from the left and column 4 from the right, so the ink in
    // 0..1 and 5..6 goes.
    EXPECT_EQ(WithoutEdgeInk(Binary({"#..#..#", ".#.#.#."})), Picture(Binary({"...#...", "...#..."})));
    EXPECT_EQ(WithoutEdgeInk(Binary({".##."})), Picture(Binary({".##."})));
    EXPECT_EQ(WithoutEdgeInk(Binary({"#"})), Picture(Binary({"#"})));
    const std::string fifty(50, '#');
    // The width is 100. Columns 0 to 49 hold no blank, so the left side stays, while column 50 is
    // blank and within the right fifty, so 51 to 99 are cleared.
    EXPECT_EQ(WithoutEdgeInk(Binary({fifty + "." + fifty.substr(1)})), Picture(Binary({fifty + std::string(50, '.')})));
    EXPECT_EQ(RasterImage_ClearEdgeColumns(Bits({"#."}).get()), 0);
}

TEST(Erasing, OnlyTheInteriorOfABoxKeepsItsPixels)
{
    EXPECT_EQ(Filled(Binary({"####", "####", "####"}), {0, 0, 3, 2}, 0), Picture(Binary({"....", ".##.", "...."})));
    // The edges at rows -1 and 1 lie outside the image, so row 0 is interior.
    EXPECT_EQ(Filled(Colour({{{}, {1, 2, 3}, {}}}), {0, -1, 2, 1}, 9),
              Picture(Colour({{{9, 9, 9}, {1, 2, 3}, {9, 9, 9}}})));
    EXPECT_EQ(Filled(Gray({{1, 2}}), {-5, -5, 5, 5}, 9), Picture(Gray({{1, 2}})));

    const std::string_view row = "#.#.#.#.#.#.#.#.#.#.#.#.#.#";
    // The interior is columns 11 to 18. Whole bytes outside it are filled, but in the bytes it
    // shares, the bits outside it become blank.
    EXPECT_EQ(Filled(Bits({row}), {10, -1, 19, 1}, 255), Picture(Bits({"########....#.#.#.#.....###"})));
    // Here the interior is exactly the second byte, so no byte is shared.
    EXPECT_EQ(Filled(Bits({row}), {7, -1, 16, 1}, 255), Picture(Bits({"#########.#.#.#.###########"})));
}

TEST(Erasing, AMaskClearsWhereItHasNoInk)
{
    for (const auto draw : {Bits, Binary}) {
        const auto image = draw({"####", "####"});
        EXPECT_EQ(RasterImage_AndMask(image.get(), Binary({"#.#"}).get()), 1);
        // Column 3 and the second row lie beyond the mask and are left alone.
        EXPECT_EQ(Picture(image), Picture(draw({"#.##", "####"})));

        const auto half = draw({"####", "####", "####", "####"});
        RasterImage_SetHalfResolution(half.get());
        EXPECT_EQ(RasterImage_AndMask(half.get(), Binary({".#", "#."}).get()), 1);
        EXPECT_EQ(Picture(half), Picture(draw({"..##", "..##", "##.#", "####"})));
    }
    const auto gray = Gray({{5}});
    EXPECT_EQ(RasterImage_AndMask(gray.get(), Bits({"."}).get()), 0);
    EXPECT_EQ(RasterImage_AndMask(gray.get(), Binary({"."}).get()), 1);
    EXPECT_EQ(Picture(gray), Picture(Gray({{5}})));
}

} // namespace
} // namespace kit
