#pragma once

#include "image_kit/raster/raster_image.h"

// Counterclockwise rotation in place by any angle, onto a canvas that grows to hold the turned image (see also
// ReplaceContents). Bits1 and Rgb24 keep their kind; an image of one byte a pixel becomes Gray8 with the same values.
//
// Each answers `image`, which is unchanged for an angle that is 0 or not finite, an image without pixels or whose rows
// do not fit its kind, a result with a side above kMaxImageSide, and when memory runs out.

namespace kit {

/// Takes the nearest pixel; with `halfStep`, the average of the four around a place between pixels (for Bits1, ink
/// when any of them is). Corners are white.
RasterImage* RasterImage_Rotate(RasterImage* image, double radians, int halfStep);

/// Takes the nearest pixel; the angle is in hundredths of a radian (see SinCosLookup). Binary8 becomes Bits1. The last
/// row and column of the source are dropped, and for Bits1 one more line on every side. Corners are white.
RasterImage* RasterImage_RotateHundredths(RasterImage* image, int hundredths);
/// The same for the whole hundredths in `radians`.
RasterImage* RasterImage_RotateRadians(RasterImage* image, double radians);

/// As RasterImage_RotateHundredths, but nothing is dropped, Binary8 is not packed, and corners are 0.
RasterImage* RasterImage_RotateHundredthsCentred(RasterImage* image, int hundredths);

/// `hundredths` without its fraction, limited to what an int holds; 0 when it is not finite.
int WholeHundredths(double hundredths);

} // namespace kit
