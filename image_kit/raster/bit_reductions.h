#pragma once

#include "image_kit/raster/raster_image.h"

// Coarse maps of where a packed image has ink. The rows are read as Bits1 rows whatever the kind says. Each result is a
// new Binary8 record of 300 dpi with the image's context, which the caller frees; null for a null image, one whose rows
// do not fit its kind, and when memory runs out. Halving drops an odd last row or column.

namespace kit {

/// One pixel for each byte.
RasterImage* RasterImage_Bits1ByteFlags(const RasterImage* image);
/// One pixel for each two bytes above one another.
RasterImage* RasterImage_Bits1ByteFlagsHalfHeight(const RasterImage* image);
/// One pixel for each 2 x 2 pixels.
RasterImage* RasterImage_Bits1HalfSize(const RasterImage* image);

} // namespace kit
