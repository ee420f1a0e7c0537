#pragma once

#include "engine/objects/com_object.h"
#include "engine_api/document.h"

#include <filesystem>

namespace engine {

/// The images of a batch's pages are kept in `tempFolder`.
InterfacePtr<IDocument> MakeDocument(std::filesystem::path tempFolder);

} // namespace engine
