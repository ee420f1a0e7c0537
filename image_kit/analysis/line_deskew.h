#pragma once

#include "image_kit/raster/raster_record.h"

namespace kit {

/// Finds a binary page's skew as a step of each table of DeskewStepTable, and leaves in the image its line shapes (see
/// RasterImage_NormalizeLines) turned level, as Bits1. An index that is not 0 is stored in its argument, unless that
/// is null. Answers the sum of the two table sines, in which a step of 0 counts as 1.
///
/// Answers 0 for Rgb24 and an image without pixels, which stay as they are; and when memory runs out, which leaves a
/// valid image that may have been worked on.
int RasterImage_DeskewLines(RasterImage* image, int* coarseIndex, int* fineIndex);

} // namespace kit
