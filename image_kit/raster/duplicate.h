#pragma once

#include "image_kit/raster/raster_image.h"

namespace kit {

/// The part of `image` that a copy of `box` takes. A left or top edge outside the image moves to 0 with the box keeping
/// its size; then what reaches beyond the image is cut off. A box of no pixels stays one.
KitRect FitBoxToImage(const RasterImage& image, const KitRect& box);

/// A copy, which the caller frees, with the source's kind word, resolutions, attributes and context. A box at least 2
/// pixels wide and high selects a part (see FitBoxToImage), and the region box moves along; null or any other box
/// selects all. Null for a null source, one without rows or whose rows do not fit its kind, and when memory runs out.
RasterImage* RasterImage_Duplicate(const RasterImage* source, const KitRect* box);

/// The same for a box of any size that lies inside a source whose rows fit its kind.
ImagePtr DuplicatePart(const RasterImage& source, const KitRect& part);

/// Frees `*out`, which may be the source, stores a duplicate there and answers 1. Without one, 0 and `*out` stays.
int RasterImage_ReplaceWithDuplicate(RasterImage** out, const RasterImage* source, const KitRect* box);

/// A duplicate in which Bits1 rows are relabelled as Binary8, each packed byte counting as one pixel.
RasterImage* RasterImage_DuplicatePackedAsBytes(const RasterImage* source, const KitRect* box);

} // namespace kit
