#pragma once

#include "image_kit/raster/kit_rect.h"
#include "image_kit/raster/raster_flags.h"
#include "image_kit/raster/raster_record.h"

#include <cstdint>
#include <memory>

// Making, checking and releasing image records.

namespace kit {

/// Stores a new record of 300 dpi, for RasterImage_Free, in `*out` and answers 1. `fill` is clamped to a byte, and for
/// Bits1 any but 0 is ink. An unknown kind gives Gray8. Width 0 gives a table of null rows for the caller to point
/// elsewhere; a height below 1 gives no table. Answers 0, with `*out` null, for a negative width, a side above
/// kMaxImageSide, or when memory runs out.
int RasterImage_Create(RasterImage** out, int width, int height, int kind, int fill, KitContext* ctx);
/// A new Binary8 record for fill 0, else a Gray8 one; null on failure.
RasterImage* RasterImage_CreateBlank(int width, int height, int fill);
/// A new Gray8 (1 channel) or Rgb24 (3 channels) copy of rows that lie back to back. Null for a null buffer, a side
/// below 1, any other channel count, or failure.
RasterImage* RasterImage_FromPixels(const uint8_t* buffer, int width, int height, int channels);
/// Whether new records keep their rows in one block. They do.
int RasterImage_UseOneBlockRows();

/// Frees `*image`, if any, with the images chained to it, and sets it to null. 0 only when `image` itself is null.
int RasterImage_Free(RasterImage** image);
/// Frees the record and its row table but leaves the rows to whoever else holds them. Answers 1.
int RasterImage_FreeKeepRows(RasterImage* image);
/// Frees the row table and the rows that the record owns; every field but `rows` stays. Ignores null.
void RasterImage_ReleaseRows(RasterImage* image);

/// Exchanges size, rows, row storage, kind and context; 0 when either record is null.
int RasterImage_SwapContents(RasterImage* a, RasterImage* b);

/// The bytes in a row: packed for the Bits1 bit, else three a pixel for the Rgb24 bit, else one a pixel. 0 for null.
int RasterImage_RowBytes(const RasterImage* image);

/// Whether all `height` rows of RasterImage_RowBytes bytes are there, as they trivially are in an image of no pixels.
/// False for null, a negative side, and released or unassigned rows. A record does not know how long its rows are:
/// that they are too short for its width and kind shows only where it owns several in one block.
bool RowsFitKind(const RasterImage* image);
/// RowsFitKind, and there is at least one pixel.
bool HasPixels(const RasterImage* image);
/// RowsFitKind, and a pixel is one byte: the kind has neither the Bits1 nor the Rgb24 bit.
bool RowsFitBytePixels(const RasterImage* image);

struct ImageDeleter {
    void operator()(RasterImage* image) const { RasterImage_Free(&image); }
};

using ImagePtr = std::unique_ptr<RasterImage, ImageDeleter>;

/// In place of a fill value: the rows stay uninitialised, because the caller is about to write every byte of them.
inline constexpr int kNoFill = -1;

/// RasterImage_Create for the result of an operation: `fill` is a byte or kNoFill, and the sides are checked before
/// they are narrowed. Empty on refusal or failure.
ImagePtr CreateImage(int64_t width, int64_t height, int kind, int fill, KitContext* ctx);
/// CreateImage with the whole kind word, the resolutions, the attributes and the context of `model`.
ImagePtr CreateImageLike(const RasterImage& model, int64_t width, int64_t height, int fill);

/// Ends an operation in place: `image` takes the contents of `result` (see RasterImage_SwapContents), its former rows
/// are released, and it is answered. An empty `result` answers null and leaves the image as it was.
RasterImage* ReplaceContents(RasterImage* image, ImagePtr result);

} // namespace kit
