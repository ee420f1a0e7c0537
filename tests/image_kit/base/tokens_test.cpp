/*
 * Checks the readers by the rest of the text they return and the value or buffer they fill.
 */
#include "image_kit/base/tokens.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

TEST(Tokens, NumbersAreFoundBehindSeparatorsAndComments)
{
    int32_t value = 1;
    EXPECT_STREQ(Str_ReadInt("  # 1\r\n// 2\n ,42, 7", &value), ", 7");
    EXPECT_EQ(value, 42);
    EXPECT_STREQ(Str_ReadIntOpt("0000000000000000007 x", &value), " x");
    EXPECT_EQ(Str_ReadIntOpt(nullptr, &value), nullptr);
    EXPECT_EQ(value, 7);
    // One zero longer than the number above: the final 7 is still consumed but no longer counts.
    EXPECT_STREQ(Str_ReadInt("00000000000000000007 x", &value), " x");
    EXPECT_EQ(value, 0);
    EXPECT_STREQ(Str_SkipSpaceAndComments("# no line end"), "");
}

TEST(Tokens, ATokenIsCutToItsBuffer)
{
    char buffer[4];
    EXPECT_STREQ(Str_ReadToken(" /a#bc d", buffer, 4), "bc d");
    // With size 0 the space is skipped, but the buffer keeps its earlier token.
    EXPECT_STREQ(Str_ReadToken(" x", buffer, 0), "x");
    EXPECT_STREQ(buffer, "/a#");
    EXPECT_EQ(Str_ReadToken(nullptr, buffer, 4), nullptr);
    EXPECT_STREQ(buffer, "");
}

} // namespace
} // namespace kit
