/*
 * Pins down quarter turns by small literal pictures, then checks over many kinds and sizes that
 * single turns add up to larger ones. The last argument of the turning functions chooses between a
 * new image (0) and a change in place (1), and both ways are compared. Angles and kinds that are
 * refused must leave the source as it was.
 */
#include "image_kit/geometry/quarter_turns.h"

#include "tests/support/pictures.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

using namespace test;

// The result is owned and released here, so it must be a separate image even for an angle of 0.
Picture TurnedCopy(const ImagePtr& image, int angle)
{
    return Picture(ImagePtr(RasterImage_RotateQuarter(image.get(), angle, 0)));
}

TEST(QuarterTurns, GoClockwise)
{
    const auto image = Gray({{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(TurnedCopy(image, 0), Picture(image));
    EXPECT_EQ(TurnedCopy(image, 90), Picture(Gray({{4, 1}, {5, 2}, {6, 3}})));
    EXPECT_EQ(TurnedCopy(image, 180), Picture(Gray({{6, 5, 4}, {3, 2, 1}})));
    EXPECT_EQ(TurnedCopy(image, 270), Picture(Gray({{3, 6}, {2, 5}, {1, 4}})));
    // 450 is 360 + 90, so whole turns drop out.
    EXPECT_EQ(TurnedCopy(image, 450), TurnedCopy(image, 90));
    EXPECT_EQ(TurnedCopy(Bits({"##.", "..."}), 90), Picture(Bits({".#", ".#", ".."})));
}

TEST(QuarterTurns, AddUpInEveryKindAndAtAwkwardSizes)
{
    for (const RasterKind kind : kAllKinds) {
        for (const int width : kAwkwardWidths) {
            for (const int height : {1, 8, 13, 70}) {
                const auto image = RandomImage(kind, width, height);
                const auto stepwise = WithSeparateRows(*image);
                // The angles must rise in steps of 90, because stepwise gains one more quarter
                // turn per round and has to stand at the same angle as the turns made at once.
                for (const int angle : {90, 180, 270, 360}) {
                    ASSERT_EQ(RasterImage_RotateQuarter(stepwise.get(), 90, 1), stepwise.get());
                    ASSERT_EQ(TurnedCopy(image, angle), Picture(stepwise)) << angle;
                    const auto atOnce = WithSeparateRows(*image);
                    ASSERT_EQ(Picture(RasterImage_RotateQuarter(atOnce.get(), angle, 1)), Picture(stepwise)) << angle;
                }
                ASSERT_EQ(Picture(stepwise), Picture(image));
            }
        }
    }
}

TEST(QuarterTurns, ACopyLeavesABinarySourceUntouched)
{
    const auto image = Binary({"#."});
    uint8_t* row = image->rows[0];
    // Any byte but 0 counts as ink here, and the copy must neither normalise the 200 in the source
    // nor replace its row.
    row[0] = 200;
    EXPECT_EQ(TurnedCopy(image, 180), Picture(Binary({".#"})));
    ASSERT_EQ(image->rows[0], row);
    EXPECT_EQ(row[0], 200);
}

TEST(QuarterTurns, OtherAnglesAndKindsChangeNothing)
{
    const auto image = Gray({{1, 2}});
    // Negative multiples of 90 are refused just like 45. In place, the answer is the image itself,
    // so it does not tell a refusal from a turn.
    for (const int angle : {-90, -360, 45}) {
        EXPECT_EQ(RasterImage_RotateQuarter(image.get(), angle, 0), nullptr);
        EXPECT_EQ(RasterImage_RotateQuarter(image.get(), angle, 1), image.get());
    }
    EXPECT_EQ(RasterImage_RotateQuarterBits1(image.get(), 90, 1), nullptr);
    EXPECT_EQ(RasterImage_RotateQuarterRgb24(image.get(), 90, 1), nullptr);
    EXPECT_EQ(RasterImage_RotateQuarterGray8(Bits({"#."}).get(), 90, 1), nullptr);
    EXPECT_EQ(Picture(image), Picture(Gray({{1, 2}})));
}

} // namespace
} // namespace kit
