#pragma once

#include "engine/reading/recogniser.h"

namespace engine {

/// Reads a page, dark on light, on the pool's recognisers: its layout on one, then its lines side by side. The
/// findings are those of a recogniser that reads the page whole. For any thread but those of the pool.
Findings ReadPageByLines(const Raster& page, int dpi, const Languages& languages, ReadingProgress& progress);

} // namespace engine
