/*
 * Carries out the file operations with POSIX calls and C streams. A failing call leaves its cause
 * in errno, which MoveOnto alone hands back as an error code.
 */
#include "platform/files.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace platform {

std::FILE* OpenStream(const std::filesystem::path& path, const char* mode) noexcept
{
    try {
        // 'e' is glibc's close-on-exec.
        return std::fopen(path.c_str(), (std::string(mode) + 'e').c_str());
    } catch (const std::bad_alloc&) {
        errno = ENOMEM;
        return nullptr;
    }
}

std::FILE* CreateStream(const std::filesystem::path& path, std::filesystem::perms permissions) noexcept
{
    // O_EXCL makes the test for an existing file and the creation one step, so two processes
    // cannot both create it.
    const int descriptor =
        open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(permissions));
    if (descriptor < 0)
        return nullptr;
    std::FILE* file = fdopen(descriptor, "wb");
    if (!file) {
        // close may change errno, which has to tell why fdopen failed.
        const int cause = errno;
        close(descriptor);
        errno = cause;
    }
    return file;
}

bool SeekStream(std::FILE* file, int64_t offset, int origin) noexcept
{
    return fseeko(file, offset, origin) == 0;
}

int64_t TellStream(std::FILE* file) noexcept
{
    return ftello(file);
}

bool SyncStream(std::FILE* file) noexcept
{
    // fsync covers only what has reached the system, so the stream's own buffer has to go first.
    return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

bool MayWrite(const std::filesystem::path& path) noexcept
{
    return access(path.c_str(), W_OK) == 0;
}

std::error_code MoveOnto(const std::filesystem::path& from, const std::filesystem::path& to) noexcept
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return {errno, std::generic_category()};
    return {};
}

} // namespace platform
