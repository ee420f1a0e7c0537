/*
 * Checks how file names are split from paths and how separators and line ends are cleaned up, with
 * both sorts of slash mixed.
 */
#include "image_kit/base/paths.h"

#include <gtest/gtest.h>

#include <string>

namespace kit {
namespace {

TEST(Paths, TheFileNameFollowsTheLastSeparatorOfEitherSort)
{
    EXPECT_STREQ(Path_FileName("a\\b/c.d"), "c.d");
    EXPECT_STREQ(Path_FileName("a/b\\"), "");
    EXPECT_STREQ(Path_FileName("a"), "a");
    EXPECT_EQ(Path_FileName(nullptr), nullptr);

    char name[64];
    EXPECT_EQ(Path_FileNameCopy(("a/" + std::string(50, 'x')).c_str(), name, sizeof name), 1);
    // A copied name is limited to 39 characters even if the buffer has room for more.
    EXPECT_EQ(name, std::string(39, 'x'));
    EXPECT_EQ(Path_FileNameCopy("a/bcd", name, 3), 1);
    EXPECT_EQ(Path_FileNameCopy("a/x", name, 0), 0);
    EXPECT_STREQ(name, "bc");
}

TEST(Paths, CleaningDropsLineEndsButKeepsALoneReturn)
{
    char text[] = "a/b\r\n\\c\r\r\nd\n";
    Path_ToBackslashes(text);
    EXPECT_STREQ(text, "a\\b\r\n\\c\r\r\nd\n");
    // Works on the text left by the call before. Of "\r\r\n" the last two go as a line end, and
    // the first return stays.
    Path_ToSlashesClean(text);
    EXPECT_STREQ(text, "a/b/c\rd");
    Path_ToBackslashesClean(text);
    EXPECT_STREQ(text, "a\\b\\c\rd");
}

} // namespace
} // namespace kit
