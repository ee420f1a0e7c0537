#include "platform/process_functions.h"

#include "platform/win32.h"

#include <psapi.h>

#include <algorithm>
#include <array>

namespace platform {

FunctionAddress FindProcessFunction(const char* name) noexcept
{
    // Windows has no search of every module, so each is asked in turn.
    std::array<HMODULE, 1024> modules{};
    DWORD size = 0;
    if (!EnumProcessModules(GetCurrentProcess(), modules.data(), sizeof modules, &size))
        return nullptr;
    const size_t count = std::min<size_t>(size / sizeof(HMODULE), modules.size());
    for (size_t index = 0; index < count; ++index)
        if (const FARPROC address = GetProcAddress(modules[index], name))
            return reinterpret_cast<FunctionAddress>(address);
    return nullptr;
}

bool ProcessIsEnding() noexcept
{
    static const auto shutdownInProgress = reinterpret_cast<BOOLEAN (*)()>(
        reinterpret_cast<FunctionAddress>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlDllShutdownInProgress")));
    return shutdownInProgress && shutdownInProgress();
}

} // namespace platform
