/*
 * Composes pairs of tiny images and compares the result with a picture written out by hand. The
 * first image decides both the placing and the kind of the result, and the second is converted to
 * that kind.
 */
#include "image_kit/raster/side_by_side.h"

#include "tests/support/pictures.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

using namespace test;

// ImagePtr takes over the composed image, and a refusal arrives as a null image, which compares
// equal to Picture(nullptr).
Picture Composed(const ImagePtr& image, const ImagePtr& second)
{
    return Picture(ImagePtr(RasterImage_ComposeSideBySide(image.get(), second.get())));
}

TEST(SideBySide, TheSecondImageGoesBelowAWideOneAndRightOfAnyOther)
{
    const auto gray = Gray({{1, 2}});
    EXPECT_EQ(Composed(gray, Gray({{0, 9}})), Picture(Gray({{1, 2}, {0, 9}})));
    EXPECT_EQ(Composed(gray, Binary({"#."})), Picture(Gray({{1, 2}, {0, 255}})));
    EXPECT_EQ(Composed(gray, Bits({"#."})), Picture(Gray({{1, 2}, {0, 255}})));

    const auto colour = Colour({{{1, 2, 3}}});
    EXPECT_EQ(Composed(colour, Colour({{{4, 5, 6}}})), Picture(Colour({{{1, 2, 3}, {4, 5, 6}}})));
    EXPECT_EQ(Composed(colour, Gray({{7}})), Picture(Colour({{{1, 2, 3}, {7, 7, 7}}})));
    EXPECT_EQ(Composed(colour, Binary({"."})), Picture(Colour({{{1, 2, 3}, {255, 255, 255}}})));
    EXPECT_EQ(Composed(colour, Bits({"."})), Picture(Colour({{{1, 2, 3}, {0, 0, 0}}})));
}

TEST(SideBySide, RefusesWhatDoesNotGoTogether)
{
    const Picture none(nullptr);
    EXPECT_EQ(Composed(Gray({{1}}), Gray({{1, 2}})), none);
    EXPECT_EQ(Composed(Gray({{1}}), Colour({{{1, 2, 3}}})), none);
    // The sizes match here, so it is the Binary first image that is refused.
    EXPECT_EQ(Composed(Binary({"#"}), Binary({"#"})), none);
}

} // namespace
} // namespace kit
