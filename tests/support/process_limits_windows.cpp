#include "tests/support/process_limits.h"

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

} // namespace test
