#pragma once

#include "image_kit/raster/raster_image.h"

#include <cstdint>

// Mirror images of every kind. A copy is what RasterImage_Duplicate makes of `image` and `rect`, region box included,
// with its pixels rearranged; the caller frees it. Where there is no duplicate or no `out`, the answer is null or 0 and
// `*out` is not touched.

namespace kit {

/// Left and right change places.
RasterImage* RasterImage_Mirror(const RasterImage* image, const KitRect* rect);
int RasterImage_MirrorCopy(const RasterImage* image, RasterImage** out, const KitRect* rect);
/// Top and bottom change places.
int RasterImage_FlipCopy(const RasterImage* image, RasterImage** out, const KitRect* rect);
/// Both.
int RasterImage_HalfTurnCopy(const RasterImage* image, RasterImage** out, const KitRect* rect);

/// The half turn within the image's own rows, which must fit its kind.
void HalfTurnInPlace(RasterImage& image);

/// A half turn of a byte matrix that spends row 0 as its scratch row: the lower half is taken from one row further down
/// than in a true half turn, and row 0 ends as zeros. Does nothing for null or a size below 1. Answers 1.
int Matrix_ReverseRowsScratch(uint8_t** rows, int rowBytes, int rowCount);

} // namespace kit
