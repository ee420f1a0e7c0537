/*
 * Turns colour into gray by four routes and compares the exact values, then tries other kinds and
 * an image of no rows.
 */
#include "image_kit/raster/gray_conversions.h"

#include "tests/support/pictures.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

using namespace test;

// Builds a new image for each call, since some conversions change their source.
ImagePtr Sample()
{
    return Colour({{{255, 0, 0}, {0, 255, 0}}, {{255, 255, 255}, {200, 50, 120}}});
}

TEST(GrayConversions, EachHasItsOwnWeights)
{
    // The weights are near 0.299, 0.587 and 0.114 and fractions are dropped, so 149.7 gives 149.
    EXPECT_EQ(Picture(RasterImage_RgbToGray(Sample().get())), Picture(Gray({{76, 149}, {255, 102}})));
    EXPECT_EQ(Picture(RasterImage_RgbToGrayMin(Sample().get())), Picture(Gray({{0, 0}, {255, 50}})));
    // White gives 249, so these values are not a plain sum divided by three.
    EXPECT_EQ(Picture(ImagePtr(RasterImage_RgbToGrayAverage(Sample().get()))), Picture(Gray({{83, 82}, {249, 120}})));
    EXPECT_EQ(Picture(RasterImage_RgbGrayInPlace(Sample().get())),
              Picture(Colour({{{83, 83, 83}, {82, 82, 82}}, {{249, 249, 249}, {120, 120, 120}}})));
}

TEST(GrayConversions, TakeOnlyColourImagesEvenEmptyOnes)
{
    EXPECT_EQ(RasterImage_RgbToGray(Gray({{1}}).get()), nullptr);
    EXPECT_EQ(RasterImage_RgbGrayInPlace(Bits({"#"}).get()), nullptr);
    EXPECT_EQ(Picture(RasterImage_RgbToGray(RandomImage(Rgb24, 3, 0).get())), Picture(RandomImage(Gray8, 3, 0)));
}

} // namespace
} // namespace kit
