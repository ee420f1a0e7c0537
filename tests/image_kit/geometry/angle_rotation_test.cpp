/*
 * Checks rotations by free angles against sampling formulas written out again in the tests.
 * ExpectPixels turns a noise image in place and asks a lambda, for each result pixel, which value
 * the source should have given. The lambdas map result positions back into the source, in floating
 * point for RasterImage_Rotate and in integer thousandths for the hundredths members. A last table
 * checks size and kind alone.
 */
#include "image_kit/geometry/angle_rotation.h"

#include "image_kit/raster/sine_table.h"
#include "tests/support/pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kit {
namespace {

using namespace test;

// One side is odd and the other even, so halving the sides is tested with and without a remainder.
constexpr int kWidth = 37;
constexpr int kHeight = 22;
// In hundredths of a radian: 157 is about a quarter turn and 314 about a half turn, while 600
// falls just short of a full one.
constexpr int kAngles[] = {1, -7, 30, 100, -157, 250, 314, -400, 600};

uint32_t WhiteOf(RasterKind kind)
{
    return kind == Bits1 ? 0 : kind == Rgb24 ? 0xFFFFFF : 0xFF;
}

/// Compares every pixel of a rotated noise image with `expected(source, result, x, y)`.
template <class Rotate, class Expected>
void ExpectPixels(RasterKind kind, Rotate rotate, Expected expected)
{
    const auto image = WithSeparateRows(*RandomImage(kind, kWidth, kHeight));
    // Must be taken before the call, which changes the image itself and returns the same pointer.
    // The loops below use the image's new size.
    const Picture source(image);
    ASSERT_EQ(rotate(image.get()), image.get());
    const Picture result(image);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x)
            ASSERT_EQ(result.At(x, y), expected(source, *image, x, y)) << "kind " << +kind << " at " << x << ", " << y;
    }
}

// Averages the pixel and its right, lower and diagonal neighbours, so x + 1 and y + 1 must lie in
// the source. Each channel is summed in its own place in the word. For Bits1 one set corner is
// enough to set the result.
uint32_t MixOfFour(const Picture& source, RasterKind kind, int x, int y)
{
    uint32_t mix = 0;
    for (const uint32_t channel : {0xFFu, 0xFF00u, 0xFF0000u}) {
        uint32_t sum = 0;
        for (int corner = 0; corner < 4; ++corner)
            sum += source.At(x + corner % 2, y + corner / 2) & channel;
        // The mask drops the fraction that slides into the channel below: a sum of 0x100 in the
        // middle channel becomes 0x40 and then 0.
        mix |= kind == Bits1 ? sum != 0 : sum / 4 & channel;
    }
    return mix;
}

TEST(AngleRotation, ByRadiansSamplesTheSourceAboutItsCentre)
{
    for (const RasterKind kind : kAllKinds) {
        for (const int angle : kAngles) {
            // With two steps the source is sampled on a grid of half pixels, which the last
            // argument of RasterImage_Rotate switches on.
            for (const int steps : {1, 2}) {
                SCOPED_TRACE(testing::Message() << "angle " << angle << ", steps " << steps);
                // The negative angle leads from a result pixel back to its source.
                const double c = std::cos(-angle / 100.0);
                const double s = std::sin(-angle / 100.0);
                ExpectPixels(
                    kind, [&](RasterImage* image) { return RasterImage_Rotate(image, angle / 100.0, steps - 1); },
                    [&](const Picture& source, const RasterImage& result, int i, int j) {
                        // Offsets from the centre, counted in steps. The product is formed before
                        // halving: a width of 37 gives 18 with one step and 37 with two.
                        const int u = steps * i - steps * result.width / 2;
                        const int v = steps * j - steps * result.height / 2;
                        // The cast cuts towards zero, so a position between -1 and 0 becomes 0 and
                        // still passes the test for negative values.
                        const int fineX = static_cast<int>(c * u + s * v + steps * kWidth / 2 + 0.5);
                        const int fineY = static_cast<int>(-s * u + c * v + steps * kHeight / 2 + 0.5);
                        if (fineX < 0 || fineY < 0 || fineX > steps * (kWidth - 1) || fineY > steps * (kHeight - 1))
                            return WhiteOf(kind);
                        const int x = fineX / steps;
                        const int y = fineY / steps;
                        // With two steps an odd position lies between pixels: fineX 7 is halfway
                        // from column 3 to 4. On the outer rim of the source the single pixel is
                        // taken instead of a mix.
                        const bool between = fineX % steps != 0 || fineY % steps != 0;
                        const bool inner = x >= 1 && y >= 1 && x < kWidth - 1 && y < kHeight - 1;
                        return between && inner ? MixOfFour(source, kind, x, y) : source.At(x, y);
                    });
            }
        }
    }
}

TEST(AngleRotation, ByHundredthsSamplesTheSourceInThousandths)
{
    for (const RasterKind kind : kAllKinds) {
        for (const int angle : kAngles) {
            SCOPED_TRACE(angle);
            int32_t s = 0;
            int32_t c = 0;
            SinCosLookup(&s, &c, -angle);
            // One-bit kinds leave out one more pixel on every side, and what falls outside becomes
            // 0 rather than white.
            const int inset = kind == Bits1 || kind == Binary8;
            ExpectPixels(
                kind, [&](RasterImage* image) { return RasterImage_RotateHundredths(image, angle); },
                [&](const Picture& source, const RasterImage& result, int i, int j) {
                    // The start is chosen so that the centres of both pictures meet. The 500 is
                    // half a pixel in thousandths, for rounding.
                    const int x0 = ((kWidth - 1) * 1000 - result.width * c - result.height * s) / 2 + 500;
                    const int y0 = (result.width * s - result.height * c + (kHeight - 1) * 1000) / 2 + 500;
                    const int x = (x0 + i * c + j * s) / 1000;
                    const int y = (y0 - i * s + j * c) / 1000;
                    // Even without an inset the last column and row are not sampled: x reaches 35
                    // at most in a width of 37.
                    const bool inside = x >= inset && y >= inset && x < kWidth - 1 - inset && y < kHeight - 1 - inset;
                    return inside ? source.At(x, y) : inset ? 0 : WhiteOf(kind);
                });

            // This lookup uses the opposite sign, and so do the s terms below, so both members
            // turn the same way.
            SinCosLookup(&s, &c, angle);
            ExpectPixels(
                kind, [&](RasterImage* image) { return RasterImage_RotateHundredthsCentred(image, angle); },
                [&](const Picture& source, const RasterImage& result, int i, int j) {
                    // At the middle of the result the terms with c and s cancel and leave 500 *
                    // kWidth, the middle of the source.
                    const int x0 = ((1000 - c) * result.width + result.height * s) / 2 - (result.width - kWidth) * 500;
                    const int y0 =
                        ((1000 - c) * result.height - result.width * s) / 2 - (result.height - kHeight) * 500;
                    const int x = (x0 + i * c - j * s) / 1000;
                    const int y = (y0 + i * s + j * c) / 1000;
                    // Here the whole source is sampled, and uncovered pixels are 0 for each kind.
                    return x >= 0 && y >= 0 && x < kWidth && y < kHeight ? source.At(x, y) : 0;
                });
        }
    }
}

TEST(AngleRotation, GivesTheSizeAndKindOfTheTurnedImage)
{
    // Starting from Binary8, the result is Gray8 or Bits1 depending on the member. The last three
    // rows keep size and kind, for an angle of 0.005, infinity and NaN.
    const struct {
        RasterImage* (*rotate)(RasterImage*);
        int width;
        int height;
        RasterKind kind;
    } cases[] = {
        {[](RasterImage* image) { return RasterImage_Rotate(image, 0.1, 0); }, 104, 58, Gray8},
        {[](RasterImage* image) { return RasterImage_Rotate(image, std::numbers::pi / 2, 1); }, 50, 100, Gray8},
        {[](RasterImage* image) { return RasterImage_RotateHundredths(image, 157); }, 49, 99, Bits1},
        {[](RasterImage* image) { return RasterImage_RotateRadians(image, 0.109); }, 103, 57, Bits1},
        {[](RasterImage* image) { return RasterImage_RotateHundredthsCentred(image, 10); }, 104, 58, Gray8},
        {[](RasterImage* image) { return RasterImage_RotateRadians(image, 0.005); }, 100, 50, Binary8},
        {[](RasterImage* image) { return RasterImage_RotateRadians(image, INFINITY); }, 100, 50, Binary8},
        {[](RasterImage* image) { return RasterImage_Rotate(image, NAN, 0); }, 100, 50, Binary8},
    };
    for (const auto& c : cases) {
        const auto image = RandomImage(Binary8, 100, 50);
        c.rotate(image.get());
        // The unary plus yields plain integer values to compare. A failure prints the index of its
        // row.
        EXPECT_EQ(std::tuple(+image->width, +image->height, +image->kind), std::tuple(c.width, c.height, +c.kind))
            << &c - cases;
    }
}

} // namespace
} // namespace kit
