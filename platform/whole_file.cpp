#include "platform/whole_file.h"

#include "platform/com_error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/utf8.h"

#include <atomic>
#include <cerrno>
#include <chrono>

namespace platform {
namespace {

namespace fs = std::filesystem;

class WriteFailure {
public:
    explicit WriteFailure(const fs::path& destination) : m_destination(destination) {}

    [[noreturn]] void operator()(std::string_view cause) const
    {
        throw ComError{E_FAIL, L"Cannot write \"" + WidePath(m_destination) + L"\": " + FromUtf8(cause)};
    }
    [[noreturn]] void operator()(std::error_code cause) const { (*this)(cause.message()); }
    [[noreturn]] void FromErrno() const { (*this)(std::generic_category().message(errno)); }

private:
    const fs::path& m_destination;
};

/// Writes everything to a file that opened, and closes it. False leaves the cause in errno.
bool WriteAndClose(Stream file, std::string_view bytes, bool isToBeSynced)
{
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                         (isToBeSynced ? SyncStream(file.get()) : std::fflush(file.get()) == 0);
    const int cause = errno;
    const bool closed = std::fclose(file.release()) == 0;
    if (!written)
        errno = cause;
    return written && closed;
}

/// A name beside `target` that no other file has, and the file made under it.
std::pair<fs::path, Stream> CreateNeighbour(const fs::path& target, fs::perms permissions, const WriteFailure& failure)
{
    static std::atomic<uint64_t> counter{
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        fs::path name = target;
        name += '.';
        name += std::to_string(counter++ % 1'000'000);
        if (Stream file(CreateStream(name, permissions)); file)
            return {std::move(name), std::move(file)};
        if (errno != EEXIST)
            failure.FromErrno();
    }
    failure.FromErrno();
}

} // namespace

void WriteWholeFile(const fs::path& destination, std::string_view bytes)
{
    const WriteFailure failure(destination);
    if (!destination.has_filename())
        failure("It is not the name of a file");

    fs::path target = destination;
    // A new file may be read and written by all, less what the process's mask takes away.
    fs::perms permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::group_write | fs::perms::others_read | fs::perms::others_write;
    bool isReplaced = false;
    std::error_code missing;
    if (fs::path existing = fs::canonical(destination, missing); !missing) {
        target = std::move(existing);
        // Renaming would get round the file's write protection, and would put a file in the place of a device.
        if (!MayWrite(target))
            failure.FromErrno();
        const fs::file_status status = fs::status(target, missing);
        if (!fs::is_regular_file(status)) {
            if (!WriteAndClose(Stream(OpenStream(target, "wb")), bytes, false))
                failure.FromErrno();
            return;
        }
        permissions = status.permissions() & fs::perms::all;
        isReplaced = true;
    }

    auto [neighbour, file] = CreateNeighbour(target, permissions, failure);
    std::error_code error;
    // A file to be replaced waits until the new one is on the disk, so that a crash cannot lose both.
    if (!WriteAndClose(std::move(file), bytes, isReplaced))
        error.assign(errno, std::generic_category());
    else
        error = MoveOnto(neighbour, target);
    if (error) {
        std::error_code ignored;
        fs::remove(neighbour, ignored);
        failure(error);
    }
}

} // namespace platform
