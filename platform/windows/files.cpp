#include "platform/files.h"

#include "platform/win32.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <sys/stat.h>

namespace platform {

std::FILE* OpenStream(const std::filesystem::path& path, const char* mode) noexcept
{
    try {
        // 'N' keeps the file from child processes.
        std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
        return _wfopen(path.c_str(), (wideMode + L'N').c_str());
    } catch (const std::bad_alloc&) {
        errno = ENOMEM;
        return nullptr;
    }
}

std::FILE* CreateStream(const std::filesystem::path& path, std::filesystem::perms /*permissions*/) noexcept
{
    const int descriptor =
        _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (descriptor < 0)
        return nullptr;
    std::FILE* file = _fdopen(descriptor, "wb");
    if (!file) {
        const int cause = errno;
        _close(descriptor);
        errno = cause;
    }
    return file;
}

bool SeekStream(std::FILE* file, int64_t offset, int origin) noexcept
{
    return _fseeki64(file, offset, origin) == 0;
}

int64_t TellStream(std::FILE* file) noexcept
{
    return _ftelli64(file);
}

bool SyncStream(std::FILE* file) noexcept
{
    return std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
}

bool MayWrite(const std::filesystem::path& path) noexcept
{
    constexpr int kWrite = 2;
    return _waccess(path.c_str(), kWrite) == 0;
}

std::error_code MoveOnto(const std::filesystem::path& from, const std::filesystem::path& to) noexcept
{
    // Replacing keeps the old file's attributes and access rights; it needs an old file.
    if (ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
        return {};
    if (GetLastError() == ERROR_FILE_NOT_FOUND &&
        MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    return {static_cast<int>(GetLastError()), std::system_category()};
}

} // namespace platform
