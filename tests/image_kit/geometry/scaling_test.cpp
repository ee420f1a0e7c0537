/*
 * Compares RasterImage_Scale with two slow reference versions that use only whole numbers, one for
 * enlarging and one for reducing. The sweep over percentages covers Gray8 and Rgb24, while
 * two-level images, very small images and refusals have literal cases of their own. Scaling
 * happens in place, so the references are worked out before the image is scaled.
 */
#include "image_kit/geometry/scaling.h"

#include "tests/support/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kit {
namespace {

using namespace test;

// Gives 1 for Gray8 and 3 for Rgb24. It makes no sense for packed rows, where a byte holds several
// pixels, and the width must not be 0.
int Channels(const RasterImage& image)
{
    return RasterImage_RowBytes(&image) / image.width;
}

/// Block by block, in whole numbers.
ImagePtr PlainlyEnlarged(const RasterImage& source, int percent)
{
    auto result =
        CreateImage(source.width * percent / 100, source.height * percent / 100, source.kind, kWhite, nullptr);
    const int n = Channels(source);
    // A gray block also writes its far edge, where the next pixel has the full weight. Colour
    // blocks stop short of it, so the last column and row of a colour result keep the value given
    // to CreateImage.
    const int reach = n == 1 ? 1 : 0;
    // Where source pixel i starts in the result, held inside the image. At 200 percent, two pixels
    // start at 0 and 2, and the end is cut from 4 to 3.
    const auto place = [&](int i, int size) { return std::min(i * percent / 100, size - 1); };
    for (int y = 0; y < source.height; ++y) {
        const uint8_t* upper = source.rows[y];
        const uint8_t* lower = source.rows[std::min(y + 1, source.height - 1)];
        const int top = place(y, result->height);
        const int dy = place(y + 1, result->height) - top;
        for (int a = 0; a < n * source.width; ++a) {
            // The same channel of the next pixel; the last pixel is blended with itself.
            const int b = a + n < n * source.width ? a + n : a;
            const int left = place(a / n, result->width);
            const int dx = place(a / n + 1, result->width) - left;
            // Blocks can be empty, and skipping them avoids a division by zero. At 101 percent, 7
            // pixels stay 7, so the last one starts and ends at 6.
            for (int j = 0; dx * dy != 0 && j < dy + reach; ++j) {
                for (int i = 0; i < dx + reach; ++i) {
                    // Weights for the four corners add up to dx * dy. With corners 0, 100, 100 and
                    // 200 and a 2 x 2 block, i = j = 1 gives 400 / 4 = 100.
                    const int sum =
                        ((dx - i) * upper[a] + i * upper[b]) * (dy - j) + ((dx - i) * lower[a] + i * lower[b]) * j;
                    result->rows[top + j][n * (left + i) + a % n] = static_cast<uint8_t>(sum / (dx * dy));
                }
            }
        }
    }
    return result;
}

/// For results of at least 3 x 3.
ImagePtr PlainlyReduced(const RasterImage& source, int percent)
{
    auto result = CreateImage(source.width * percent / 100, source.height * percent / 100, source.kind, 0, nullptr);
    const int n = Channels(source);
    // First source pixel of result pixel i, whose share ends where that of i + 1 starts. At 50
    // percent the starts are 0, 1, 3, so pixel 0 averages one source column and pixel 1 averages
    // two.
    const auto start = [&](int i) { return std::max((100 * i - 50) / percent, 0); };
    // Gray border pixels repeat their inner neighbour, which needs a size of 3 or more for the
    // clamp to be valid. In colour, pixel 0 borrows from pixel 1 above 50 percent, because 50 /
    // percent is then 0, its own share is empty and count would stay 0.
    const auto inner = [&](int i, int size) { return n == 1 ? std::clamp(i, 1, size - 2) : i == 0 ? percent > 50 : i; };
    for (int row = 0; row < result->height; ++row) {
        for (int byte = 0; byte < n * result->width; ++byte) {
            const int i = inner(byte / n, result->width);
            const int j = inner(row, result->height);
            int sum = 0;
            int count = 0;
            for (int y = start(j); y < start(j + 1); ++y) {
                for (int x = start(i); x < start(i + 1); ++x, ++count)
                    sum += source.rows[y][n * x + byte % n];
            }
            result->rows[row][byte] = static_cast<uint8_t>(sum / count);
        }
    }
    return result;
}

Picture Scaled(const ImagePtr& image, int percent)
{
    EXPECT_EQ(RasterImage_Scale(image.get(), percent), 1);
    return Picture(image);
}

TEST(Scaling, InterpolatesBetweenPixels)
{
    EXPECT_EQ(Scaled(Gray({{0, 100}, {100, 200}}), 200),
              Picture(Gray({{0, 50, 100, 100}, {50, 100, 150, 150}, {100, 150, 200, 200}, {100, 150, 200, 200}})));
}

TEST(Scaling, EqualsWholeNumberArithmeticAtEveryPercentage)
{
    for (const RasterKind kind : {Gray8, Rgb24}) {
        for (int percent = 5; percent <= 1000; ++percent) {
            if (percent == 100)
                continue;
            const bool reduces = percent < 100;
            // At 5 percent, 83 x 61 still leaves 4 x 3, just enough for PlainlyReduced.
            const auto image = WithSeparateRows(*RandomImage(kind, reduces ? 83 : 7, reduces ? 61 : 5, percent));
            const Picture expected(reduces ? PlainlyReduced(*image, percent) : PlainlyEnlarged(*image, percent));
            ASSERT_EQ(Scaled(image, percent), expected) << percent;
        }
    }
}

TEST(Scaling, RepeatsThePixelsOfTwoLevelImages)
{
    // The second pixel starts at 250 / 100 = 2 and gets three of the five columns; rows work
    // alike.
    EXPECT_EQ(Scaled(Binary({"#.", ".#"}), 250), Picture(Binary({"##...", "##...", "..###", "..###", "..###"})));

    const auto flagged = Bits({"#.", ".#"});
    // Without this call a Bits1 image would come back unchanged. The enlarged result ends in a
    // blank column and row, which cost the lower ink pixel three of its four dots.
    RasterImage_SetHalfResolution(flagged.get());
    EXPECT_EQ(Scaled(flagged, 200), Picture(Bits({"##..", "##..", "..#.", "...."})));
}

TEST(Scaling, TakesSourcePixelsWhereAnImageIsTooSmallToBlend)
{
    EXPECT_EQ(Scaled(Gray({{1, 2, 3}}), 150), Picture(Gray({{1, 2, 2, 3}})));
    EXPECT_EQ(Scaled(Colour({{{1, 2, 3}}, {{4, 5, 6}}}), 150),
              Picture(Colour({{{1, 2, 3}}, {{4, 5, 6}}, {{4, 5, 6}}})));
    // 4 x 2 shrinks to 2 x 1 here, below the size that PlainlyReduced can handle.
    EXPECT_EQ(Scaled(Gray({{10, 20, 30, 40}, {50, 60, 70, 80}}), 60), Picture(Gray({{10, 15}})));
    EXPECT_EQ(Scaled(Colour({{{1, 2, 3}, {}}, {{}, {}}}), 90), Picture(Colour({{{1, 2, 3}}})));
}

TEST(Scaling, LeavesAloneWhatItCannotScale)
{
    // An answer of 1 does not prove that anything was scaled: 4 and 1001 lie outside the range of
    // 5 to 1000 and still give 1. The width of 3277 matters for the 1000 percent case, as the
    // result would be 32770 pixels wide, just above INT16_MAX.
    const struct {
        int (*scale)(RasterImage*, int);
        RasterKind kind;
        uint16_t flags;
        int percent;
        int answer;
    } cases[] = {{RasterImage_Scale, Gray8, 0, 4, 1},
                 {RasterImage_Scale, Gray8, 0, 100, 1},
                 {RasterImage_Scale, Gray8, 0, 1001, 1},
                 {RasterImage_Scale, Bits1, 0, 200, 1},
                 {RasterImage_Scale, Gray8, 0, 1000, 0},
                 {RasterImage_Scale, Bits1, KindFlag10, 50, 0},
                 {RasterImage_EnlargePercent, Bits1, 0, 200, 0},
                 {RasterImage_ReducePercent, Bits1, 0, 50, 0}};
    for (const auto& c : cases) {
        const auto image = RandomImage(c.kind, 3277, 2);
        image->kind |= c.flags;
        const Picture before(image);
        EXPECT_EQ(c.scale(image.get(), c.percent), c.answer) << &c - cases;
        EXPECT_TRUE(Picture(image) == before) << &c - cases;
    }
}

} // namespace
} // namespace kit
