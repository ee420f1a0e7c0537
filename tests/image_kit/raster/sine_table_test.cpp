/*
 * Checks the integer sine and cosine against the C++ library: angles are in hundredths of a
 * radian, results in thousandths.
 */
#include "image_kit/raster/sine_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <utility>

namespace kit {
namespace {

std::pair<int32_t, int32_t> SinCos(int angle)
{
    std::pair<int32_t, int32_t> result;
    SinCosLookup(&result.first, &result.second, angle);
    return result;
}

TEST(SineTable, FollowsTheCircle)
{
    for (int angle = 0; angle < 157; ++angle)
        EXPECT_EQ(SinCos(angle).first, std::floor(1000 * std::sin(angle / 100.0)));
    // The table treats 157 as an exact quarter turn, hence the tolerance: 628 gives sine 0, while
    // 1000 * sin(6.28) is about -3.2.
    for (int angle = -628; angle <= 628; ++angle) {
        EXPECT_NEAR(SinCos(angle).first, 1000 * std::sin(angle / 100.0), 4.5) << angle;
        EXPECT_NEAR(SinCos(angle).second, 1000 * std::cos(angle / 100.0), 4.5) << angle;
    }
}

TEST(SineTable, QuarterTurnsAreExactAndLargerAnglesCountAsZero)
{
    EXPECT_EQ(SinCos(157), std::pair(1000, 0));
    EXPECT_EQ(SinCos(-157), std::pair(-1000, 0));
    EXPECT_EQ(SinCos(314), std::pair(0, -1000));
    EXPECT_EQ(SinCos(471), std::pair(-1000, 0));
    // INT_MIN has no positive counterpart in an int, so simply negating the angle would overflow.
    for (const int angle : {0, 628, 629, -700, INT_MIN})
        EXPECT_EQ(SinCos(angle), std::pair(0, 1000));
}

} // namespace
} // namespace kit
