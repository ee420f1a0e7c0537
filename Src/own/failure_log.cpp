#include "Src/own/failure_log.h"

#include "Src/own/scope_exit.h"
#include "engine_api/interface_ptr.h"
#include "platform/bstr.h"
#include "platform/com_error.h"
#include "platform/local_time.h"
#include "platform/paths.h"
#include "platform/thread_ending.h"
#include "platform/utf8.h"

#include <atomic>
#include <cwchar>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <thread>

namespace own {
namespace {

constexpr size_t kRuleLength = 83;
constexpr size_t kMaxFailureText = 2047;

/// The runtime's append is not atomic on every system. Unlike a mutex, this has no destructor, so it still serves the
/// records that are written while the library unloads.
constinit std::atomic_flag g_appending;

std::wstring SystemMessage(HRESULT hr)
{
    constexpr DWORD kNeutralDefaultLanguage = 0x400;
    constexpr DWORD kDispatchErrorBase = 0x80040200;
    constexpr DWORD kLastDispatchError = 0x8004FFFF;

    const auto code = static_cast<DWORD>(hr);
    wchar_t buffer[1024] = {};
    constexpr DWORD kCapacity = std::size(buffer);
    if (!FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                        kNeutralDefaultLanguage, buffer, kCapacity, nullptr)) {
        if (code > kDispatchErrorBase && code <= kLastDispatchError)
            std::swprintf(buffer, kCapacity, L"IDispatch error #%d", static_cast<int>(code - kDispatchErrorBase));
        else
            std::swprintf(buffer, kCapacity, L"Unknown error 0x%0lX", static_cast<unsigned long>(code));
    }

    std::wstring message = buffer;
    if (message.size() > 1 && message.ends_with(L'\n'))
        message.resize(message.size() - (message.ends_with(L"\r\n") ? 2 : 1));
    return message;
}

/// Empty when the log's folder cannot be had.
std::wstring PrepareLogPath()
{
    wchar_t applicationData[2 * MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, 0, applicationData);
    const std::wstring folder = applicationData + (platform::kPathSeparator + std::wstring(L"Quillorn"));
    const auto result = static_cast<DWORD>(SHCreateDirectory(nullptr, folder.c_str()));
    if (result != ERROR_SUCCESS && result != ERROR_FILE_EXISTS && result != ERROR_ALREADY_EXISTS)
        return {};
    return folder + platform::kPathSeparator + L"OCR_Exception.log";
}

std::string FormatRecord(const wchar_t* message)
{
    const std::tm now = platform::LocalTime();
    std::ostringstream lines;
    lines.exceptions(std::ios::badbit);
    lines.imbue(std::locale::classic());
    lines << std::string(kRuleLength, '*') << '\n'
          << std::put_time(&now, "%Y-%m-%d\t%H:%M:%S(%A)") << '\n'
          << platform::ToUtf8(message) << '\n';

    std::string record;
    for (const char c : lines.str()) {
        if (c == '\n')
            record += '\r';
        record += c;
    }
    return record;
}

} // namespace

void WriteExceptionLog(const wchar_t* message) noexcept
{
    // The file's calls are where a request to cancel the thread would act, and nothing here may unwind.
    const platform::CancellationHeld held;
    try {
        const std::wstring path = PrepareLogPath();
        if (path.empty())
            return;
        const std::string record = FormatRecord(message);
        while (g_appending.test_and_set())
            std::this_thread::yield();
        const ScopeExit unlock([] { g_appending.clear(); });
        std::ofstream(platform::NativePath(path), std::ios::app | std::ios::binary) << record;
    } catch (...) {
        // There is nowhere left to report it.
    }
}

void WriteExceptionLog(const char* message) noexcept
try {
    WriteExceptionLog(platform::FromUtf8(message).c_str());
} catch (...) {
    // Nor this.
}

void LogCurrentException() noexcept
try {
    try {
        throw;
    } catch (const platform::ComError& error) {
        WriteExceptionLog((error.description.empty() ? SystemMessage(error.result) : error.description).c_str());
    } catch (const std::wstring& text) {
        WriteExceptionLog(text.c_str());
    } catch (const wchar_t* text) {
        WriteExceptionLog(text);
    } catch (const std::string& text) {
        WriteExceptionLog(text.c_str());
    } catch (const char* text) {
        WriteExceptionLog(text);
    } catch (const std::exception& error) {
        WriteExceptionLog(error.what());
    }
} catch (...) {
    WriteExceptionLog(L"unknown exception!");
}

std::wstring DescribeFailure(HRESULT hr)
{
    engine_api::InterfacePtr<IErrorInfo> info;
    if (GetErrorInfo(0, &info) != S_OK)
        return L"Com Error\n" + SystemMessage(hr);
    platform::Bstr description;
    info->GetDescription(&description);
    return std::wstring(description.View());
}

void CheckHResult(const wchar_t* callText, const wchar_t* file, uint32_t line, HRESULT hr)
{
    if (SUCCEEDED(hr))
        return;
    const std::wstring text = L"File: " + std::wstring(file) + L"\nLine: " + std::to_wstring(line) +
                              L"\nLine Description: " + callText + L"\n Description: " + DescribeFailure(hr);
    throw text.substr(0, kMaxFailureText);
}

} // namespace own
