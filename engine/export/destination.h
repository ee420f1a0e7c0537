#pragma once

#include <filesystem>
#include <string_view>

namespace engine::writers {

/// Makes or replaces a file in one step, following links. A failure throws ComError and changes nothing.
void WriteDestination(const std::filesystem::path& destination, std::string_view bytes);

} // namespace engine::writers
