/*
 * Converts paths between the system's bytes and wide text, where bytes that are not UTF-8 survive
 * the trip both ways, and resolves links into absolute paths for a caller's buffer.
 */
#include "platform/paths.h"

#include "platform/utf8.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace platform {

std::filesystem::path NativePath(std::wstring_view path)
{
    return ToUtf8(path, StrayBytes::Keep);
}

std::wstring WidePath(const std::filesystem::path& path)
{
    return FromUtf8(path.native(), StrayBytes::Keep);
}

bool GetProgramPath(std::span<char> buffer) noexcept
{
    return GetAbsolutePath("/proc/self/exe", buffer);
}

bool GetAbsolutePath(const char* path, std::span<char> buffer) noexcept
{
    char resolved[PATH_MAX];
    // Strictly less, because the terminator is copied too.
    if (!realpath(path, resolved) || std::strlen(resolved) >= buffer.size())
        return false;
    std::memcpy(buffer.data(), resolved, std::strlen(resolved) + 1);
    return true;
}

} // namespace platform
