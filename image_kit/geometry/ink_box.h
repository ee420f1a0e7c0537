#pragma once

#include "image_kit/raster/kit_rect.h"
#include "image_kit/raster/raster_record.h"

// These take bare rows, so the caller vouches that the box's far corner lies in them. A box with a negative near corner
// counts as one without ink.

namespace kit {

/// Shrinks the box to its non-zero bytes and answers 1. Without any it answers 0 and leaves the box.
int Rect_ShrinkToInk(uint8_t* const* rows, KitRect* box);

/// For packed rows. The box becomes byte columns, less its last 7 and its first and last row, and is then shrunk.
int Rect_ShrinkToInkPacked(uint8_t* const* rows, KitRect* box);

/// The box around the ink of an image of one byte a pixel, or around all of it when it is blank.
KitRect InkBoxOrWhole(const RasterImage& image);

bool RowHasInk(uint8_t* const* rows, int y, int left, int right);
bool ColumnHasInk(uint8_t* const* rows, int x, int top, int bottom);

} // namespace kit
