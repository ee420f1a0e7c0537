/*
 * Answers questions about paths and file names, and makes up a name for a temporary picture. The
 * path questions ask the file system and take an error for a no, while the name functions look at
 * nothing but the text.
 */
#include "Src/own/paths.h"

#include "platform/paths.h"
#include "platform/win32.h"

#include <cwchar>
#include <stdexcept>

namespace own {
namespace {

std::filesystem::file_status StatusOf(const std::wstring& path)
{
    std::error_code ignored;
    return std::filesystem::status(platform::NativePath(path), ignored);
}

std::wstring GuidText(const GUID& guid)
{
    wchar_t text[40] = {};
    const auto* bytes = guid.Data4;
    // 32 hex digits and two braces make 34 characters, which fit the 40 with their terminator.
    // There are no dashes, and Data3 comes out in lower case.
    std::swprintf(text, std::size(text), L"{%08X%04X%04x%02X%02X%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(guid.Data1), guid.Data2, guid.Data3, bytes[0], bytes[1], bytes[2], bytes[3],
                  bytes[4], bytes[5], bytes[6], bytes[7]);
    return text;
}

} // namespace

bool PathExists(const std::wstring& path)
{
    return exists(StatusOf(path));
}

bool IsDirectoryPath(const std::wstring& path)
{
    return is_directory(StatusOf(path));
}

bool IsSameFile(const std::wstring& path, const std::wstring& other)
{
    std::error_code ignored;
    return std::filesystem::equivalent(platform::NativePath(path), platform::NativePath(other), ignored);
}

std::wstring TextAfterLast(wchar_t ch, const wchar_t* text)
{
    const wchar_t* last = std::wcsrchr(text, ch);
    // If `ch` is the null character, wcsrchr finds the terminator, and one past it would lie
    // outside the text. Testing `*last` gives the whole text instead.
    return last && *last ? last + 1 : text;
}

bool IsTxtFileName(const std::wstring& name)
{
    const std::wstring extension = TextAfterLast(L'.', name.c_str());
    // "page.tx" passes and "page.TXT" does not. An empty extension, as in "page.", needs its own
    // test because an empty string is found in any text.
    return !extension.empty() && std::wstring_view(L"txt").find(extension) != std::wstring_view::npos;
}

int PageNumberFromFileName(const wchar_t* name)
{
    // So few digits always fit an int.
    constexpr std::ptrdiff_t kMaxLength = 9;
    const wchar_t* dot = std::wcschr(name, L'.');
    wchar_t* numberEnd = nullptr;
    const long number = std::wcstol(name, &numberEnd, 10);
    // "12.txt" and "12ab.txt" both give 12; "page1.txt" throws because no digits were read, and
    // "12" because it has no dot.
    if (!dot || dot - name > kMaxLength || numberEnd == name)
        throw std::invalid_argument("invalid stoi argument");
    return static_cast<int>(number);
}

std::wstring MakeUniqueTempPath(const std::wstring& extension, std::wstring folder)
{
    if (folder.empty()) {
        wchar_t tempFolder[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, tempFolder);
        folder = tempFolder;
    }
    if (!folder.ends_with(platform::kPathSeparator))
        folder += platform::kPathSeparator;

    // The name grows with each attempt, so this ends even when no new GUID can be had.
    std::wstring path = folder + L"ocrClipImg";
    std::wstring guidText;
    do {
        if (GUID guid; SUCCEEDED(CoCreateGuid(&guid)))
            guidText = GuidText(guid);
        // The extension must bring its own dot. After a clash the next GUID and extension are
        // added behind the first ones.
        path += guidText + extension;
    } while (PathFileExistsW(path.c_str()));
    return path;
}

} // namespace own
