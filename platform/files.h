#pragma once

// Files by the names that the system takes (wide ones on Windows), so that any name opens. Failures answer as the C
// library's do and leave the cause in errno, except where an error code is answered. No file is handed on to a child
// process.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace platform {

struct StreamCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
/// A stream that closes itself, which does not tell whether that fails.
using Stream = std::unique_ptr<std::FILE, StreamCloser>;

/// std::fopen.
std::FILE* OpenStream(const std::filesystem::path& path, const char* mode) noexcept;
/// Makes a file to write bytes to, and fails when there is one of that name. `permissions` are those of POSIX, less
/// the process's mask; Windows has none to give.
std::FILE* CreateStream(const std::filesystem::path& path, std::filesystem::perms permissions) noexcept;

/// std::fseek and std::ftell with offsets of 64 bits, also where long has 32.
bool SeekStream(std::FILE* file, int64_t offset, int origin) noexcept;
int64_t TellStream(std::FILE* file) noexcept;

/// Appends the bytes from the stream's place to its end. False when reading fails, after what could be read.
inline bool ReadToEnd(std::FILE* file, std::vector<char>& bytes)
{
    constexpr size_t kChunk = size_t{1} << 20;
    for (size_t read = kChunk; read == kChunk;) {
        bytes.resize(bytes.size() + kChunk);
        read = std::fread(bytes.data() + bytes.size() - kChunk, 1, kChunk, file);
        bytes.resize(bytes.size() - kChunk + read);
    }
    return !std::ferror(file);
}

/// Writes what the stream buffers and what the system caches to the disk.
bool SyncStream(std::FILE* file) noexcept;

/// Whether the process may write to the file; a missing file answers false.
bool MayWrite(const std::filesystem::path& path) noexcept;

/// Renames a file, and replaces the one at `to` if there is one, in one step.
std::error_code MoveOnto(const std::filesystem::path& from, const std::filesystem::path& to) noexcept;

} // namespace platform
