#pragma once

// Loading, the console, texts and paths, on either system. Narrow text is UTF-8.

#include "Src/fre_mgr.h"

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace host {

using GetInstance = decltype(&getInstance);

/// Loads the library that stands beside this program, for good. Throws when it cannot.
GetInstance LoadOcrLibrary();

/// The user's local application-data folder.
std::filesystem::path DataFolder();

/// Sets the console to UTF-8, and answers the arguments after the program's name.
std::vector<std::string> StartConsole(int argc, char** argv);
bool ErrorsGoToTerminal();

std::wstring Widen(const std::string& text);
std::string Narrow(const std::wstring& text);

inline std::filesystem::path PathOf(const std::string& text)
{
    return std::u8string(text.begin(), text.end());
}

inline std::string TextOf(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

/// In lower case, with its dot.
inline std::string ExtensionOf(const std::filesystem::path& path)
{
    std::string extension = TextOf(path.extension());
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

} // namespace host
