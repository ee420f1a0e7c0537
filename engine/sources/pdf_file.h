#pragma once

#include "engine/sources/source_file.h"

#include <filesystem>

namespace engine {

/// `password` is the user's or the owner's, or empty. Throws when the file is damaged or stays locked.
std::unique_ptr<SourceFile> OpenPdfFile(const std::filesystem::path& path, const std::wstring& password);

/// Keeps poppler from writing to the console.
void SilencePdfReader();

} // namespace engine
