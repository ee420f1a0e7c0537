/*
 * Reduces colour pixels to gray with several formulas. MapToGray checks the image and runs a
 * per-pixel map into a new Gray8 image, which the callers either swap into the original through
 * ReplaceContents or hand out as a record of its own. BgrRowToGray stands apart: it works on bare
 * rows, and its caller answers for their length.
 */
#include "image_kit/raster/gray_conversions.h"

#include "image_kit/raster/pixels.h"

#include <algorithm>

namespace kit {
namespace {

uint8_t Average(Rgb colour)
{
    // The weights add up to 1000 while the shift divides by 1024, so full white gives 255000 >> 10
    // = 249.
    return static_cast<uint8_t>((334 * colour.r + 333 * (colour.g + colour.b)) >> 10);
}

bool HasRgbRows(const RasterImage* image)
{
    return RowsFitKind(image) && RasterImage_IsRgb24(image) && !RasterImage_IsBits1(image);
}

template <class Map>
ImagePtr MapToGray(const RasterImage* image, Map map)
{
    if (!HasRgbRows(image))
        return nullptr;
    ImagePtr gray = CreateImage(image->width, image->height, Gray8, kNoFill, image->context);
    if (gray)
        MapPixels<RgbPixels, BytePixels>(*image, *gray, map);
    return gray;
}

} // namespace

RasterImage* RasterImage_RgbToGray(RasterImage* image)
{
    return ReplaceContents(image, MapToGray(image, [](Rgb p) { return Luminance(p.r, p.g, p.b); }));
}

RasterImage* RasterImage_RgbToGrayMin(RasterImage* image)
{
    return ReplaceContents(image, MapToGray(image, [](Rgb p) { return std::min({p.r, p.g, p.b}); }));
}

RasterImage* RasterImage_RgbToGrayAverage(const RasterImage* image)
{
    ImagePtr gray = MapToGray(image, [](Rgb p) { return Average(p); });
    if (gray)
        gray->context = nullptr;
    return gray.release();
}

RasterImage* RasterImage_RgbGrayInPlace(RasterImage* image)
{
    if (!HasRgbRows(image))
        return nullptr;
    // The image can be both source and destination because each new pixel depends only on its own
    // old value.
    MapPixels<RgbPixels, RgbPixels>(*image, *image, [](Rgb p) {
        const uint8_t gray = Average(p);
        return Rgb{gray, gray, gray};
    });
    return image;
}

void BgrRowToGray(const uint8_t* bgr, int width, uint8_t* gray)
{
    // The weights add up to 100, so the result fits a byte, and the division rounds down: bytes
    // 10, 20, 30 give 2190 / 100 = 21.
    for (int x = 0; x < width; ++x, bgr += RgbPixels::kBytes)
        gray[x] = static_cast<uint8_t>((11U * bgr[0] + 59U * bgr[1] + 30U * bgr[2]) / 100);
}

} // namespace kit
