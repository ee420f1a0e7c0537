/*
 * Moves rectangles of pixels within one image and compares the result with a picture taken
 * beforehand. The rectangle is passed by pointer and comes back as the part that was really moved.
 */
#include "image_kit/raster/block_moves.h"

#include "tests/support/pictures.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

using namespace test;

TEST(BlockMoves, ABlockArrivesIntactInEveryDirectionAsFarAsItFits)
{
    // The comparison relies on RandomImage giving the same pixels for the same arguments.
    const Picture before(RandomImage(Gray8, 10, 10));
    // Most targets overlap the source block, so a copy in the wrong order would read pixels it had
    // already overwritten.
    for (const auto& [left, top] : {std::pair(0, 0), {4, 4}, {3, 2}, {1, 2}, {1, 3}, {2, 2}, {7, 8}}) {
        const auto image = RandomImage(Gray8, 10, 10);
        KitRect rect{2, 2, 5, 5};
        ASSERT_EQ(RasterImage_MoveBlock(image.get(), left, top, &rect), 1);
        // At (7, 8) just three columns and two rows fit.
        EXPECT_EQ(rect, (left == 7 ? KitRect{2, 2, 4, 3} : KitRect{2, 2, 5, 5}));
        const Picture after(image);
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                const bool moved = x >= left && x < left + 4 && y >= top && y < top + 4;
                ASSERT_EQ(after.At(x, y), moved ? before.At(x - left + 2, y - top + 2) : before.At(x, y));
            }
        }
    }
}

TEST(BlockMoves, MovingToTheOriginKeepsThePixelsOfTheRectangle)
{
    const auto bits = Bits({"..................", "........######.#.#", "...........#..#.#."});
    KitRect rect{13, 1, 99, 99};
    EXPECT_EQ(RasterImage_MoveBlockToOrigin(bits.get(), &rect), 1);
    // Packed rows move in whole bytes, so left 13 drops to 8. Columns 8 to 12 arrive blank.
    EXPECT_EQ(rect, (KitRect{8, 1, 17, 2}));
    EXPECT_EQ(Picture(bits), Picture(Bits({".....#.#.#........", "......#.#........#", "...........#..#.#."})));

    const auto gray = Gray({{1, 2, 3}, {4, 5, 6}});
    // In the last box, left is already the final column, leaving a single column after clamping.
    for (KitRect refused : {KitRect{-1, 0, 2, 1}, {0, -1, 2, 1}, {2, 0, 9, 1}})
        EXPECT_EQ(RasterImage_MoveBlockToOrigin(gray.get(), &refused), 0);
    rect = {1, 0, 2, 1};
    EXPECT_EQ(RasterImage_MoveBlock(gray.get(), 2, 0, &rect), 0);
    EXPECT_EQ(RasterImage_MoveBlock(bits.get(), 0, 0, &rect), 0);
    EXPECT_EQ(RasterImage_MoveBlockToOrigin(gray.get(), &rect), 1);
    EXPECT_EQ(Picture(gray), Picture(Gray({{2, 3, 3}, {5, 6, 6}})));
}

} // namespace
} // namespace kit
