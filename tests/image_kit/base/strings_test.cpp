/*
 * Checks copying, appending and ASCII helpers by their return values and the text they leave.
 * Within a test the calls build on each other through one buffer, so their order matters.
 */
#include "image_kit/base/strings.h"

#include "image_kit/base/memory.h"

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
    // The source has no terminator, so reading must stop at the limit of 2.
    EXPECT_EQ(Str_CopyN(text, unterminated, 2), 2);
    EXPECT_STREQ(text, "ab");
    EXPECT_EQ(Str_CopyN(text, "x", 4), 1);
    EXPECT_EQ(Str_CopyN(text, nullptr, 4), 0);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(Str_CopyN(nullptr, "x", 4), 0);
}

TEST(Strings, CopiesAndAppendsAnswerWhatTheyAdded)
{
    char text[8];
    // The count goes in as a limit and comes out as the number copied.
    uint32_t count = 2;
    EXPECT_EQ(Str_CopyCounted(text, &count, "abc"), 2);
    EXPECT_EQ(Str_Append(text, text), 2);
    // The text is "abab" here, and "ba" from its own second character makes "ababba".
    EXPECT_EQ(Str_AppendN(text, text + 1, 2), 2);
    EXPECT_EQ(Str_Append(text, nullptr), 0);
    EXPECT_STREQ(Block<char>(Str_Duplicate(text)).get(), "ababba");
    EXPECT_EQ(Str_CopyCounted(text, &(count = UINT32_MAX), "xyz"), 3);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(Str_Duplicate(""), nullptr);
}

TEST(Strings, CharacterClassesAreThoseOfAscii)
{
    // Holds the neighbours of each range, such as @ and [ around A to Z.
    char text[] = "@AZ[`az{\xC4/09:";
    EXPECT_STREQ(Str_ToLowerAscii(text), "@az[`az{\xC4/09:");
    EXPECT_STREQ(Str_ToUpperAscii(text), "@AZ[`AZ{\xC4/09:");
    EXPECT_EQ(Str_CountDigits(text), 2);
    EXPECT_EQ(Str_IsBlank(" \t\r\n"), 1);
    EXPECT_EQ(Str_IsBlank(" ,"), 0);
}

} // namespace
} // namespace kit
