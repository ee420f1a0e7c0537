/*
 * Checks the Win32-named calls on a POSIX system: folder searches, known folders, error
 * information and the character sets of locales. The expectations cover the error codes left
 * behind as well as the results.
 */
#include "platform/error_description.h"
#include "platform/paths.h"
#include "platform/win32.h"
#include "tests/support/files.h"

#include <gmock/gmock.h>

#include <thread>

namespace platform {
namespace {

// Searches for `beginning` with "*.*" added, so a folder's path lists all of it and "folder/a["
// only what starts with "a[". FindClose comes before the caller's look at GetLastError, so it must
// leave the code of the last failed call in place.
std::vector<std::wstring> Find(const std::wstring& beginning)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW entry{};
    HANDLE search = FindFirstFileW((beginning + L"*.*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        names.emplace_back(entry.cFileName);
    while (FindNextFileW(search, &entry));
    FindClose(search);
    return names;
}

TEST(Posix, ListsAFolderInNameOrderUnderNamesThatOpen)
{
    const test::TempFolder folder;
    // The third name is UTF-8 for U+00E9. The fourth ends in a lone 0xE9, which is malformed
    // UTF-8, so the list below fixes its place but not its spelling.
    for (const char* name : {"b", "a[1].txt", "\xC3\xA9", "latin\xE9"})
        test::WriteFile(folder / name, "");
    const std::wstring path = WidePath(folder / "");

    const auto names = Find(path);
    EXPECT_THAT(names, testing::ElementsAre(L".", L"..", L"a[1].txt", L"b", testing::_, L"\u00e9"));
    EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
    // Even the malformed name must lead back to its file once it has been made wide.
    for (const std::wstring& name : names)
        EXPECT_TRUE(PathFileExistsW((path + name).c_str()));

    // A bracket stands for itself here; read as a shell pattern, it would open a set of
    // characters.
    EXPECT_THAT(Find(path + L"a["), testing::ElementsAre(L"a[1].txt"));
    EXPECT_THAT(Find(path + L"missing/"), testing::IsEmpty());
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST(PosixDeathTest, KnownFoldersFollowTheEnvironmentOrItsDefaults)
{
    const auto printFolders = [] {
        wchar_t data[MAX_PATH] = {};
        wchar_t temp[MAX_PATH] = {};
        SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, 0, data);
        GetTempPathW(MAX_PATH, temp);
        std::fprintf(stderr, "%ls %ls;", data, temp);
    };
    // EXPECT_EXIT runs this in a child process, so the changed variables never reach the other
    // tests.
    const auto changeEnvironment = [&] {
        setenv("HOME", "/home/ann", 1);
        setenv("XDG_DATA_HOME", "/data", 1);
        setenv("TMPDIR", "/scratch", 1);
        printFolders();
        // A relative XDG_DATA_HOME counts as unset, which leaves the default below HOME.
        setenv("XDG_DATA_HOME", "relative", 1);
        unsetenv("TMPDIR");
        printFolders();
        std::_Exit(0);
    };
    EXPECT_EXIT(changeEnvironment(), testing::ExitedWithCode(0), "/data /scratch/;/home/ann/.local/share /tmp/;");
}

TEST(Posix, ErrorInformationBelongsToItsThreadAndIsTakenOnce)
{
    // Release answers 0 only if the caller was given the last reference.
    const auto take = [] {
        IErrorInfo* info = nullptr;
        return GetErrorInfo(0, &info) == S_OK && info->Release() == 0;
    };
    SetErrorDescription(L"failed");
    // The other thread looks first and is joined, so its failure cannot come from the description
    // having been taken already.
    std::thread([&] { EXPECT_FALSE(take()); }).join();
    EXPECT_TRUE(take());
    EXPECT_FALSE(take());
}

TEST(Posix, KnowsTheCharacterSetsOfLocales)
{
    // The low ten bits of a locale are its primary language. 1050 and 3098 share 26 there and
    // still differ in character set, so the whole number has to count.
    const std::pair<uintptr_t, UINT> cases[] = {{1033, 0},   {1037, 177}, {1025, 178}, {1049, 204}, {2052, 134},
                                                {1028, 136}, {1041, 128}, {1042, 129}, {1050, 238}, {3098, 204}};
    CHARSETINFO info{};
    for (const auto& [locale, charset] : cases) {
        // With TCI_SRCLOCALE the pointer argument carries the locale's number, not an address.
        EXPECT_TRUE(TranslateCharsetInfo(reinterpret_cast<DWORD*>(locale), &info, TCI_SRCLOCALE));
        EXPECT_EQ(info.ciCharset, charset) << locale;
    }
    EXPECT_FALSE(TranslateCharsetInfo(nullptr, &info, TCI_SRCLOCALE));
}

} // namespace
} // namespace platform
