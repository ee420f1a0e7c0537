/*
 * Renders a page of prose at a known angle and checks that two separate methods recover it, one by
 * tiles and one by text lines. Both work on the same one-bit page, and the test is repeated for
 * small and large turns in both directions.
 */
#include "image_kit/analysis/line_deskew.h"
#include "image_kit/analysis/skew_detection.h"
#include "image_kit/geometry/angle_tables.h"
#include "image_kit/raster/raster_image.h"
#include "tests/support/rendered_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kit {
namespace {

using RenderedPage = testing::TestWithParam<int>;

constexpr double kDegree = std::numbers::pi / 180;

double DegreesOf(const AngleTable& table, int index)
{
    // The common scale of sine and cosine cancels out in the arctangent. Index 0 stands for no
    // turn and is answered without reading the table.
    return index == 0 ? 0.0 : std::atan2(table[index].sine, table[index].cosine) / kDegree;
}

TEST_P(RenderedPage, GivesItsSkewToBothMethods)
{
    const double degrees = GetParam();
    const test::GrayBitmap gray = test::RenderPage(test::SampleProse(800), {.turnDegrees = degrees}).image;
    const ImagePtr page = CreateImage(gray.width, gray.height, Bits1, 0, nullptr);
    // The glyph rows are packed with the row size of the page, so a single copy from the first row
    // fills the whole image.
    std::ranges::copy(PackBits(gray, RasterImage_RowBytes(page.get()), test::InkBit::Set), page->rows[0]);

    const int hundredths = RasterImage_DetectSkew(page.get());
    // The result is in hundredths of a radian: 8 degrees should give about 14.
    EXPECT_NEAR(hundredths, 100 * degrees * kDegree, 2.0);

    int coarse = 0;
    int fine = 0;
    const int sines = RasterImage_DeskewLines(page.get(), &coarse, &fine);
    // The line method turns in two steps, so its angle is the sum of a coarse and a fine one.
    const double stepped = DegreesOf(CoarseAngleTable, coarse) + DegreesOf(FineAngleTable, fine);
    EXPECT_NEAR(stepped, degrees, 0.35);
    EXPECT_EQ(sines, CoarseAngleTable[coarse].sine + FineAngleTable[fine].sine);
    std::printf("%+.0f degrees: %+d hundredths of a radian by tiles, %+.2f degrees by lines\n", degrees, hundredths,
                stepped);
}

INSTANTIATE_TEST_SUITE_P(TurnedBy, RenderedPage, testing::Values(1, -1, 3, -3, 8, -8, 14, -14));

} // namespace
} // namespace kit
