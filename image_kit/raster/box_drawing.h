#pragma once

#include "image_kit/raster/raster_image.h"

// Outlines of rectangles, each edge clamped to the image; a rectangle that is then inverted draws nothing. Both answer
// 1, or 0 for a null argument and rows that do not fit the kind.

namespace kit {

/// Colours of a thick box. Any other value gives blue.
inline constexpr int kBoxRed = 4;
inline constexpr int kBoxOrange = 8;

/// One pixel thick, in ink or black.
int RasterImage_DrawBox(RasterImage* image, const KitRect* rect);

/// Three pixels thick, growing outward and leaving the corners open. Two opposite edges stay thin when either is within
/// three pixels of the border. With something to draw, Bits1, Binary8 and Gray8 answer 0.
int RasterImage_DrawThickBoxRgb(RasterImage* image, const KitRect* rect, int colour);

} // namespace kit
