/*
 * Keeps the calling thread's last error code and looks up message texts for HRESULTs. The two are
 * independent: FormatMessageW goes by the code it is given and does not read the stored one.
 */
#include "platform/posix/errors.h"

#include "platform/posix/text_buffer.h"

#include <utility>

inline namespace quillorn_posix {
namespace {

constexpr std::pair<HRESULT, std::wstring_view> kMessages[] = {
    {E_NOTIMPL, L"Not implemented.\r\n"},
    {E_NOINTERFACE, L"The interface is not supported.\r\n"},
    {E_POINTER, L"Invalid pointer.\r\n"},
    {E_ABORT, L"The operation was aborted.\r\n"},
    {E_FAIL, L"Unspecified error.\r\n"},
    {E_UNEXPECTED, L"Unexpected failure.\r\n"},
    {E_ACCESSDENIED, L"Access is denied.\r\n"},
    {E_OUTOFMEMORY, L"Not enough memory.\r\n"},
    {E_INVALIDARG, L"An argument is not valid.\r\n"},
    {HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), L"The file was not found.\r\n"},
    {HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND), L"The path was not found.\r\n"},
    {HRESULT_FROM_WIN32(ERROR_INVALID_HANDLE), L"The handle is not valid.\r\n"},
};

// Each thread has its own, so a failure on one does not overwrite the code that another is about
// to read.
thread_local DWORD g_lastError = ERROR_SUCCESS;

} // namespace

DWORD GetLastError()
{
    return g_lastError;
}

void SetLastError(DWORD error)
{
    g_lastError = error;
}

DWORD FormatMessageW(DWORD /*flags*/, const void* /*source*/, DWORD code, DWORD /*language*/, wchar_t* buffer,
                     DWORD capacity, void* /*inserts*/)
{
    // Compares whole HRESULTs: 0x80070002 finds the text for a missing file, while a bare 2 finds
    // nothing and gives 0.
    for (const auto& [known, message] : kMessages)
        if (known == static_cast<HRESULT>(code))
            return platform::CopyToBuffer(message, buffer, capacity);
    return 0;
}

} // namespace quillorn_posix
