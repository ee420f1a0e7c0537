#pragma once

#include "engine/sources/source_file.h"
#include "platform/files.h"

namespace engine {

/// Reads the file from its start. Throws when it is damaged.
std::unique_ptr<SourceFile> OpenTiffFile(platform::Stream file);

} // namespace engine
