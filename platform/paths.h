#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

inline constexpr wchar_t kPathSeparator = std::filesystem::path::preferred_separator;

// Between wide text and the system's file names, whatever the process locale. Where names are bytes they are read as
// UTF-8, and a name that is not UTF-8 still comes back as it was.

std::filesystem::path NativePath(std::wstring_view path);
std::wstring WidePath(const std::filesystem::path& path);

} // namespace platform
