#pragma once

#include "image_kit/raster/raster_image.h"

#include <cstdint>

// Lists of rectangles, and of the pixels under them. A list and its array are blocks of the kit's allocator.

namespace framework::core::ocr {

struct RectList {
    int32_t count;
    kit::KitRect* rects;
};

struct PixelSample {
    uint32_t value;
    uint16_t x;
    uint16_t y;
};

struct PixelList {
    int32_t count;
    PixelSample* samples;
};

/// The low 32 bits of the sum of the rectangles' areas; 0 for null.
int RectList_Area(const RectList* list);
/// The box around the rectangles, with a right and a bottom edge of at least 0. All zero for null, and
/// (-31073, -31073, 0, 0) for an empty list.
kit::KitRect RectList_Bounds(const RectList* list);

/// The pixels under the rectangles moved by `dx`, `dy`, rectangle by rectangle and row by row, for PixelList_Free.
/// Rgb24 is read as by RasterImage_RgbToGrayAverage. Null for a null or empty list, a rectangle that is inverted or
/// leaves the image, a null or Bits1 image, rows that do not fit the kind, and when memory runs out.
PixelList* RectList_GatherPixels(const RectList* list, const kit::RasterImage* image, int dx, int dy);

/// These ignore null; the first two set `*list` to null.
void RectList_Free(RectList** list);
void PixelList_Free(PixelList** list);
void RectList_Release(RectList* list);

} // namespace framework::core::ocr
