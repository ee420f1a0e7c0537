#pragma once

#include "image_kit/raster/raster_image.h"

#include <cstdint>

// Where an image has ink, and how much: set bits in Bits1, non-zero bytes in the other kinds.

namespace kit {

/// Stores the smallest box around the ink and answers 1. In Bits1 its sides are those of whole bytes, cut to the image.
/// Answers 0, storing nothing, for a null argument, rows that do not fit the kind, and an image without ink.
int RasterImage_InkBounds(const RasterImage* image, int32_t* left, int32_t* top, int32_t* right, int32_t* bottom);

// Both count in the rectangle from `x`, `y` on, where what lies outside the image has no ink, and answer `counts`. They
// answer null, storing nothing, for a null argument, an Rgb24 image, and rows that do not fit the kind.

/// `counts` has `rows` elements.
uint16_t* RasterImage_CountRowInk(const RasterImage* image, int x, int y, int width, int rows, uint16_t* counts);
/// `counts` has `width` elements.
uint16_t* RasterImage_CountColumnInk(const RasterImage* image, int x, int y, int width, int height, uint16_t* counts);

} // namespace kit
