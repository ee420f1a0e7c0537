#pragma once

// RECT, the one system type in the host's interface.

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdint>

struct RECT {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};
#endif
