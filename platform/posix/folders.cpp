/*
 * Answers Windows-style folder searches and folder lookups from POSIX calls and environment
 * variables. FindFirstFileW reads and sorts the matching names at once into a Search, whose
 * address is the handle; FindNextFileW hands them out one by one, and FindClose frees them.
 * Entries made or removed after the first call therefore do not change a running search.
 */
#include "platform/posix/folders.h"

#include "platform/paths.h"
#include "platform/posix/errors.h"
#include "platform/posix/text_buffer.h"

#include <dirent.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

inline namespace quillorn_posix {
namespace {

namespace fs = std::filesystem;

struct Search {
    std::vector<std::wstring> names;
    size_t next = 0;
};

DWORD FolderError(int error)
{
    switch (error) {
    // A missing folder counts as a missing path; ListMatches keeps ERROR_FILE_NOT_FOUND for a
    // folder without matches.
    case ENOENT:
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
        return ERROR_ACCESS_DENIED;
    case ENOMEM:
        return ERROR_OUTOFMEMORY;
    default:
        return ERROR_GEN_FAILURE;
    }
}

DWORD ListMatches(std::wstring_view pattern, std::vector<std::wstring>& names)
{
    constexpr std::wstring_view kAnyName = L"*.*";
    if (!pattern.ends_with(kAnyName))
        return ERROR_INVALID_PARAMETER;
    pattern.remove_suffix(kAnyName.size());

    // Without a '/', rfind gives npos and adding 1 wraps to 0, which stands for the current
    // folder. "/tmp/cache/ab*.*" gives 11: the folder is "/tmp/cache/" and names must begin with
    // "ab".
    const size_t nameStart = pattern.rfind(L'/') + 1;
    const fs::path folder = nameStart == 0 ? "." : platform::NativePath(pattern.substr(0, nameStart));
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    if (!listing)
        return FolderError(errno);

    // When nothing stands between the last '/' and the ending, every name matches, "." and ".."
    // included.
    while (const dirent* entry = readdir(listing.get()))
        if (std::wstring name = platform::WidePath(entry->d_name); name.starts_with(pattern.substr(nameStart)))
            names.push_back(std::move(name));
    std::ranges::sort(names);
    return names.empty() ? ERROR_FILE_NOT_FOUND : ERROR_SUCCESS;
}

fs::path PathFromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? value : "";
}

fs::path HomeFolder()
{
    if (fs::path home = PathFromEnvironment("HOME"); !home.empty())
        return home;
    passwd storage{};
    passwd* user = nullptr;
    char texts[4096];
    getpwuid_r(getuid(), &storage, texts, sizeof texts, &user);
    // `pw_dir` points into `texts`, so the path returned has to hold its own copy.
    return user ? user->pw_dir : "";
}

} // namespace

HANDLE FindFirstFileW(const wchar_t* pattern, WIN32_FIND_DATAW* entry)
{
    auto search = std::make_unique<Search>();
    if (const DWORD error = ListMatches(pattern, search->names); error != ERROR_SUCCESS) {
        SetLastError(error);
        return INVALID_HANDLE_VALUE;
    }
    // Finds a name for certain, since ListMatches answers success only with at least one.
    FindNextFileW(search.get(), entry);
    return search.release();
}

BOOL FindNextFileW(HANDLE search, WIN32_FIND_DATAW* entry)
{
    auto& [names, next] = *static_cast<Search*>(search);
    if (next == names.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return false;
    }
    platform::CopyToBuffer(names[next++], entry->cFileName, std::size(entry->cFileName));
    return true;
}

BOOL FindClose(HANDLE search)
{
    // The handle must come from a successful FindFirstFileW and be closed once;
    // INVALID_HANDLE_VALUE points to no Search.
    delete static_cast<Search*>(search);
    return true;
}

DWORD GetTempPathW(DWORD capacity, wchar_t* buffer)
{
    const fs::path folder = PathFromEnvironment("TMPDIR");
    // Appending "" adds the final '/' only where it is missing: "/tmp" becomes "/tmp/".
    return platform::CopyToBuffer(platform::WidePath((folder.empty() ? "/tmp" : folder) / ""), buffer, capacity);
}

HRESULT SHGetFolderPathW(HANDLE /*window*/, int folder, HANDLE /*user*/, DWORD /*flags*/, wchar_t* buffer)
{
    if (folder != CSIDL_LOCAL_APPDATA)
        return E_INVALIDARG;
    fs::path data = PathFromEnvironment("XDG_DATA_HOME");
    // An unset or relative XDG_DATA_HOME is passed over. If no home folder is found either, the
    // path stays relative and the answer is E_FAIL.
    if (!data.is_absolute())
        data = HomeFolder() / ".local/share";
    return data.is_absolute() && platform::CopyToBuffer(platform::WidePath(data), buffer, MAX_PATH) ? S_OK : E_FAIL;
}

int SHCreateDirectory(HANDLE /*window*/, const wchar_t* path)
{
    std::error_code error;
    if (fs::create_directories(platform::NativePath(path), error))
        return ERROR_SUCCESS;
    // create_directories answers false without an error when the folder was already there.
    return static_cast<int>(error ? FolderError(error.value()) : ERROR_ALREADY_EXISTS);
}

BOOL PathFileExistsW(const wchar_t* path)
{
    return access(platform::NativePath(path).c_str(), F_OK) == 0;
}

} // namespace quillorn_posix
