#pragma once

#include "engine/sources/source_file.h"

#include <filesystem>

namespace engine {

/// Throws when the file is damaged.
std::unique_ptr<SourceFile> OpenTiffFile(const std::filesystem::path& path);

} // namespace engine
