#pragma once

#include "platform/posix/types.h"

inline namespace quillorn_posix {

using HMODULE = struct Module*;
using FARPROC = void (*)();

inline constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_PIN = 1;
inline constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT = 2;
inline constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS = 4;
inline constexpr DWORD LOAD_WITH_ALTERED_SEARCH_PATH = 8;

/// Finds the module that holds an address, without taking a reference: the last two flags above are implied. With the
/// first, the module also stays when it is unloaded.
QUILLORN_EXPORT BOOL GetModuleHandleExW(DWORD flags, const wchar_t* address, HMODULE* module);
/// The absolute path, even when the module was loaded by a relative one and the current folder has changed since.
QUILLORN_EXPORT DWORD GetModuleFileNameW(HMODULE module, wchar_t* buffer, DWORD capacity);

QUILLORN_EXPORT HMODULE LoadLibraryExW(const wchar_t* path, HANDLE reserved, DWORD flags);
QUILLORN_EXPORT FARPROC GetProcAddress(HMODULE module, const char* name);
QUILLORN_EXPORT BOOL FreeLibrary(HMODULE module);

} // namespace quillorn_posix
