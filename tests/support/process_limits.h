#pragma once

#include <cstddef>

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

} // namespace test
