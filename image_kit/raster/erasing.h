#pragma once

#include "image_kit/raster/raster_image.h"

#include <cstdint>

// Wiping parts of an image in place. Each answers 1, or 0 with the image untouched for a null argument, rows that do
// not fit the kind, and a kind that it refuses.

namespace kit {

/// On the left and then on the right, clears the columns with ink from the edge up to the first blank one, provided
/// that is among the outer 50. Takes images of one byte a pixel that have rows.
int RasterImage_ClearEdgeColumns(RasterImage* image);

/// Sets every byte on and outside the edges of `box`, which may reach beyond the image, to `value`. In a Bits1 byte
/// that an edge divides, the outer pixels are cleared whatever the value.
int RasterImage_FillOutsideBox(RasterImage* image, const KitRect* box, uint8_t value);

/// Clears the pixels of a Bits1 or Binary8 image where a Binary8 mask has no ink, as far as both reach. For an image
/// with HalfResolution a mask pixel covers 2 x 2 pixels, except that the mask's last column and row cover one. Both
/// need rows. A Bits1 or Gray8 mask is refused; any other pair of kinds changes nothing.
int RasterImage_AndMask(RasterImage* image, const RasterImage* mask);

} // namespace kit
