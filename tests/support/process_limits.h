#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>

namespace test {

/// While it lives, a write past the given size of any file fails as on a full disk, with the error "File too large".
/// Windows has no such limit: there it does nothing, and Available() says so.
class FileSizeLimit {
public:
    explicit FileSizeLimit(size_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    static bool Available();

private:
    unsigned long long m_previous = 0;
    void (*m_handler)(int) = nullptr;
};

/// Bytes that the C library's heap hands out at present. Under a sanitizer this stands still, and the leak check at
/// the end of the process does its job.
size_t HeapInUse();

/// Sets a variable of the process's environment, or removes it when the value is null.
void SetEnvironment(const char* name, const char* value);

/// While it lives, the process runs on its first `cores` cores only, as under taskset.
class CoreLimit {
public:
    explicit CoreLimit(unsigned cores);
    ~CoreLimit();
    CoreLimit(const CoreLimit&) = delete;
    CoreLimit& operator=(const CoreLimit&) = delete;

    /// False when the system refused.
    bool Holds() const { return m_holds; }

private:
    unsigned long long m_previous = 0;
    bool m_holds = false;
};

/// Runs `child` in a forked copy of the process and answers its exit code; none where the system does not fork, or
/// when the child did not end within the time, which it is then ended for.
std::optional<int> ExitCodeOfForkedChild(const std::function<int()>& child, std::chrono::seconds limit);

/// Whether processes fork, and a thread that pthread_exit or pthread_cancel ends unwinds its stack, as on Linux.
bool HasPosixProcesses();

} // namespace test
