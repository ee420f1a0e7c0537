/*
 * Runs tables of format, value and expected text through Str_FormatInt and Str_FormatString,
 * checking the returned length and the text left in a local buffer. In both tables the first
 * conversion alone takes the value, and whatever follows it is copied as it stands, so a second %d
 * or a later %% comes out unchanged.
 */
#include "image_kit/base/string_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>

namespace kit {
namespace {

TEST(StringFormat, PlacesAnIntegerInItsField)
{
    // The sign stands outside the width: -5 in %3d gives the digit padded to three places with the
    // minus in front, four characters in all. A minus flag overrides the zero flag, and a letter
    // other than d stays in the text behind the number.
    const std::tuple<const char*, int, std::string> cases[] = {{"%3d, ", 22, " 22, "},
                                                               {"%-4d|", 7, "7   |"},
                                                               {"%-04d|", 7, "7   |"},
                                                               {"%03d", 5, "005"},
                                                               {"%3d", -5, "-  5"},
                                                               {"%2d", 12345, "12345"},
                                                               {"%d", INT_MIN, "-2147483648"},
                                                               {"a%%b", 1, "a%b"},
                                                               {"%%%d %d%%", 0, "%0 %d%%"},
                                                               {"%2x", 1, " 1x"},
                                                               {"end%", 4, "end4"},
                                                               {nullptr, 1, ""}};
    for (const auto& [format, value, expected] : cases) {
        // An expected text may have at most 31 characters, as the terminator needs the last byte.
        char text[32];
        EXPECT_EQ(Str_FormatInt(text, format, value), std::ssize(expected));
        EXPECT_EQ(text, expected);
    }
}

TEST(StringFormat, PlacesATextInItsField)
{
    // A width never cuts a longer text, zeros never pad one, and null counts as empty text.
    const std::tuple<const char*, const char*, std::string> cases[] = {{"[%4s]", "ab", "[  ab]"},
                                                                       {"[%-4s]", "ab", "[ab  ]"},
                                                                       {"%04s", "ab", "  ab"},
                                                                       {"%1s%s", "abc", "abc%s"},
                                                                       {"[%2s]", nullptr, "[  ]"}};
    for (const auto& [format, value, expected] : cases) {
        char text[32];
        EXPECT_EQ(Str_FormatString(text, format, value), std::ssize(expected));
        EXPECT_EQ(text, expected);
    }
}

} // namespace
} // namespace kit
