/*
 * Checks number parsing and integer math at the edges, where values wrap or arguments make little
 * sense.
 */
#include "image_kit/base/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kit {
namespace {

TEST(Numbers, TextIsReadUpToTheFirstOtherCharacterAndWraps)
{
    EXPECT_EQ(Str_ToInt(" \t-12 3"), -12);
    EXPECT_EQ(Str_ToInt("+1"), 0);
    EXPECT_EQ(Str_ToInt("-2147483648"), INT32_MIN);
    // 4294967301 is 2^32 + 5, which wraps to 5.
    EXPECT_EQ(Str_ToInt("4294967301"), 5);
    EXPECT_EQ(Str_ToIntN("1234", 2), 12);
    // The counted version doesn't stop at the colon: it follows 9 in ASCII and counts as ten, so 1
    // * 10 + 10 = 20.
    EXPECT_EQ(Str_ToIntN("1:", 9), 20);
}

TEST(Numbers, PowersAndLogarithmsEndForEveryArgument)
{
    EXPECT_EQ(Int_Power(3, 5), 243u);
    EXPECT_EQ(Int_Power(3, 0), 1u);
    // A negative exponent gives back the base.
    EXPECT_EQ(Int_Power(3, -2), 3u);
    EXPECT_EQ(Int_Power(UINT32_MAX, INT32_MAX), UINT32_MAX);
    EXPECT_EQ(Math_FloorLn(20.0), 2);
    EXPECT_EQ(Math_FloorLn(1.0), 0);
    EXPECT_EQ(Math_FloorLn(NAN), 0);
    EXPECT_EQ(Math_FloorLn(HUGE_VAL), HUGE_VAL);
}

} // namespace
} // namespace kit
