#pragma once

#include "image_kit/raster/raster_record.h"

namespace kit {

/// The hundredths of a radian by which the text lines of a binary page rise to the right. Every non-zero byte is ink,
/// so this is of no use for gray. 0 for no skew, for Rgb24, for a page of more than 10,000 components, and on failure.
int RasterImage_DetectSkew(const RasterImage* image);

} // namespace kit
