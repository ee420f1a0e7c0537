/*
 * Reduces one packed picture of 17 by 5 pixels in three ways and compares the cells that come out
 * inked.
 */
#include "image_kit/raster/bit_reductions.h"

#include "tests/support/pictures.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

using namespace test;

TEST(BitReductions, MarkTheCellsThatHoldInk)
{
    // clang-format off
    const auto image = Bits({"#................",
                             ".......#........#",
                             "...........#.....",
                             "..............#..",
                             "#################"});
    // clang-format on
    EXPECT_EQ(Picture(ImagePtr(RasterImage_Bits1ByteFlags(image.get()))),
              Picture(Binary({"#..", "#.#", ".#.", ".#.", "###"})));
    // Rows pair up as 0 with 1 and 2 with 3, and the fifth row has no partner and is dropped.
    EXPECT_EQ(Picture(ImagePtr(RasterImage_Bits1ByteFlagsHalfHeight(image.get()))), Picture(Binary({"#.#", ".#."})));
    // Each cell covers two by two pixels. Column 11 lands in cell 5, and column 16 falls beyond
    // the eight whole cells.
    EXPECT_EQ(Picture(ImagePtr(RasterImage_Bits1HalfSize(image.get()))), Picture(Binary({"#..#....", ".....#.#"})));
}

} // namespace
} // namespace kit
