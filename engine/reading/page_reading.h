#pragma once

// The work on one page. Both functions are for the engine's own threads.

#include "engine/imaging/image_document.h"
#include "engine/objects/layout_records.h"
#include "engine/reading/recogniser.h"

namespace engine {

/// Sets the page upright, if its image and the settings both allow that.
void PreprocessPage(ImageDocument& image, const PageSettings& settings, ReadingProgress& progress);

/// Preprocesses the page and reads it.
LayoutRecord ProcessPage(ImageDocument& image, const PageSettings& settings, ReadingProgress& progress);

} // namespace engine
