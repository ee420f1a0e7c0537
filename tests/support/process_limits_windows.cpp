/*
 * Serves the same interface with Win32 and the C runtime where Windows has a counterpart: heap
 * use, environment and affinity. File size limits and forking have none here, so those functions
 * do nothing or answer false or none, and callers must ask Available and HasPosixProcesses first.
 */
#include "tests/support/process_limits.h"

#include "platform/win32.h"

#include <malloc.h>

#include <cstdlib>
#include <string>

namespace test {

FileSizeLimit::FileSizeLimit(size_t /*bytes*/) {}

FileSizeLimit::~FileSizeLimit() = default;

bool FileSizeLimit::Available()
{
    return false;
}

size_t HeapInUse()
{
    size_t used = 0;
    // A zeroed entry starts the walk at the first block.
    _HEAPINFO entry{};
    while (_heapwalk(&entry) == _HEAPOK) {
        if (entry._useflag == _USEDENTRY)
            used += entry._size;
    }
    return used;
}

void SetEnvironment(const char* name, const char* value)
{
    // An empty value removes the variable; the system's copy, which child processes inherit, follows.
    _putenv((std::string(name) + "=" + (value ? value : "")).c_str());
}

CoreLimit::CoreLimit(unsigned cores)
{
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    GetProcessAffinityMask(GetCurrentProcess(), &process, &system);
    m_previous = process;
    const DWORD_PTR wanted = cores >= 64 ? ~DWORD_PTR{0} : (DWORD_PTR{1} << cores) - 1;
    // Windows refuses a mask that names processors the system lacks, so those bits are cut off
    // first.
    m_holds = SetProcessAffinityMask(GetCurrentProcess(), wanted & system) != 0;
}

CoreLimit::~CoreLimit()
{
    if (m_holds)
        SetProcessAffinityMask(GetCurrentProcess(), static_cast<DWORD_PTR>(m_previous));
}

std::optional<int> ExitCodeOfForkedChild(const std::function<int()>& /*child*/, std::chrono::seconds /*limit*/)
{
    return std::nullopt;
}

bool HasPosixProcesses()
{
    return false;
}

} // namespace test
