#include "platform/posix/modules.h"

#include "platform/paths.h"
#include "platform/posix/text_buffer.h"

#include <dlfcn.h>
#include <link.h>

inline namespace quillorn_posix {
namespace {

namespace fs = std::filesystem;

fs::path ModulePath(HMODULE module)
{
    link_map* map = nullptr;
    if (dlinfo(module, RTLD_DI_LINKMAP, &map) != 0)
        return {};
    if (const bool isProgram = *map->l_name == '\0'; isProgram) {
        std::error_code ignored;
        return fs::read_symlink("/proc/self/exe", ignored);
    }
    char folder[MAX_PATH] = {};
    if (dlinfo(module, RTLD_DI_ORIGIN, folder) != 0)
        return {};
    return folder / fs::path(map->l_name).filename();
}

} // namespace

BOOL GetModuleHandleExW(DWORD flags, const wchar_t* address, HMODULE* module)
{
    // The loader's handle of a module is its link map.
    Dl_info symbol{};
    void* map = nullptr;
    *module = dladdr1(address, &symbol, &map, RTLD_DL_LINKMAP) ? static_cast<HMODULE>(map) : nullptr;
    if (*module && (flags & GET_MODULE_HANDLE_EX_FLAG_PIN) != 0) {
        // Opened once more with this flag, a loaded module is marked to stay; the reference taken goes again.
        void* again = dlopen(symbol.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        if (!again)
            *module = nullptr;
        else
            dlclose(again);
    }
    return *module != nullptr;
}

DWORD GetModuleFileNameW(HMODULE module, wchar_t* buffer, DWORD capacity)
{
    return platform::CopyToBuffer(platform::WidePath(ModulePath(module)), buffer, capacity);
}

HMODULE LoadLibraryExW(const wchar_t* path, HANDLE /*reserved*/, DWORD /*flags*/)
{
    return static_cast<HMODULE>(dlopen(platform::NativePath(path).c_str(), RTLD_NOW | RTLD_LOCAL));
}

FARPROC GetProcAddress(HMODULE module, const char* name)
{
    // To dlsym a null handle means every module of the process.
    return module ? reinterpret_cast<FARPROC>(dlsym(module, name)) : nullptr;
}

BOOL FreeLibrary(HMODULE module)
{
    return module && dlclose(module) == 0;
}

} // namespace quillorn_posix
