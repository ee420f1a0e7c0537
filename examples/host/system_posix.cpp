/*
 * Serves the host programs on Linux: the library is found beside the running executable, the data
 * folder through environment variables, and text is converted by std::filesystem::path.
 */
#include "examples/host/system.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace host {

namespace fs = std::filesystem;

GetInstance LoadOcrLibrary()
{
    const fs::path path = fs::read_symlink("/proc/self/exe").replace_filename("libQuillornOcr.so");
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    // After a failed dlopen, dlsym is not called, so dlerror() below still describes the first
    // failure.
    void* entry = library ? dlsym(library, "getInstance") : nullptr;
    if (!entry)
        throw std::runtime_error(std::string("cannot load the library: ") + dlerror());
    return reinterpret_cast<GetInstance>(entry);
}

fs::path DataFolder()
{
    // An unset, empty or relative value falls through to HOME: "data" is passed over, "/data" is
    // returned.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return data;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : "") / ".local/share";
}

std::vector<std::string> StartConsole(int argc, char** argv)
{
    return {argv + 1, argv + argc};
}

bool ErrorsGoToTerminal()
{
    return isatty(STDERR_FILENO) != 0;
}

// A path converts between UTF-8 and UTF-32 whatever the locale.

std::wstring Widen(const std::string& text)
try {
    // wchar_t has 32 bits here, so each code point becomes one element.
    const std::u32string wide = fs::path(text).u32string();
    return {wide.begin(), wide.end()};
} catch (const fs::filesystem_error&) {
    throw std::runtime_error("'" + text + "' is not UTF-8");
}

std::string Narrow(const std::wstring& text)
{
    return fs::path(std::u32string(text.begin(), text.end())).string();
}

} // namespace host
