#pragma once

#include <string>
#include <string_view>

namespace own {

bool PathExists(const std::wstring& path);
bool IsDirectoryPath(const std::wstring& path);
/// Whether both name one existing file, however each is spelt.
bool IsSameFile(const std::wstring& path, const std::wstring& other);

/// The whole text when `ch` is not in it.
std::wstring TextAfterLast(wchar_t ch, const wchar_t* text);

/// Whether the name's extension is "txt" or any piece of that, in lower case.
bool IsTxtFileName(const std::wstring& name);

/// The number that the name begins with, before its first '.'. Throws when there is none, or it has over 9 characters.
int PageNumberFromFileName(const wchar_t* name);

/// A path for a picture that does not exist yet; an empty folder stands for the temporary one.
std::wstring MakeUniqueTempPath(const std::wstring& extension, std::wstring folder);

} // namespace own
