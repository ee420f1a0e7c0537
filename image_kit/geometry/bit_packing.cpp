/*
 * Converts between packed bits and one byte a pixel, row by row on bare tables or as whole images.
 * The image functions build a separate copy first, so a failure leaves the original untouched.
 */
#include "image_kit/geometry/bit_packing.h"

#include "image_kit/raster/bit_rows.h"
#include "image_kit/raster/conversions.h"
#include "image_kit/raster/duplicate.h"

namespace kit {

void RasterImage_PackBits(uint8_t** source, uint8_t** dest, int width, int height)
{
    for (int y = 0; source && dest && width > 0 && y < height; ++y)
        PackRow(source[y], width, dest[y]);
}

void RasterImage_UnpackBits(uint8_t** dest, uint8_t** source, int width, int height)
{
    for (int y = 0; source && dest && width > 0 && y < height; ++y)
        UnpackRow(source[y], width, dest[y]);
}

ImagePtr UnpackedCopy(const RasterImage* image)
{
    // Rows that are neither Bits1 nor one byte a pixel, such as Rgb24, are refused here.
    if (!HasPixels(image) || (!RasterImage_IsBits1(image) && !RowsFitBytePixels(image)))
        return nullptr;
    ImagePtr copy(RasterImage_IsBits1(image) ? RasterImage_Bits1ToBinary(image)
                                             : RasterImage_Duplicate(image, nullptr));
    if (copy) {
        // The source's kind is taken over first for its flags; the setter then corrects the
        // layout. The reverse order would undo the setter.
        copy->kind = image->kind;
        RasterImage_SetKindBinary8(copy.get());
    }
    return copy;
}

bool ReplaceWithPacked(RasterImage* image, const RasterImage& bytes)
{
    ImagePtr packed = PackedCopy(&bytes);
    if (packed) {
        packed->kind = image->kind;
        RasterImage_SetKindBits1(packed.get());
    }
    // An empty `packed` makes ReplaceContents answer null, which becomes false.
    return ReplaceContents(image, std::move(packed)) != nullptr;
}

} // namespace kit
