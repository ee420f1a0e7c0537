#pragma once

#include "image_kit/raster/raster_image.h"

// Clockwise turns by 0, 90, 180 or 270 degrees; whole turns beyond that are dropped.
//
// With `inPlace` the answer is the image (see ReplaceContents; a half turn mostly stays in its own rows), and any other
// angle, a negative one too, changes nothing. Without it the image is not touched, and the answer is a new record of
// 300 dpi, a duplicate for angle 0, which the caller frees; any other angle answers null.
//
// A null image, one of another kind, rows that do not fit the kind and lack of memory answer null and change nothing.

namespace kit {

/// Any of the four kinds, whatever its flags. A turned Binary8 image holds only 0 and 1.
RasterImage* RasterImage_RotateQuarter(RasterImage* image, int angle, int inPlace);

RasterImage* RasterImage_RotateQuarterBits1(RasterImage* image, int angle, int inPlace);
/// Any image of one byte a pixel; new rows are labelled Gray8.
RasterImage* RasterImage_RotateQuarterGray8(RasterImage* image, int angle, int inPlace);
RasterImage* RasterImage_RotateQuarterRgb24(RasterImage* image, int angle, int inPlace);

} // namespace kit
