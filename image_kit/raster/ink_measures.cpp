/*
 * Finds where an image has ink and counts it by row or column. RasterImage_InkBounds scans raw
 * bytes and turns byte positions into pixels only at the end, so one loop serves packed and
 * unpacked rows. The two counters share CountInk, which cuts the rectangle to the image and lets a
 * small function pick the counter for each pixel.
 */
#include "image_kit/raster/ink_measures.h"

#include "image_kit/raster/box_walks.h"

#include <algorithm>
#include <functional>

namespace kit {
namespace {

// The sums are made in 64 bits, so a large `x` plus `width` cannot overflow. In an image 100 wide,
// x -5 with width 20 gives columns 0 to 14, and x 120 gives 100 to 99, which visits nothing.
KitRect PartInside(const RasterImage& image, int64_t x, int64_t y, int width, int height)
{
    const auto within = [](int64_t edge, int size) { return static_cast<int>(std::clamp<int64_t>(edge, 0, size)); };
    return MakeRect(within(x, image.width), within(y, image.height), within(x + width, image.width) - 1,
                    within(y + height, image.height) - 1);
}

/// `counterOf(column, row)` says which of the `size` counters a pixel belongs to.
template <class CounterOf>
uint16_t* CountInk(const RasterImage* image, int x, int y, int width, int height, uint16_t* counts, int size,
                   CounterOf counterOf)
{
    if (!counts || !RowsFitKind(image) || PlainKind(*image) == Rgb24)
        return nullptr;
    // Counters for rows or columns outside the image are never visited, so they keep this zero.
    std::fill_n(counts, size, 0);
    WithInkPixels(*image, [&]<class Pixels>(Pixels) {
        VisitBox<Pixels>(*image, PartInside(*image, x, y, width, height), [=](int column, int row, uint8_t ink) {
            uint16_t& count = counts[counterOf(column, row)];
            count = static_cast<uint16_t>(count + (ink != 0));
        });
    });
    return counts;
}

} // namespace

int RasterImage_InkBounds(const RasterImage* image, int32_t* left, int32_t* top, int32_t* right, int32_t* bottom)
{
    if (!left || !top || !right || !bottom || !HasPixels(image))
        return 0;
    const int rowBytes = RasterImage_RowBytes(image);
    int firstByte = rowBytes;
    int lastByte = -1;
    for (int y = 0; y < image->height; ++y) {
        const uint8_t* row = image->rows[y];
        const int first = static_cast<int>(std::find_if(row, row + rowBytes, std::identity{}) - row);
        if (first == rowBytes)
            continue;
        // A negative `lastByte` means that no ink has been met yet, so only the first row with ink
        // sets the top.
        if (lastByte < 0)
            *top = y;
        *bottom = y;
        firstByte = std::min(firstByte, first);
        int last = rowBytes - 1;
        // Bytes up to `lastByte` cannot widen the box, so the search from the right stops there,
        // and `lastByte` never shrinks.
        while (last > lastByte && row[last] == 0)
            --last;
        lastByte = last;
    }
    if (lastByte < 0)
        return 0;

    // Bytes 1 to 2 of a packed row 20 pixels wide give left 8 and right min(23, 19) = 19. In other
    // kinds the division finds the pixel that owns the byte.
    const bool packed = RasterImage_IsBits1(image);
    *left = packed ? 8 * firstByte : firstByte / BytesPerPixel(*image);
    *right = packed ? std::min(8 * lastByte + 7, image->width - 1) : lastByte / BytesPerPixel(*image);
    return 1;
}

uint16_t* RasterImage_CountRowInk(const RasterImage* image, int x, int y, int width, int rows, uint16_t* counts)
{
    // Indices count from the requested `y`, not from the cut rectangle: with `y` -5, image row 0
    // goes to counter 5.
    return CountInk(image, x, y, width, rows, counts, rows, [y](int /*column*/, int row) { return row - y; });
}

uint16_t* RasterImage_CountColumnInk(const RasterImage* image, int x, int y, int width, int height, uint16_t* counts)
{
    return CountInk(image, x, y, width, height, counts, width, [x](int column, int /*row*/) { return column - x; });
}

} // namespace kit
