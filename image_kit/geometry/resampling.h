#pragma once

#include "image_kit/raster/raster_image.h"

#include <cstdint>

// Changes of size by simple factors, without interpolation; the new sides are rounded down. An image is refused when
// its rows do not fit its kind or a side of the result would be above kMaxImageSide.

namespace kit {

/// A new record, which the caller frees, with the first non-zero pixel of each 2 x 2 block. It has the image's kind
/// word, resolutions, attributes and context, and its region box halved. Null for a null image, one without rows or
/// whose pixels are not single bytes, and when memory runs out.
RasterImage* RasterImage_ReduceHalfAny(const RasterImage* image);

/// Enlarges in place by 11 to 20 tenths and keeps the kind word. Always answers `image`, which is unchanged for any
/// other factor, when its pixels are not single bytes, when it is refused and when memory runs out.
RasterImage* RasterImage_EnlargeTenths(RasterImage* image, int tenths);

/// Takes a pixel every `xStep` and `yStep` thousandths of a pixel, in place; the last row and column of the result
/// are 0. The image loses its context, and becomes Gray8 when its kind has flags. Answers 1; or 0, with the image
/// unchanged, for null, a step below 1, Bits1, Rgb24 with flags, a refused image, and when memory runs out.
int RasterImage_ResampleThousandths(RasterImage* image, int xStep, int yStep);

/// Replaces `*matrix`, a result of Matrix_AllocInt, by one in which each value is repeated for every full 100 percent;
/// an empty result is null. Answers 1; or 0, with nothing changed, when there is no matrix to enlarge, a size is
/// negative or overflows, or memory runs out.
int Matrix_EnlargeInt(int32_t*** matrix, int cols, int rows, int percentX, int percentY);

} // namespace kit
