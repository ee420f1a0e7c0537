#pragma once

#include "image_kit/raster/raster_image.h"

namespace kit {

/// Writes the image as text to "tmp_NNNN_`name`" in the current folder. NNNN is the dump counter of its context, which
/// grows once the file is open; without a context the file is "tmp_`name`". Ink is '*' and the blank border '.'; with
/// `numeric` the values are written. An image wider than both its height and 150 is turned clockwise.
///
/// Answers 1 when all of it was written. Answers 0 for a null argument, an Rgb24 image, rows that do not fit the kind,
/// when memory runs out, when the file cannot be opened (reported as kErrorWriteFile with `name`) and when writing
/// fails.
int RasterImage_DumpText(const RasterImage* image, const char* name, int numeric);

} // namespace kit
