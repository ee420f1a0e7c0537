#pragma once

#include "image_kit/raster/raster_image.h"

// Conversions between kinds. Each answers null, and leaves the image as it was, for a null image, one of another kind,
// one whose rows do not fit its kind, and when memory runs out. Those in place answer the image, which loses the flags
// of its kind word (see ReplaceContents); the others answer a new record of 300 dpi, which the caller frees.

namespace kit {

/// Ink becomes 1. The result has the image's context.
RasterImage* RasterImage_Bits1ToBinary(const RasterImage* image);
RasterImage* RasterImage_Bits1ToBinaryInPlace(RasterImage* image);

RasterImage* RasterImage_BinaryToBits1InPlace(RasterImage* image);
/// The same as a new record with the image's context.
ImagePtr PackedCopy(const RasterImage* image);

/// The result has no context.
RasterImage* RasterImage_GrayToRgb(const RasterImage* image);
RasterImage* RasterImage_GrayToRgbInPlace(RasterImage* image);

} // namespace kit
