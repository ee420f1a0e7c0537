#include "platform/process_functions.h"

#include "platform/win32.h"

#include <psapi.h>

#include <algorithm>
#include <array>
#include <bit>
#include <thread>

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

unsigned UsableCores() noexcept
{
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system) || process == 0)
        return std::max(std::thread::hardware_concurrency(), 1U);
    return static_cast<unsigned>(std::popcount(process));
}

void WatchForks(void (*)(), void (*)(), void (*)()) noexcept
{
    // Windows does not fork.
}

} // namespace platform
