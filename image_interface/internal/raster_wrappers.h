#pragma once

#include "image_kit/raster/raster_image.h"

#include <cstddef>
#include <cstdint>

// Kit records for a caller's pixels, whose rows lie back to back or, with `rowsAligned4`, each padded to a multiple of
// 4 bytes. The caller frees the result with RasterImage_Free. It is null for null data, a side outside 1 to 32,767,
// and when memory runs out.

namespace framework::core::ocr {

/// Whoever the records are made for; they get its context. Every function takes null in its place.
struct RasterOwner {
    kit::KitContext* context = nullptr;
};

inline kit::KitContext* ContextOf(const RasterOwner* owner)
{
    return owner ? owner->context : nullptr;
}

/// The rows of these records point into `data`, which must outlive them.
kit::RasterImage* WrapBits1Rows(const RasterOwner* owner, uint8_t* data, size_t width, size_t height,
                                bool rowsAligned4);
kit::RasterImage* WrapGray8Rows(const RasterOwner* owner, uint8_t* data, size_t width, size_t height,
                                bool rowsAligned4);

/// `swapRB` exchanges the first and the third byte of every pixel. `reserved` is not read.
kit::RasterImage* CopyRgb24Pixels(const RasterOwner* owner, int reserved, const uint8_t* data, size_t width,
                                  size_t height, bool rowsAligned4, bool swapRB);

} // namespace framework::core::ocr
