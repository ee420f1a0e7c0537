/*
 * Declares just the types, constants and imports for output, file reading, heap and exit. Their
 * sizes, values and calling convention must match kernel32, because nothing checks them at run
 * time.
 */
#pragma once

// RECT and the few functions of kernel32 that the test host calls, as the system declares them.

#include <cstddef>

using LONG = long;
using DWORD = unsigned long;
using BOOL = int;
using HANDLE = void*;

// Four 32-bit fields make 16 bytes, which Microsoft's x64 convention returns through a hidden
// pointer.
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

constexpr DWORD STD_OUTPUT_HANDLE = static_cast<DWORD>(-11);
constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD FILE_SHARE_READ = 1;
constexpr DWORD OPEN_EXISTING = 3;
// Not constexpr, because a reinterpret_cast is not allowed in a constant expression.
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(-1LL);

extern "C" {
__declspec(dllimport) HANDLE __stdcall GetStdHandle(DWORD which);
__declspec(dllimport) BOOL
    __stdcall WriteFile(HANDLE file, const void* data, DWORD size, DWORD* written, void* overlapped);
__declspec(dllimport) HANDLE __stdcall CreateFileW(const wchar_t* path, DWORD access, DWORD share, void* security,
                                                   DWORD disposition, DWORD flags, HANDLE model);
__declspec(dllimport) BOOL __stdcall ReadFile(HANDLE file, void* data, DWORD size, DWORD* read, void* overlapped);
__declspec(dllimport) BOOL __stdcall CloseHandle(HANDLE handle);
__declspec(dllimport) HANDLE __stdcall GetProcessHeap();
__declspec(dllimport) void* __stdcall HeapAlloc(HANDLE heap, DWORD flags, size_t size);
__declspec(dllimport) BOOL __stdcall HeapFree(HANDLE heap, DWORD flags, void* block);
// Being noreturn, it may end a function that has a return type, as _purecall does.
__declspec(dllimport) __declspec(noreturn) void __stdcall ExitProcess(unsigned int code);
}
