#pragma once

// Paths as text. Both '/' and '\' separate their parts, on every system. Null is ignored.

namespace kit {

constexpr bool IsPathSeparator(char c)
{
    return c == '/' || c == '\\';
}

/// What follows the last separator, or all of a path that has none.
const char* Path_FileName(const char* path);
/// Copies as much of it as fits, but no more than 39 characters. 0 for null or a size below 1, else 1.
int Path_FileNameCopy(const char* path, char* buffer, int size);

/// In place.
void Path_ToBackslashes(char* path);
/// These also drop every LF and every CR LF.
void Path_ToBackslashesClean(char* text);
void Path_ToSlashesClean(char* text);

} // namespace kit
