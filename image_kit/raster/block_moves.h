#pragma once

#include "image_kit/raster/raster_image.h"

// Copying a rectangle to another place in its image; the two may overlap. The rectangle is cut off at the right and the
// bottom, and on success, 1, `rect` says what was taken. In an Rgb24 image columns count bytes, of which only the first
// `width` can be reached. Both answer 0, changing nothing, for a null argument, rows that do not fit the kind, a
// negative left or top edge, and a rectangle with less than 2 x 2 pixels in the image.

namespace kit {

/// The top left corner goes to `dstX`, `dstY`, which must have room for 2 x 2 pixels; what does not fit there is cut
/// off as well. Bits1 is refused.
int RasterImage_MoveBlock(RasterImage* image, int dstX, int dstY, KitRect* rect);

/// The top left corner goes to 0, 0. In Bits1 whole bytes move: the left edge is rounded down to a multiple of 8, and
/// the pixels that this adds arrive cleared.
int RasterImage_MoveBlockToOrigin(RasterImage* image, KitRect* rect);

} // namespace kit
