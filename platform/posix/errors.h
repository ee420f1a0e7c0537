/*
 * Defines Windows error codes, HRESULTs and the tests for success, with the values they have on
 * Windows. An ERROR_ code travels through SetLastError and GetLastError, while HRESULT_FROM_WIN32
 * folds it into an HRESULT, the form that SUCCEEDED, FAILED and FormatMessageW work on.
 */
#pragma once

#include "platform/posix/types.h"

inline namespace quillorn_posix {

inline constexpr DWORD ERROR_SUCCESS = 0;
inline constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
inline constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
inline constexpr DWORD ERROR_ACCESS_DENIED = 5;
inline constexpr DWORD ERROR_INVALID_HANDLE = 6;
inline constexpr DWORD ERROR_OUTOFMEMORY = 14;
inline constexpr DWORD ERROR_NO_MORE_FILES = 18;
inline constexpr DWORD ERROR_GEN_FAILURE = 31;
inline constexpr DWORD ERROR_FILE_EXISTS = 80;
inline constexpr DWORD ERROR_INVALID_PARAMETER = 87;
inline constexpr DWORD ERROR_ALREADY_EXISTS = 183;

// Puts the low 16 bits of the code under 0x8007: 2 becomes 0x80070002. Zero stays zero, since
// success would otherwise turn into a failure.
constexpr HRESULT HRESULT_FROM_WIN32(DWORD error)
{
    return error == ERROR_SUCCESS ? 0 : static_cast<HRESULT>(0x80070000 | (error & 0xFFFF));
}

inline constexpr HRESULT S_OK = 0;
// Not negative, so SUCCEEDED takes it for success; compare with S_OK where the difference matters.
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr HRESULT E_ABORT = static_cast<HRESULT>(0x80004004);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
// This and the next two wrap system codes: 5, 14 and 87 give 0x80070005, 0x8007000E and
// 0x80070057.
inline constexpr HRESULT E_ACCESSDENIED = HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED);
inline constexpr HRESULT E_OUTOFMEMORY = HRESULT_FROM_WIN32(ERROR_OUTOFMEMORY);
inline constexpr HRESULT E_INVALIDARG = HRESULT_FROM_WIN32(ERROR_INVALID_PARAMETER);

constexpr bool SUCCEEDED(HRESULT result)
{
    return result >= 0;
}

constexpr bool FAILED(HRESULT result)
{
    return result < 0;
}

inline constexpr DWORD FORMAT_MESSAGE_IGNORE_INSERTS = 0x200;
inline constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x1000;

QUILLORN_EXPORT DWORD GetLastError();
QUILLORN_EXPORT void SetLastError(DWORD error);

/// Knows the English texts of the HRESULTs above, and no other source of messages.
QUILLORN_EXPORT DWORD FormatMessageW(DWORD flags, const void* source, DWORD code, DWORD language, wchar_t* buffer,
                                     DWORD capacity, void* inserts);

} // namespace quillorn_posix
