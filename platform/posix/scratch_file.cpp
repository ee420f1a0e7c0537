/*
 * Keeps a temporary file that is reachable only through its descriptor, from construction until
 * the destructor closes it. Reads and writes pass their own offset to the system, so they share no
 * file position, and both loop until the whole span is done.
 */
#include "platform/scratch_file.h"

#include "platform/com_error.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

ScratchFile::ScratchFile(const std::filesystem::path& folder)
{
    // mkostemp overwrites the six X's in place, so the string must be writable.
    std::string name = folder / "ocrPagesXXXXXX";
    m_file = mkostemp(name.data(), O_CLOEXEC);
    if (m_file < 0)
        throw ComError{E_FAIL, L"No file can be made in the temporary folder."};
    // Without a name the file cannot outlive its last descriptor.
    unlink(name.c_str());
}

ScratchFile::~ScratchFile()
{
    close(static_cast<int>(m_file));
}

bool ScratchFile::Write(int64_t offset, std::span<const std::byte> bytes) noexcept
{
    while (!bytes.empty()) {
        const ssize_t written = pwrite(static_cast<int>(m_file), bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR)
            continue;
        // Zero is a failure too, or the loop might never end.
        if (written <= 0)
            return false;
        // A call may transfer only part, so the rest follows at the advanced offset.
        bytes = bytes.subspan(static_cast<size_t>(written));
        offset += written;
    }
    return true;
}

bool ScratchFile::Read(int64_t offset, std::span<std::byte> bytes) const noexcept
{
    while (!bytes.empty()) {
        const ssize_t read = pread(static_cast<int>(m_file), bytes.data(), bytes.size(), offset);
        if (read < 0 && errno == EINTR)
            continue;
        // Zero means the end of the file: a range that reaches beyond it fails, though its first
        // bytes may already be filled in.
        if (read <= 0)
            return false;
        bytes = bytes.subspan(static_cast<size_t>(read));
        offset += read;
    }
    return true;
}

} // namespace platform
