#pragma once

#include "image_interface/internal/rect_list.h"

// Cutting the ink of an image into solid rectangles. A null image, rows that do not fit the kind, and a row outside the
// image answer 0 or null.

namespace framework::core::ocr {

/// Disjoint rectangles that cover the ink, from the top down and from left to right, for RectList_Free. Each is one run
/// of ink and the rows below it that have the very same run. Takes Binary8, and Bits1, which becomes Binary8 on
/// success. Null for any other kind, an image without rows, and when memory runs out.
RectList* RasterImage_SplitRects(kit::RasterImage* image);

/// Looks for ink right of column `*x` in an image of one byte a pixel. Stores the first and the last column of the run
/// and answers 1; without one, answers 0 and stores nothing.
int RasterImage_FindRun(const kit::RasterImage* image, int* x, int y, int* xEnd);

/// Whether a row of a Binary8 image has ink from `x0` to `x1` and none just beside; outside the image there is none.
int RasterImage_IsSolidRowSpan(const kit::RasterImage* image, int x0, int x1, int y);

/// Clears a rectangle of a Binary8 image and answers 1; 0, changing nothing, when it reaches outside.
int RasterImage_ClearRect(kit::RasterImage* image, kit::KitRect rect);

} // namespace framework::core::ocr
