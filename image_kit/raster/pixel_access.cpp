/*
 * Reads and writes single pixels and copies boxes out, after one shared check of the record's rows
 * and kind. Single-pixel calls also check the coordinates. Refusal comes before any store, so a
 * refused call leaves the caller's outputs as they were.
 */
#include "image_kit/raster/pixel_access.h"

#include "image_kit/raster/pixels.h"

#include <algorithm>
#include <utility>

namespace kit {
namespace {

// HasPixels comes first because it refuses null, which the flag tests would dereference. The Bits1
// bit refuses the image even beside another kind bit, since such rows are read as packed.
bool IsAccessible(const RasterImage* image)
{
    return HasPixels(image) && !RasterImage_IsBits1(image) && (image->kind & (Binary8 | Gray8 | Rgb24));
}

bool IsAccessibleAt(const RasterImage* image, int x, int y)
{
    return IsAccessible(image) && x >= 0 && x < image->width && y >= 0 && y < image->height;
}

// Both ends are inclusive. With size 10, 12 and -3 give 0 and 9, while 20 and 30 give 9 and 9, so
// a range outside the image yields its nearest edge. `size` must be at least 1, or std::clamp gets
// crossed bounds.
std::pair<int, int> OrderedWithin(int a, int b, int size)
{
    return {std::clamp(std::min(a, b), 0, size - 1), std::clamp(std::max(a, b), 0, size - 1)};
}

} // namespace

int RasterImage_GetPixel(const RasterImage* image, int x, int y, uint32_t* c0, uint32_t* c1, uint32_t* c2)
{
    if (!c0 || !c1 || !c2 || !IsAccessibleAt(image, x, y))
        return 0;
    const uint8_t* row = image->rows[y];
    const Rgb colour = RasterImage_IsRgb24(image) ? RgbPixels::Get(row, x) : Rgb{row[x], row[x], row[x]};
    *c0 = colour.r;
    *c1 = colour.g;
    *c2 = colour.b;
    return 1;
}

void RasterImage_SetPixel(RasterImage* image, int x, int y, uint32_t c0, uint32_t c1, uint32_t c2)
{
    if (!IsAccessibleAt(image, x, y))
        return;
    uint8_t* row = image->rows[y];
    if (RasterImage_IsRgb24(image))
        RgbPixels::Set(row, x, {static_cast<uint8_t>(c0), static_cast<uint8_t>(c1), static_cast<uint8_t>(c2)});
    else
        row[x] = Luminance(c0, c1, c2);
}

void RasterImage_CopyToBuffer(const RasterImage* image, const KitRect* box, uint8_t* out)
{
    if (!out || !IsAccessible(image))
        return;
    const KitRect corners = box ? *box : MakeRect(0, 0, image->width - 1, image->height - 1);
    const auto [left, right] = OrderedWithin(corners.left, corners.right, image->width);
    const auto [top, bottom] = OrderedWithin(corners.top, corners.bottom, image->height);
    // Columns 2 to 4 of rows 1 to 2 in Rgb24 need 3 * 3 * 2 = 18 bytes in `out`.
    const int pixelBytes = BytesPerPixel(*image);
    for (int y = top; y <= bottom; ++y)
        out = std::copy_n(image->rows[y] + left * pixelBytes, (right - left + 1) * pixelBytes, out);
}

} // namespace kit
