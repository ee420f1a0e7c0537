#include "platform/paths.h"

#include "platform/utf8.h"

namespace platform {

std::filesystem::path NativePath(std::wstring_view path)
{
    return ToUtf8(path, StrayBytes::Keep);
}

std::wstring WidePath(const std::filesystem::path& path)
{
    return FromUtf8(path.native(), StrayBytes::Keep);
}

} // namespace platform
