#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace platform {

inline constexpr wchar_t kPathSeparator = std::filesystem::path::preferred_separator;

// Between wide text and the system's file names, whatever the process locale. Where names are bytes they are read as
// UTF-8, and a name that is not UTF-8 still comes back as it was.

std::filesystem::path NativePath(std::wstring_view path);
std::wstring WidePath(const std::filesystem::path& path);

// Terminated paths as fopen takes them. These answer false when there is no such path or it does not fit the buffer.

/// The file of the running program.
bool GetProgramPath(std::span<char> buffer) noexcept;
/// A name of the existing file `path` that does not depend on the current folder.
bool GetAbsolutePath(const char* path, std::span<char> buffer) noexcept;

} // namespace platform
