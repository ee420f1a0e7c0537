#pragma once

#include "image_kit/raster/raster_image.h"

namespace kit {

/// Writes an uncompressed BMP file: 1 bit a pixel with black ink for Bits1 and Binary8, 8 for Gray8, 24 for Rgb24.
/// Answers 1 when all of it was written. Answers 0 for a null image, one of no kind or whose rows do not fit its kind,
/// when memory runs out, when the file cannot be opened (reported as kErrorWriteFile with the path), and when writing
/// fails, which leaves what was written so far.
int RasterImage_SaveBmp(const RasterImage* image, const char* path);

} // namespace kit
