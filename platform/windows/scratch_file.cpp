#include "platform/scratch_file.h"

#include "platform/com_error.h"
#include "platform/win32.h"

#include <algorithm>
#include <atomic>
#include <string>

namespace platform {
namespace {

HANDLE HandleOf(intptr_t file)
{
    return reinterpret_cast<HANDLE>(file);
}

OVERLAPPED At(int64_t offset)
{
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(offset);
    position.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return position;
}

/// The most that one call moves.
constexpr size_t kLongestTransfer = 1 << 30;

} // namespace

ScratchFile::ScratchFile(const std::filesystem::path& folder)
{
    static std::atomic<unsigned> counter{0};
    // Windows deletes the file once its last handle is closed, also when the process dies.
    constexpr DWORD kAttributes = FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE;
    constexpr int kAttempts = 100;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < kAttempts && file == INVALID_HANDLE_VALUE; ++attempt) {
        const std::wstring name = L"ocrPages" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                                  std::to_wstring(GetTickCount64()) + L"-" + std::to_wstring(counter++);
        file = CreateFileW((folder / name).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, kAttributes,
                           nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    if (file == INVALID_HANDLE_VALUE)
        throw ComError{E_FAIL, L"No file can be made in the temporary folder."};
    m_file = reinterpret_cast<intptr_t>(file);
}

ScratchFile::~ScratchFile()
{
    CloseHandle(HandleOf(m_file));
}

bool ScratchFile::Write(int64_t offset, std::span<const std::byte> bytes) noexcept
{
    while (!bytes.empty()) {
        OVERLAPPED position = At(offset);
        DWORD written = 0;
        const auto size = static_cast<DWORD>(std::min(bytes.size(), kLongestTransfer));
        if (!WriteFile(HandleOf(m_file), bytes.data(), size, &written, &position) || written == 0)
            return false;
        bytes = bytes.subspan(written);
        offset += written;
    }
    return true;
}

bool ScratchFile::Read(int64_t offset, std::span<std::byte> bytes) const noexcept
{
    while (!bytes.empty()) {
        OVERLAPPED position = At(offset);
        DWORD read = 0;
        const auto size = static_cast<DWORD>(std::min(bytes.size(), kLongestTransfer));
        if (!ReadFile(HandleOf(m_file), bytes.data(), size, &read, &position) || read == 0)
            return false;
        bytes = bytes.subspan(read);
        offset += read;
    }
    return true;
}

} // namespace platform
