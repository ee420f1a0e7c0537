/*
 * Turns an image of one kind into another by running a row converter over each row of a newly
 * created image. Converted does the checks, the allocation and the loop. The variants in place
 * hand its result, which may be null, to ReplaceContents, so the old pixels are still intact while
 * the new ones are made.
 */
#include "image_kit/raster/conversions.h"

#include "image_kit/raster/bit_rows.h"
#include "image_kit/raster/pixels.h"

namespace kit {
namespace {

using RowConverter = void(const uint8_t* source, int width, uint8_t* dest);

void GrayRowToRgb(const uint8_t* gray, int width, uint8_t* rgb)
{
    for (int x = 0; x < width; ++x)
        RgbPixels::Set(rgb, x, {gray[x], gray[x], gray[x]});
}

ImagePtr Converted(const RasterImage* image, RasterKind from, RasterKind to, RowConverter convertRow)
{
    // The row check suits the source kind and must stand first, since it is what keeps a null
    // image from being dereferenced by the kind test.
    if (!(from == Bits1 ? RowsFitKind(image) : RowsFitBytePixels(image)) || !(image->kind & from))
        return nullptr;
    ImagePtr result = CreateImage(image->width, image->height, to, kNoFill, image->context);
    // A failed allocation skips the loop and is answered as null.
    for (int y = 0; result && y < image->height; ++y)
        convertRow(image->rows[y], image->width, result->rows[y]);
    return result;
}

} // namespace

RasterImage* RasterImage_Bits1ToBinary(const RasterImage* image)
{
    return Converted(image, Bits1, Binary8, UnpackRow).release();
}

RasterImage* RasterImage_Bits1ToBinaryInPlace(RasterImage* image)
{
    return ReplaceContents(image, Converted(image, Bits1, Binary8, UnpackRow));
}

RasterImage* RasterImage_BinaryToBits1InPlace(RasterImage* image)
{
    return ReplaceContents(image, PackedCopy(image));
}

ImagePtr PackedCopy(const RasterImage* image)
{
    return Converted(image, Binary8, Bits1, PackRow);
}

RasterImage* RasterImage_GrayToRgb(const RasterImage* image)
{
    // Converted passes on the source's context, so it is taken off again here.
    ImagePtr result = Converted(image, Gray8, Rgb24, GrayRowToRgb);
    if (result)
        result->context = nullptr;
    return result.release();
}

RasterImage* RasterImage_GrayToRgbInPlace(RasterImage* image)
{
    return ReplaceContents(image, Converted(image, Gray8, Rgb24, GrayRowToRgb));
}

} // namespace kit
