#pragma once

#include "image_kit/raster/raster_image.h"

// A new Binary8 record, which the caller frees, with one pixel for each whole block of k by k and the resolutions
// divided by k. With `freeSource` the source is freed once there is a result. Null for k below 2, an image without rows
// or whose pixels are not single bytes, and when memory runs out.

namespace kit {

/// A pixel is 1 when its block has any ink.
RasterImage* RasterImage_ReduceBinary(RasterImage* image, int k, int freeSource);

/// A pixel is the first byte of its block.
RasterImage* RasterImage_ReduceSample(RasterImage* image, int k, int freeSource);

} // namespace kit
