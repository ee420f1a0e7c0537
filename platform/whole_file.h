#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// Makes or replaces a file in one step, following links: the bytes go to a new file beside it, which then takes the
/// old one's place and permissions. A destination that is there but is not a regular file, such as a device, is
/// written in place. A failure throws ComError, which names the file and says why, and leaves an existing file as it
/// was and no new one.
void WriteWholeFile(const std::filesystem::path& destination, std::string_view bytes);

} // namespace platform
