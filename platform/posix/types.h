#pragma once

#include "platform/export.h"

#include <cstdint>

// The inline namespace keeps our symbols apart from those of a host with a Windows layer of its own.
inline namespace quillorn_posix {

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using DWORD_PTR = uintptr_t;
using UINT = uint32_t;
using LONG = int32_t;
using ULONG = uint32_t;
using BOOL = int32_t;
using HRESULT = int32_t;
using HANDLE = void*;

/// The room that a buffer needs for any path of this system.
inline constexpr DWORD MAX_PATH = 4096;

} // namespace quillorn_posix
