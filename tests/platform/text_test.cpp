/*
 * Checks the conversions between UTF-8 and wide strings, with well-formed and malformed input, and
 * that a Bstr keeps its length.
 */
#include "platform/bstr.h"
#include "platform/utf8.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Utf8, ConvertsEveryLengthBothWays)
{
    // These stand at the edges of the encoded lengths: U+007F is the last of one byte, U+07FF of
    // two, and U+10000 the first of four.
    const std::wstring wide = L"a\u007f\u00e9\u07ff\u0800\u4e2d\U00010000\U0010FFFF";
    const std::string bytes = "a\x7F\xC3\xA9\xDF\xBF\xE0\xA0\x80\xE4\xB8\xAD\xF0\x90\x80\x80\xF4\x8F\xBF\xBF";
    EXPECT_EQ(ToUtf8(wide), bytes);
    EXPECT_EQ(FromUtf8(bytes), wide);
    EXPECT_EQ(ToUtf8(std::wstring(1, 0xD800)), "\xEF\xBF\xBD");
}

TEST(Utf8, ReplacesOrKeepsMalformedBytes)
{
    // Stray, cut short, overlong, a surrogate, and beyond Unicode.
    for (const std::string bytes : {"\x80", "\xE4\xB8", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        // Each bad byte gives one U+FFFD, so "\xE4\xB8" gives two, and the "!" must survive behind
        // them.
        EXPECT_EQ(FromUtf8(bytes + "!"), std::wstring(bytes.size(), 0xFFFD) + L"!");
        EXPECT_EQ(ToUtf8(FromUtf8(bytes, StrayBytes::Keep), StrayBytes::Keep), bytes);
    }
}

TEST(Bstr, CarriesItsLengthPastANull)
{
    // Without the explicit 3 the text would end at its null.
    const std::wstring text(L"a\0b", 3);
    EXPECT_EQ(Bstr(text).View(), text);
    EXPECT_EQ(Bstr().View(), L"");
}

} // namespace
} // namespace platform
