/*
 * Converts between packed, byte, gray and colour images, both in place and into a new image. The
 * in-place calls return the image they were given, while the copying calls return a new one that
 * the test must own. Pictures taken from the results are compared with ones built directly in the
 * target kind.
 */
#include "image_kit/raster/conversions.h"

#include "image_kit/base/context.h"
#include "tests/support/pictures.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

using namespace test;

TEST(Conversions, PackingAndUnpackingKeepThePictureAtEveryWidth)
{
    for (const int width : kAwkwardWidths) {
        // Both random images must show the same ink for one size, as each serves as the expected
        // result for the other.
        const auto bits = RandomImage(Bits1, width, 9);
        const auto bytes = RandomImage(Binary8, width, 9);
        // The result belongs to the temporary image, so wrapping it in an ImagePtr would free it
        // twice.
        EXPECT_EQ(Picture(RasterImage_Bits1ToBinaryInPlace(WithSeparateRows(*bits).get())), Picture(bytes));
        EXPECT_EQ(Picture(RasterImage_BinaryToBits1InPlace(WithSeparateRows(*bytes).get())), Picture(bits));
        EXPECT_EQ(Picture(ImagePtr(RasterImage_Bits1ToBinary(bits.get()))), Picture(bytes));
    }
}

TEST(Conversions, AnyNonZeroByteIsInkAndSpareBitsAreClear)
{
    const auto image = Gray({{0x80, 0x7F, 0, 0xFF, 0, 2, 0, 0, 0x10, 1}});
    RasterImage_SetKindBinary8(image.get());
    ASSERT_TRUE(RasterImage_BinaryToBits1InPlace(image.get()));
    // The first column is the highest bit, and 0x80, 0x7F, 0xFF and 2 each become a set bit.
    EXPECT_EQ(image->rows[0][0], 0b1101'0100);
    EXPECT_EQ(image->rows[0][1], 0b1100'0000);
}

TEST(Conversions, GrayFillsAllThreeChannelsAndOnlyACopyLosesTheContext)
{
    KitContext context{};
    const auto image = Gray({{0, 7}, {200, 255}});
    image->context = &context;
    const Picture expected(Colour({{{0, 0, 0}, {7, 7, 7}}, {{200, 200, 200}, {255, 255, 255}}}));

    // The copy comes first because the in-place call below turns the gray source into colour.
    const ImagePtr copy(RasterImage_GrayToRgb(image.get()));
    EXPECT_EQ(Picture(copy), expected);
    EXPECT_EQ(copy->context, nullptr);
    EXPECT_EQ(Picture(RasterImage_GrayToRgbInPlace(image.get())), expected);
    EXPECT_EQ(image->context, &context);
}

TEST(Conversions, OtherKindsAreRefused)
{
    for (const RasterKind kind : kAllKinds) {
        EXPECT_EQ(RasterImage_Bits1ToBinaryInPlace(RandomImage(kind, 9, 2).get()) != nullptr, kind == Bits1);
        EXPECT_EQ(RasterImage_BinaryToBits1InPlace(RandomImage(kind, 9, 2).get()) != nullptr, kind == Binary8);
        EXPECT_EQ(RasterImage_GrayToRgbInPlace(RandomImage(kind, 9, 2).get()) != nullptr, kind == Gray8);
    }
}

TEST(Conversions, AnEmptyImageChangesItsKind)
{
    EXPECT_EQ(Picture(RasterImage_Bits1ToBinaryInPlace(RandomImage(Bits1, 9, 0).get())),
              Picture(RandomImage(Binary8, 9, 0)));
    // Two rows of no columns are empty as well, like nine columns of no rows.
    EXPECT_EQ(Picture(RasterImage_BinaryToBits1InPlace(Binary({"", ""}).get())), Picture(Bits({"", ""})));
}

} // namespace
} // namespace kit
