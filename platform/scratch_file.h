#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace platform {

/// A file without a name, for the process's own use: it goes with this object, or with the process if that ends
/// first. Reads and writes name their offset, so that several threads may read at once.
class ScratchFile {
public:
    /// Makes the file in `folder`, and throws ComError when it cannot.
    explicit ScratchFile(const std::filesystem::path& folder);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    /// Whether all the bytes were written, or read.
    bool Write(int64_t offset, std::span<const std::byte> bytes) noexcept;
    bool Read(int64_t offset, std::span<std::byte> bytes) const noexcept;

private:
    /// A descriptor on POSIX, a handle on Windows.
    intptr_t m_file;
};

} // namespace platform
