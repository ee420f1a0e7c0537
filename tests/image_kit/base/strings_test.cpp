#include "image_kit/base/strings.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

TEST(Strings, CopyingOntoItselfKeepsTheText)
{
    char text[] = "abcd";
    EXPECT_EQ(Str_Copy(text, text), 1);
    EXPECT_STREQ(text, "abcd");
    Str_Copy(text, text + 1);
    EXPECT_STREQ(text, "bcd");
}

TEST(Strings, ABoundedCopyIsAlwaysTerminated)
{
    char text[] = "~~~~";
    const char unterminated[] = {'a', 'b'};
    EXPECT_EQ(Str_CopyN(text, unterminated, 2), 2);
    EXPECT_STREQ(text, "ab");
    EXPECT_EQ(Str_CopyN(text, "x", 4), 1);
    EXPECT_EQ(Str_CopyN(text, nullptr, 4), 0);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(Str_CopyN(nullptr, "x", 4), 0);
}

} // namespace
} // namespace kit
