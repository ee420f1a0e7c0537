#pragma once

// Inside the adapter a failure travels as an exception, most often a std::wstring. It ends in the exception log.

#include "platform/thread_ending.h"
#include "platform/win32.h"

#include <cstdint>
#include <string>

namespace own {

/// Appends one record, whole, from any thread. A record that cannot be written is lost silently.
void WriteExceptionLog(const wchar_t* message) noexcept;
/// The message is UTF-8.
void WriteExceptionLog(const char* message) noexcept;

/// Inside a catch: writes what was caught to the log.
void LogCurrentException() noexcept;

/// Takes the calling thread's error information, or else finds the system's message for the code.
std::wstring DescribeFailure(HRESULT hr);

/// Throws a text that names the call, its place and the cause when `hr` is a failure.
void CheckHResult(const wchar_t* callText, const wchar_t* file, uint32_t line, HRESULT hr);

/// CheckHResult for this line. The call texts are what support searches the log for: they outlive any renaming.
#define CHECK_HRESULT(callText, hr) own::CheckHResult(callText, L"" __FILE__, __LINE__, hr)

/// The boundary that no exception crosses: answers what `work` answers, or logs its failure and answers `failure`.
/// Only the end of the calling thread, by pthread_exit or pthread_cancel, goes through, as it must.
template <class Answer, class Work>
Answer Guarded(Answer failure, Work&& work)
{
    try {
        return work();
    } catch (...) {
        if (platform::ThreadIsEnding())
            throw;
        LogCurrentException();
        return failure;
    }
}

/// For work without an answer: true when it ran to its end.
template <class Work>
bool Guarded(Work&& work)
{
    return Guarded(false, [&] {
        work();
        return true;
    });
}

/// Throws, naming it, for an argument or engine object that is missing.
template <class Presence>
void Require(const Presence& presence, const wchar_t* name)
{
    if (!presence)
        throw std::wstring(name) + L" is null";
}

} // namespace own
