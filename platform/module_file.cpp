#include "platform/module_file.h"

#include "platform/paths.h"
#include "platform/win32.h"

#include <string>

namespace platform {

std::filesystem::path ModuleFileOf(const void* address)
{
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<const wchar_t*>(address), &module))
        return {};
    // A name that does not fit comes back cut short on Windows, and not at all from our own layer.
    constexpr DWORD kLongestPath = 32768;
    for (DWORD capacity = MAX_PATH; capacity <= kLongestPath; capacity *= 2) {
        std::wstring path(capacity, L'\0');
        const DWORD length = GetModuleFileNameW(module, path.data(), capacity);
        if (length > 0 && length < capacity)
            return NativePath(path.substr(0, length));
    }
    return {};
}

void KeepModuleLoaded(const void* address) noexcept
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       static_cast<const wchar_t*>(address), &module);
}

} // namespace platform
