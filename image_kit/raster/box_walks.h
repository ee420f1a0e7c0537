#pragma once

#include "image_kit/raster/pixels.h"
#include "image_kit/raster/raster_image.h"

#include <algorithm>
#include <cstdint>

// Boxes inside an image, and walks over their pixels. A walk does not check its box: cut it to the image first.

namespace kit {

inline KitRect BoxOfImage(const RasterImage& image)
{
    return MakeRect(0, 0, image.width - 1, image.height - 1);
}

/// What of `box` lies inside the image, which may be no pixels.
inline KitRect CutBoxToImage(const RasterImage& image, const KitRect& box)
{
    return MakeRect(std::max<int>(box.left, 0), std::max<int>(box.top, 0), std::min<int>(box.right, image.width - 1),
                    std::min<int>(box.bottom, image.height - 1));
}

constexpr bool CoversPixels(const KitRect& box)
{
    return box.left <= box.right && box.top <= box.bottom;
}

/// Calls `visit(x, y, pixel)` row by row.
template <class Pixels, class Visit>
void VisitBox(const RasterImage& image, const KitRect box, Visit visit)
{
    for (int y = box.top; y <= box.bottom; ++y) {
        const uint8_t* row = image.rows[y];
        for (int x = box.left; x <= box.right; ++x)
            visit(x, y, Pixels::Get(row, x));
    }
}

template <class Pixels>
void PaintBox(RasterImage& image, const KitRect box, typename Pixels::Value value)
{
    for (int y = box.top; y <= box.bottom; ++y) {
        uint8_t* row = image.rows[y];
        for (int x = box.left; x <= box.right; ++x)
            Pixels::Set(row, x, value);
    }
}

/// Writes `map` of the pixels in `box` of `source` to `dest`, where the box's top left corner goes to `left`, `top`.
template <class From, class To, class Map>
void MapBox(const RasterImage& source, const KitRect box, RasterImage& dest, int left, int top, Map map)
{
    for (int y = 0; y < box.Height(); ++y) {
        const uint8_t* from = source.rows[box.top + y];
        uint8_t* to = dest.rows[top + y];
        for (int x = 0; x < box.Width(); ++x)
            To::Set(to, left + x, map(From::Get(from, box.left + x)));
    }
}

/// Calls `walk(pixels)` with the accessor for a Bits1 image or for one of a byte a pixel.
template <class Walk>
void WithInkPixels(const RasterImage& image, Walk&& walk)
{
    if (RasterImage_IsBits1(&image))
        walk(BitPixels{});
    else
        walk(BytePixels{});
}

/// A map for MapBox: ink becomes black and the rest white.
inline constexpr auto kInkToGray = [](uint8_t ink) { return ink ? kBlack : kWhite; };

} // namespace kit
