/*
 * Tests the resampling functions that pick or repeat source pixels, and the enlarging of an
 * integer matrix. Small literal pictures show which source pixel lands where, including edges that
 * are dropped or left zero. Refusals are checked through each function's own answer: a null copy,
 * an unchanged image or 0.
 */
#include "image_kit/geometry/resampling.h"

#include "image_kit/base/matrix.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/kit_test.h"
#include "tests/support/pictures.h"

#include <gmock/gmock.h>

#include <vector>

namespace kit {
namespace {

using namespace test;
using Resampling = KitTest;

TEST_F(Resampling, HalvingKeepsTheFirstInkOfEachBlock)
{
    // The 2 x 2 blocks are read row by row and the first value other than 0 wins: the middle block
    // 0, 5, 6, 4 gives 5, not the largest. The odd last column and row, filled with 9, fall away.
    const auto image = Gray({{0, 0, 0, 5, 0, 0, 9}, {0, 7, 6, 4, 0, 0, 9}, {9, 9, 9, 9, 9, 9, 9}});
    image->left = 3;
    image->xResolution = 72;
    const ImagePtr half(RasterImage_ReduceHalfAny(image.get()));
    ASSERT_EQ(Picture(half), Picture(Gray({{7, 5, 0}})));
    EXPECT_EQ(MakeRect(half->left, half->top, half->right, half->bottom), MakeRect(1, 0, 3, 1));
    EXPECT_EQ(half->xResolution, 72);
}

TEST_F(Resampling, TenthsRepeatLinesWhateverTheRowStorage)
{
    const auto block = Gray({{1, 2, 3, 4}, {5, 6, 7, 8}});
    const auto view = ViewOf(*block);
    const auto separate = WithSeparateRows(*block);
    for (RasterImage* image : {view.get(), separate.get(), block.get()}) {
        // Only 15 has an effect: 4 x 2 becomes 6 x 3 once, while 10 and 21 leave the image as it
        // is.
        for (const int tenths : {10, 21, 15})
            EXPECT_EQ(RasterImage_EnlargeTenths(image, tenths), image);
        EXPECT_EQ(Picture(image), Picture(Gray({{1, 1, 2, 3, 3, 4}, {1, 1, 2, 3, 3, 4}, {5, 5, 6, 7, 7, 8}})));
    }
    EXPECT_EQ(Picture(RasterImage_EnlargeTenths(Binary({"#."}).get(), 20)), Picture(Binary({"##..", "##.."})));
}

TEST_F(Resampling, ThousandthsLeaveTheLastRowAndColumnZero)
{
    const auto gray = Gray({{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 9}, {9, 9}});
    // The arguments are source steps in thousandths, across and then down. Two columns at 500
    // become four, reading columns 0, 0, 1 and 1; six rows at 2000 become three, reading rows 0, 2
    // and 4. The last column and row are then zero instead.
    EXPECT_EQ(RasterImage_ResampleThousandths(gray.get(), 500, 2000), 1);
    EXPECT_EQ(Picture(gray), Picture(Gray({{1, 1, 2, 0}, {5, 5, 6, 0}, {0, 0, 0, 0}})));

    const auto colour = Colour({{{1, 2, 3}}});
    EXPECT_EQ(RasterImage_ResampleThousandths(colour.get(), 500, 500), 1);
    EXPECT_EQ(Picture(colour), Picture(Colour({{{1, 2, 3}, {}}, {{}, {}}})));
}

TEST_F(Resampling, RefusesPackedRowsAndImpossibleSteps)
{
    const auto bits = RandomImage(Bits1, 40, 2);
    EXPECT_EQ(RasterImage_ReduceHalfAny(bits.get()), nullptr);
    EXPECT_EQ(RasterImage_EnlargeTenths(bits.get(), 20)->width, 40);
    EXPECT_EQ(RasterImage_ResampleThousandths(bits.get(), 500, 500), 0);
    // A step of 1 would stretch 40 columns to 40000.
    for (const int step : {-1, 0, 1})
        EXPECT_EQ(RasterImage_ResampleThousandths(RandomImage(Gray8, 40, 2).get(), step, 500), 0) << step;
}

TEST_F(Resampling, AMatrixGrowsByWholeFactorsOrNotAtAll)
{
    ForEachAllocationFailure([](AllocationFailure& failure) {
        int32_t** matrix = Matrix_AllocInt(2, 2);
        std::ranges::copy(std::array{1, 2, 3, 4}, matrix[0]);
        // Both the width and its factor are negative, so their product is positive; the call must
        // still refuse.
        EXPECT_EQ(Matrix_EnlargeInt(&matrix, -2, 2, -200, 100), 0);

        // 350 / 100 is cut to 3 and 200 / 100 is 2, so 2 x 2 grows to 6 x 4 values.
        const int enlarged = failure.During([&] { return Matrix_EnlargeInt(&matrix, 2, 2, 350, 200); });
        EXPECT_EQ(enlarged, !failure.Happened());
        const auto expected = enlarged
                                  ? std::vector{1, 1, 1, 2, 2, 2, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 3, 3, 3, 4, 4, 4}
                                  : std::vector{1, 2, 3, 4};
        EXPECT_THAT(expected, testing::ElementsAreArray(matrix[0], expected.size()));

        // 99 / 100 is 0 in whole numbers: the call counts as a success but leaves a null pointer.
        EXPECT_EQ(Matrix_EnlargeInt(&matrix, 2, 2, 99, 100), 1);
        EXPECT_EQ(matrix, nullptr);
    });
}

} // namespace
} // namespace kit
