#include "image_kit/base/paths.h"

#include "image_kit/base/strings.h"

#include <algorithm>

namespace kit {
namespace {

constexpr int kLongestFileName = 39;

void Clean(char* text, char separator)
{
    if (!text)
        return;
    char* out = text;
    for (const char* c = text; *c; ++c) {
        const bool endsLine = c[0] == '\n' || (c[0] == '\r' && c[1] == '\n');
        if (!endsLine)
            *out++ = IsPathSeparator(*c) ? separator : *c;
    }
    *out = '\0';
}

} // namespace

const char* Path_FileName(const char* path)
{
    const char* name = path + Str_Length(path);
    while (name != path && !IsPathSeparator(name[-1]))
        --name;
    return name;
}

int Path_FileNameCopy(const char* path, char* buffer, int size)
{
    if (!path || !buffer || size < 1)
        return 0;
    Str_CopyN(buffer, Path_FileName(path), std::min(size - 1, kLongestFileName));
    return 1;
}

void Path_ToBackslashes(char* path)
{
    std::replace(path, path + Str_Length(path), '/', '\\');
}

void Path_ToBackslashesClean(char* text)
{
    Clean(text, '\\');
}

void Path_ToSlashesClean(char* text)
{
    Clean(text, '/');
}

} // namespace kit
