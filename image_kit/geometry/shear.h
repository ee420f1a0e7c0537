#pragma once

#include "image_kit/raster/raster_image.h"

namespace kit {

/// Stands in for a counterclockwise turn by `step` thirds of a degree by shifting each column up or down, in the
/// image's own rows; Bits1 moves in columns of eight pixels. Uncovered bytes become 0xFF. Answers 1; or 0, with the
/// image unchanged, for a step outside -15 to 15, rows that do not fit their kind, and when memory runs out.
int RasterImage_ShearRotate(RasterImage* image, int step);

} // namespace kit
