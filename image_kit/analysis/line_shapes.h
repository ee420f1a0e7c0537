#pragma once

#include "image_kit/raster/raster_image.h"

namespace kit {

/// Replaces a Bits1 page, or one of one byte a pixel, by a Bits1 page of its long text lines as solid shapes that begin
/// in column 1, and answers 1. Answers 0 when it finds no text or memory runs out; the image is then unchanged or
/// Binary8, worked on as far as it got. Rgb24 and an image without pixels are refused.
int RasterImage_NormalizeLines(RasterImage* image);

enum class LineShapes { Made, NoText, Failed };

/// RasterImage_NormalizeLines, telling a page without text from a failure.
LineShapes MakeLineShapes(RasterImage* image);

} // namespace kit
