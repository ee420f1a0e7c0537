#include "examples/host/system.h"

#include <windows.h>

#include <io.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <system_error>

namespace host {

GetInstance LoadOcrLibrary()
{
    const HMODULE library = LoadLibraryExW(L"QuillornOcr.dll", nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    const FARPROC entry = library ? GetProcAddress(library, "getInstance") : nullptr;
    if (!entry)
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "cannot load the library");
    return reinterpret_cast<GetInstance>(reinterpret_cast<void*>(entry));
}

std::filesystem::path DataFolder()
{
    wchar_t folder[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, 0, folder);
    return folder;
}

std::vector<std::string> StartConsole(int argc, char** /*argv*/)
{
    SetConsoleOutputCP(CP_UTF8);
    // The runtime takes every character device for a terminal, and writes to one unbuffered, a character at a time,
    // each write asking first whether it is a console. With the output sent to NUL, that asking took some 40 % of a
    // batch's time under wine. A console keeps its unbuffered output; anything else gets a buffer.
    if (DWORD mode = 0; !GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode))
        std::setvbuf(stdout, nullptr, _IOFBF, size_t{1} << 16);

    // The narrow arguments have lost whatever the system's code page lacks.
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::vector<std::string> arguments;
    for (int index = 1; wide && index < argc; ++index)
        arguments.push_back(Narrow(wide[index]));
    LocalFree(wide);
    return arguments;
}

bool ErrorsGoToTerminal()
{
    return _isatty(_fileno(stderr)) != 0;
}

std::wstring Widen(const std::string& text)
{
    return PathOf(text).wstring();
}

std::string Narrow(const std::wstring& text)
{
    return TextOf(text);
}

} // namespace host
