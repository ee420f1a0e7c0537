/*
 * Checks the sign and exact size of comparison results, then the position a search returns. Both
 * searches go through the same edge cases, where a null pattern finds nothing.
 */
#include "image_kit/base/string_search.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

TEST(StringSearch, ComparisonsAnswerTheDifferenceOfUnsignedBytes)
{
    EXPECT_EQ(Str_Compare("ab\xF0", "aba"), 0xF0 - 'a');
    EXPECT_EQ(Str_Compare("ab", "abc"), -'c');
    EXPECT_EQ(Str_CompareN("abx", "aby", 2), 0);
    EXPECT_EQ(Str_CompareN("x", "y", 0), 0);
    EXPECT_EQ(Str_CompareNoCase("aB", "Ab"), 0);
    // Case is folded upwards: 'A' - '_' is -30, whereas folding downwards would give 2.
    EXPECT_EQ(Str_CompareNoCase("a", "_"), 'A' - '_');
    EXPECT_EQ(Str_CompareNoCaseN("aBx", "Aby", 2), 0);
    EXPECT_EQ(Str_Compare("a", nullptr), -1);
}

TEST(StringSearch, FindsTheFirstOccurrence)
{
    const char* text = "aAab ab";
    EXPECT_EQ(Str_Find(text, "ab"), text + 2);
    EXPECT_EQ(Str_FindNoCase(text, "AAB"), text + 1);
    for (const auto find : {Str_Find, Str_FindNoCase}) {
        EXPECT_EQ(find(text, ""), text);
        EXPECT_EQ(find(text, "abc"), nullptr);
        EXPECT_EQ(find(text, nullptr), nullptr);
        // An empty pattern matches at the start of a text, but not in an empty one.
        EXPECT_EQ(find("", ""), nullptr);
    }
}

} // namespace
} // namespace kit
