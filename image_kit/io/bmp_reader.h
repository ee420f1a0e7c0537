#pragma once

#include "image_kit/raster/raster_image.h"

#include <cstddef>
#include <cstdint>

// Reading uncompressed BMP files. 1 bit a pixel gives Bits1, with the darker palette entry as ink. 8 bits give Gray8:
// a byte is taken as the gray value, whatever the palette says. 24 bits give Rgb24 with `keepColour`, else Gray8.
// 32 bits give Rgb24 with `keepColour` and are refused without it.
//
// Also refused: other depths, compression, bit masks other than the standard ones, an information header below 40
// bytes, a width below 1, a side above kMaxImageSide, and a file that ends before its last row does.

namespace kit {

/// A new record of `ctx`, which the caller frees, from the `size` bytes of a file. Null when refused or out of memory.
RasterImage* RasterImage_DecodeBmp(const uint8_t* data, size_t size, int keepColour, KitContext* ctx);

/// Frees `*out`, stores the file's image there and answers 1. Answers 0, and `*out` stays, when the file cannot be
/// read, is shorter than 100 bytes or is refused, and when memory runs out.
int RasterImage_LoadBmp(RasterImage** out, const char* path, int keepColour, KitContext* ctx);

} // namespace kit
