/*
 * Writes bytes to a file with GLib, by way of a temporary file and a rename unless the destination
 * exists and is not a regular file. A destination that exists is first followed to the file its
 * links lead to, and that file's permissions are passed on to the new one.
 */
#include "engine/export/destination.h"

#include "platform/com_error.h"
#include "platform/paths.h"
#include "platform/utf8.h"

#include <glib.h>
#include <glib/gstdio.h>

#include <memory>

namespace engine::writers {

namespace fs = std::filesystem;

void WriteDestination(const fs::path& destination, std::string_view bytes)
{
    const auto failure = [&](std::string_view cause) {
        return platform::ComError{E_FAIL, L"Cannot write \"" + platform::WidePath(destination) + L"\": " +
                                              platform::FromUtf8(cause)};
    };
    if (!destination.has_filename())
        throw failure("It is not the name of a file");

    std::string target = destination.string();
    GFileSetContentsFlags flags = G_FILE_SET_CONTENTS_CONSISTENT;
    int permissions = 0666;

    std::error_code missing;
    // For a path that does not exist yet this fails, and the target, the flags and the permissions
    // stay as set above.
    if (const fs::path existing = fs::canonical(destination, missing); !missing) {
        target = existing.string();
        // Renaming would get round the file's write protection, and would put a file in the place of a device.
        if (g_access(target.c_str(), W_OK) != 0)
            throw failure(g_strerror(errno));
        const fs::file_status status = fs::status(existing, missing);
        if (!fs::is_regular_file(status))
            flags = G_FILE_SET_CONTENTS_NONE;
        permissions = static_cast<int>(status.permissions() & fs::perms::all);
    }

    GError* error = nullptr;
    if (!g_file_set_contents_full(target.c_str(), bytes.data(), std::ssize(bytes), flags, permissions, &error)) {
        // Frees the error after its message has been copied into the exception.
        const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
        throw failure(error->message);
    }
}

} // namespace engine::writers
