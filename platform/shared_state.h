#pragma once

#include "platform/export.h"

/// Marks a function whose state every module of the process must share. On Windows the system holds that state.
#ifdef _WIN32
#define QUILLORN_SHARED_STATE
#else
#define QUILLORN_SHARED_STATE QUILLORN_EXPORT
#endif
