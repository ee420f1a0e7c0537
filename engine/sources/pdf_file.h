#pragma once

#include "engine/sources/source_file.h"
#include "platform/files.h"

namespace engine {

/// Reads the file from its start. `password` is the user's or the owner's, or empty. Throws when the file is damaged
/// or stays locked.
std::unique_ptr<SourceFile> OpenPdfFile(platform::Stream file, const std::wstring& password);

/// Keeps poppler from writing to the console.
void SilencePdfReader();

} // namespace engine
