#pragma once

#include "image_kit/raster/raster_image.h"

// The pre-processing passes work on one byte a pixel. These take an image there and back.

namespace kit {

/// A non-zero byte becomes a set bit. The caller's rows must hold the size given; null tables are ignored.
void RasterImage_PackBits(uint8_t** source, uint8_t** dest, int width, int height);
/// A bit becomes a byte, 0 or 1.
void RasterImage_UnpackBits(uint8_t** dest, uint8_t** source, int width, int height);

/// A Binary8 copy with the image's flags: Bits1 is unpacked, and bytes are taken as they are. Empty for Rgb24, an image
/// without pixels, and when memory runs out.
ImagePtr UnpackedCopy(const RasterImage* image);

/// Makes `image` Bits1, with the size and the ink of the Binary8 image `bytes`. False, and no change, without memory.
bool ReplaceWithPacked(RasterImage* image, const RasterImage& bytes);

} // namespace kit
