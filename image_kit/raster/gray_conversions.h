#pragma once

#include "image_kit/raster/raster_image.h"

#include <cstdint>

// From Rgb24 to gray. Each answers null, and leaves the image as it was, for a null image, one of another kind, one
// whose rows do not fit its kind, and when memory runs out.

namespace kit {

/// The image becomes Gray8, by Luminance, and is answered.
RasterImage* RasterImage_RgbToGray(RasterImage* image);
/// The same by the darkest of the three channels, so that coloured ink comes out dark.
RasterImage* RasterImage_RgbToGrayMin(RasterImage* image);

/// A new Gray8 record without a context, which the caller frees: 1000/1024 of the channels' mean, so white is 249.
RasterImage* RasterImage_RgbToGrayAverage(const RasterImage* image);
/// Writes that value to all three channels of the image, which stays Rgb24 and is answered.
RasterImage* RasterImage_RgbGrayInPlace(RasterImage* image);

/// Weighs the three bytes of each of `width` pixels with 11, 59 and 30 percent.
void BgrRowToGray(const uint8_t* bgr, int width, uint8_t* gray);

} // namespace kit
