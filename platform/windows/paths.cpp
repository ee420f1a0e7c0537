#include "platform/paths.h"

#include "platform/win32.h"

namespace platform {

std::filesystem::path NativePath(std::wstring_view path)
{
    return path;
}

std::wstring WidePath(const std::filesystem::path& path)
{
    return path.native();
}

bool GetProgramPath(std::span<char> buffer) noexcept
{
    const DWORD length = GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    return length > 0 && length < buffer.size();
}

bool GetAbsolutePath(const char* path, std::span<char> buffer) noexcept
{
    const DWORD length = GetFullPathNameA(path, static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
    return length > 0 && length < buffer.size();
}

} // namespace platform
