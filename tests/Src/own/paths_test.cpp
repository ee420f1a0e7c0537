/*
 * Tests the rules for names and paths in the library: which files count as dumps, which page a
 * name stands for, and what a path leads to.
 */
#include "Src/own/paths.h"

#include "platform/paths.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <regex>

namespace own {
namespace {

TEST(Paths, ADumpsExtensionIsAnyPieceOfTxt)
{
    // The text after the last dot, or the whole name without one, must be a non-empty,
    // case-sensitive piece of "txt".
    for (const wchar_t* name : {L"3.tif.txt", L"3.tx", L"3.x", L"txt"})
        EXPECT_TRUE(IsTxtFileName(name)) << name;
    for (const wchar_t* name : {L"3.TXT", L"3.text", L"3.", L"..", L"3.txt.bak"})
        EXPECT_FALSE(IsTxtFileName(name)) << name;
}

TEST(Paths, APageNumberIsTheNumberThatANameBeginsWith)
{
    EXPECT_EQ(PageNumberFromFileName(L"12abc.txt"), 12);
    EXPECT_EQ(PageNumberFromFileName(L" -3.7.txt"), -3);
    EXPECT_EQ(PageNumberFromFileName(L"999999999.txt"), 999999999);
    // A name needs a dot and a leading number. Ten digits are refused even when the value is 1,
    // while nine are accepted.
    for (const wchar_t* name : {L"txt", L"12", L".5.txt", L"abc.txt", L"-.txt", L"0000000001.txt"})
        EXPECT_THROW(PageNumberFromFileName(name), std::invalid_argument) << name;
}

TEST(Paths, TellsFilesFoldersAndNothingApart)
{
    const test::TempFolder temp;
    const std::wstring folder = platform::WidePath(temp.Path());
    const std::wstring file = MakeUniqueTempPath(L".png", folder);
    EXPECT_TRUE(std::regex_match(platform::NativePath(file).lexically_relative(temp.Path()).string(),
                                 std::regex(R"(ocrClipImg\{[0-9A-F]{12}[0-9a-f]{4}[0-9A-F]{16}\}\.png)")));
    // Making the path only chooses a name; the file does not exist until it is written below.
    EXPECT_FALSE(PathExists(file) || IsDirectoryPath(file));
    test::WriteFile(platform::NativePath(file), "");
    EXPECT_TRUE(PathExists(file) && !IsDirectoryPath(file));
    EXPECT_TRUE(PathExists(folder) && IsDirectoryPath(folder));
}

} // namespace
} // namespace own
