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

// Once their arguments are accepted, the next five set the `callerRowsFlag` of the owner's or the default context.

kit::RasterImage* WrapGray8RowsFlagged(const RasterOwner* owner, uint8_t* data, size_t width, size_t height,
                                       bool rowsAligned4);

/// WrapGray8Rows, and CopyRgb24Pixels with `swapRB`, for rows without padding. They store the result and answer whether
/// it is a record. For a null pointer or a side below 1 they answer 0 and store nothing.
int WrapGray8RowsInto(const RasterOwner* owner, kit::RasterImage** out, uint8_t* data, int width, int height);
int CopyBgrPixelsInto(const RasterOwner* owner, kit::RasterImage** out, const uint8_t* data, int width, int height);

/// RasterImage_Create of a blank Bits1 image for code 0, a Binary8 image of all ink for 1, a Gray8 image of that value
/// for a greater code, and an Rgb24 image of the opposite value for a negative one.
int RasterImage_CreateByCode(const RasterOwner* owner, kit::RasterImage** out, int width, int height, int code);
/// Another name for RasterImage_CreateByCode.
int RasterImage_MakeByCode(const RasterOwner* owner, kit::RasterImage** out, int width, int height, int code);

/// Copies the rows to a scratch buffer and back, which changes no pixel; Bits1 rows are not touched. 0 for a null
/// image, rows that do not fit the kind, and when memory runs out, else 1.
int RasterImage_CopyRowsThroughBuffer(kit::RasterImage* image);

} // namespace framework::core::ocr
