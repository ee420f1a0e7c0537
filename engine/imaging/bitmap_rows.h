#pragma once

// Between rasters and the rows of bytes that engine_api::ColourType describes.

#include "engine/imaging/raster.h"

namespace engine {

/// Throws for an impossible size or pitch.
Raster RasterFromRows(ColourType type, int width, int height, int pitch, const uint8_t* rows);

/// A memory bitmap that the caller owns; null when it cannot be made.
HBITMAP MemoryBitmapOf(const Raster& raster);

} // namespace engine
