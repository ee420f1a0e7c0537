/*
 * Checks case mapping and character counting for several code pages, both byte by byte and on
 * whole strings. The two helpers take their text by value because the string functions rewrite it
 * in place, so each call works on its own copy.
 */
#include "image_kit/base/code_pages.h"

#include <gtest/gtest.h>

#include <string>

namespace kit {
namespace {

std::string Lowered(std::string text, CodePageId id)
{
    return Str_ToLowerCP(text.data(), id);
}

std::string Raised(std::string text, CodePageId id)
{
    return Str_ToUpperCP(text.data(), id);
}

TEST(CodePages, EachPageHasItsPairsAndLeavesOtherBytesAlone)
{
    const struct {
        CodePageId id;
        std::string upper, lower;
        // The letters A to Z, then the run that starts at 0xC0, then single pairs. 0xC0 to 0xDE
        // makes 31 codes and 0xC0 to 0xDF makes 32.
        int pairs;
    } pages[] = {
        {3, "AZ\xC0\xDE\x8A\x8C\x8E\x9F", "az\xE0\xFE\x9A\x9C\x9E\xFF", 26 + 31 + 4},
        {4, "AZ\xC0\xDF\xA8", "az\xE0\xFF\xB8", 26 + 32 + 1},
        {7, "AZ\xC0\xDE\x8A\x8C\x8D\x8E\x8F\xA3\xAA\xAF\xA5\xBC", "az\xE0\xFE\x9A\x9C\x9D\x9E\x9F\xB3\xBA\xBF\xB9\xBE",
         26 + 31 + 10},
        {0, "AZ", "az", 26},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.id);
        EXPECT_EQ(Lowered(page.upper, page.id), page.lower);
        EXPECT_EQ(Raised(page.lower, page.id), page.upper);
        int changed = 0;
        for (int c = 1; c < 256; ++c)
            changed += (Char_ToLowerCP(c, page.id) != c) + (Char_ToUpperCP(c, page.id) != c);
        EXPECT_EQ(changed, 2 * page.pairs);
    }
    // Negative values from a signed char keep their sign: -3 is 0xFD and -35 is 0xDD.
    EXPECT_EQ(Char_ToUpperCP(-3, 3), -35);
}

TEST(CodePages, TurkishRulesApplyOnlyToRaisingAString)
{
    // The string function swaps in the dotted and dotless forms, i to 0xDD and 0xFD to I, and
    // leaves 0xE0 as it is, although lowering turns 0xC0 into 0xE0.
    EXPECT_EQ(Raised("ai\xFD\xE7\xF0\xF6\xFC\xFE\xE0", 9), "A\xDDI\xC7\xD0\xD6\xDC\xDE\xE0");
    EXPECT_EQ(Char_ToUpperCP('i', 9), 'I');
    EXPECT_EQ(Lowered("I\xC0", 9), "i\xE0");
}

TEST(CodePages, ALeadByteShieldsTheNextByteButNotTheTerminator)
{
    EXPECT_EQ(Lowered("\xC8XY\xC8\xC8Z\x80Z", 1), "\xC8Xy\xC8\xC8z\x80z");
    // The lead byte is followed by the terminator. If that were skipped as a second byte, the X
    // behind it would be lowered.
    char dangling[] = "\xC8\0X";
    Str_ToLowerCP(dangling, 2);
    EXPECT_EQ(dangling[2], 'X');
    EXPECT_EQ(Str_CharCountCP(dangling, 2), 1);
    EXPECT_EQ(Str_CharCountCP("X\xC8XY", 6), 3);
    // Page 1 pairs bytes when changing case but counts them singly, unlike page 6.
    EXPECT_EQ(Str_CharCountCP("X\xC8XY", 1), 4);
}

} // namespace
} // namespace kit
