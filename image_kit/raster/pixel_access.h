#pragma once

#include "image_kit/raster/raster_image.h"

#include <cstdint>

// Checked access to the pixels of Binary8, Gray8 and Rgb24 images. Null arguments, other kinds and rows that do not fit
// the kind are refused, and nothing is written.

namespace kit {

/// Red, green and blue, or a pixel's one byte three times. 0 when refused or outside the image, else 1.
int RasterImage_GetPixel(const RasterImage* image, int x, int y, uint32_t* c0, uint32_t* c1, uint32_t* c2);
/// Stores red, green and blue, or in a pixel of one byte their luminance. Does nothing outside the image.
void RasterImage_SetPixel(RasterImage* image, int x, int y, uint32_t c0, uint32_t c1, uint32_t c2);

/// Copies the pixels of `box`, or all for null, to `out` with the rows back to back. The box's corners may come in
/// either order, and each is clamped to the image.
void RasterImage_CopyToBuffer(const RasterImage* image, const KitRect* box, uint8_t* out);

} // namespace kit
