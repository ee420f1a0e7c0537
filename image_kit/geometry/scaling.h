#pragma once

#include "image_kit/raster/raster_image.h"

// Scaling in place by a whole percentage; the new sides are rounded down (see also ReplaceContents). Each answers 1
// when it scaled the image, and also for a percentage outside its range, which changes nothing. Each answers 0, and
// leaves the image as it was, for a null image, rows that do not fit the kind, a result with a side above
// kMaxImageSide, and when memory runs out.

namespace kit {

/// Reduces or enlarges. A Bits1 image without flags is left alone, and that answers 1.
int RasterImage_Scale(RasterImage* image, int percent);

/// 101 to 1,000 percent. Gray8 and Rgb24 are interpolated, the other kinds repeat their pixels; Bits1 without flags is
/// refused. The last row and column of an Rgb24 or Bits1 result are white. A result one pixel high or wide repeats its
/// pixels in every kind, and has no white edge.
int RasterImage_EnlargePercent(RasterImage* image, int percent);

/// 5 to 99 percent, by averaging. Rgb24 stays so, Bits1 is refused, and every other kind becomes Gray8. The outer lines
/// of a gray result of at least 3 x 3 repeat the lines next to them.
int RasterImage_ReducePercent(RasterImage* image, int percent);

} // namespace kit
