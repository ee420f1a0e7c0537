#pragma once

#include "image_kit/raster/raster_image.h"

// Closing gaps and removing short runs, in rows of one byte a pixel.

namespace kit {

/// Fills each run of fewer than `maxGap` zeros between two ink bytes of a row with the byte that ends it. Answers 1; 0
/// for null rows, a side below 3 or a `maxGap` below 1. The caller vouches that the rows hold the size given.
int Rows_FillShortGaps(uint8_t** rows, int maxGap, int height, int width);

/// A new Binary8 record, which the caller frees, with the ink that survives erosion and dilation by k / 2 along the
/// rows. Null for a negative k, an image whose pixels are not single bytes, and when memory runs out.
RasterImage* RasterImage_SmearRows(int k, const RasterImage* image);

/// The same along the columns. Null also when the image's width is below 2 * (k / 2) + 1.
RasterImage* RasterImage_SmearColumns(int k, const RasterImage* image);

/// The shortest run that smearing by k keeps.
constexpr int ShortestKeptRun(int k)
{
    return k | 1;
}

} // namespace kit
