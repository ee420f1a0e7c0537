#include "platform/paths.h"

namespace platform {

std::filesystem::path NativePath(std::wstring_view path)
{
    return path;
}

std::wstring WidePath(const std::filesystem::path& path)
{
    return path.native();
}

} // namespace platform
