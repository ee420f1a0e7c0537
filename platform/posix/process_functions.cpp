#include "platform/process_functions.h"

#include <dlfcn.h>

namespace platform {

FunctionAddress FindProcessFunction(const char* name) noexcept
{
    return reinterpret_cast<FunctionAddress>(dlsym(RTLD_DEFAULT, name));
}

bool ProcessIsEnding() noexcept
{
    return false;
}

} // namespace platform
