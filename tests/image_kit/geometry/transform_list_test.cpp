/*
 * Checks that a transform list has the same effect as calling the rotation and scaling functions
 * one by one. The expected image is built with direct calls in the order of the codes, and the
 * list is applied to a second, equal random image. Further cases cover the unit of the angle value
 * and last indices out of range.
 */
#include "image_kit/geometry/transform_list.h"

#include "image_kit/geometry/angle_rotation.h"
#include "image_kit/geometry/fixed_rotation.h"
#include "image_kit/geometry/quarter_turns.h"
#include "image_kit/geometry/scaling.h"
#include "tests/support/pictures.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

using namespace test;

TEST(TransformList, AppliesItsCodesInOrderUpToTheLastIndex)
{
    // The last index is inclusive, so the eighth code, 90, is not applied. The codes -5 and 45
    // match no operation and are passed over.
    const TransformList list = {.lastIndex = 6,
                                .codes = {90, kScaleByPercent, -5, kRotateByHundredths, 45, kRotateByRadians, 270, 90},
                                .angleValue = 0,
                                .angleHundredths = 20,
                                .angleRadians = -0.5,
                                .percent = 50};
    const auto expected = RandomImage(Gray8, 40, 30);
    RasterImage_Scale(RasterImage_RotateQuarter(expected.get(), 90, 1), 50);
    // The -0.5 in angleRadians acts as -50 hundredths, that is, the value times 100.
    RasterImage_RotateHundredths(RasterImage_RotateHundredths(expected.get(), 20), -50);
    RasterImage_RotateQuarter(expected.get(), 270, 1);

    const auto image = RandomImage(Gray8, 40, 30);
    EXPECT_EQ(RasterImage_ApplyTransforms(image.get(), &list), 1);
    EXPECT_EQ(Picture(image), Picture(expected));
}

TEST(TransformList, TheUnitOfTheAngleValueDependsOnTheKind)
{
    const auto transformed = [](RasterKind kind, double value) {
        const TransformList list = {0, {kRotateByValue}, value, 0, 0, 0};
        const auto image = RandomImage(kind, 40, 30);
        RasterImage_ApplyTransforms(image.get(), &list);
        return Picture(image);
    };
    // For these kinds the value counts in hundredths and loses its fraction: 30.9 turns like 30.
    for (const RasterKind kind : {Bits1, Rgb24})
        EXPECT_EQ(transformed(kind, 30.9), Picture(RasterImage_RotateHundredths(RandomImage(kind, 40, 30).get(), 30)));

    const auto gray = RandomImage(Gray8, 40, 30);
    // 2955 and 9553 are the sine and cosine of 0.3 in ten-thousandths, so for Gray8 a value of
    // 30000 means 0.3 radians.
    RasterImage_RotateFixed(gray.get(), 2955, 9553);
    EXPECT_EQ(transformed(Gray8, 30'000), Picture(gray));
}

TEST(TransformList, AppliesNothingWhenTheLastIndexIsOutOfRange)
{
    const auto image = Gray({{1, 2}});
    // -1 is an empty list and a success, while 13 is refused before even the valid first code is
    // applied.
    for (const auto& [lastIndex, answer] : {std::pair(-1, 1), std::pair(13, 0)}) {
        const TransformList list = {lastIndex, {90}, 0, 0, 0, 0};
        EXPECT_EQ(RasterImage_ApplyTransforms(image.get(), &list), answer);
        EXPECT_EQ(Picture(image), Picture(Gray({{1, 2}})));
    }
}

} // namespace
} // namespace kit
