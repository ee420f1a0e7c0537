#pragma once

#include "image_kit/raster/raster_record.h"

#include <cstdint>

// How a pixel is read and written in each of the three row layouts, so that a walk over pixels is written once.
// Nothing here checks its arguments.

namespace kit {

struct Rgb {
    uint8_t r;
    uint8_t g;
    uint8_t b;

    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

/// The brightness of a colour as the eye weighs it.
constexpr uint8_t Luminance(uint32_t red, uint32_t green, uint32_t blue)
{
    return static_cast<uint8_t>((306 * red + 601 * green + 117 * blue) >> 10);
}

/// Bits1 rows. A pixel reads as 0 or 1, and any non-zero value is written as ink.
struct BitPixels {
    using Value = uint8_t;
    static constexpr RasterKind kKind = Bits1;

    static constexpr int RowBytes(int width) { return (width + 7) >> 3; }
    static Value Get(const uint8_t* row, int x) { return (row[x >> 3] >> (~x & 7)) & 1; }
    static void Set(uint8_t* row, int x, Value ink)
    {
        row[x >> 3] = static_cast<uint8_t>((row[x >> 3] & kClearMasks[x & 7]) | (ink != 0) << (~x & 7));
    }
};

/// Binary8 and Gray8 rows.
struct BytePixels {
    using Value = uint8_t;
    static constexpr RasterKind kKind = Gray8;

    static constexpr int RowBytes(int width) { return width; }
    static Value Get(const uint8_t* row, int x) { return row[x]; }
    static void Set(uint8_t* row, int x, Value value) { row[x] = value; }
};

struct RgbPixels {
    using Value = Rgb;
    static constexpr RasterKind kKind = Rgb24;
    static constexpr int kBytes = 3;

    static constexpr int RowBytes(int width) { return kBytes * width; }
    static Value Get(const uint8_t* row, int x)
    {
        const uint8_t* pixel = row + RowBytes(x);
        return {pixel[0], pixel[1], pixel[2]};
    }
    static void Set(uint8_t* row, int x, Value colour)
    {
        uint8_t* pixel = row + RowBytes(x);
        pixel[0] = colour.r;
        pixel[1] = colour.g;
        pixel[2] = colour.b;
    }
};

/// Of an image that is not Bits1.
inline int BytesPerPixel(const RasterImage& image)
{
    return image.kind & Rgb24 ? RgbPixels::kBytes : 1;
}

/// Answers `walk(pixels)` with the accessor for the rows of `image`, whatever flags its kind carries.
template <class Walk>
auto WithPixels(const RasterImage& image, Walk&& walk)
{
    if (image.kind & Bits1)
        return walk(BitPixels{});
    if (image.kind & Rgb24)
        return walk(RgbPixels{});
    return walk(BytePixels{});
}

/// The kind that names the layout of the rows of `image`: Bits1, Rgb24, or Gray8 for one byte a pixel.
inline RasterKind LayoutKind(const RasterImage& image)
{
    return WithPixels(image, [](auto pixels) { return pixels.kKind; });
}

/// Sets every pixel of `dest` to `map` of the same pixel of `source`, which is at least as large and may be `dest`.
template <class From, class To, class Map>
void MapPixels(const RasterImage& source, RasterImage& dest, Map map)
{
    // Held in locals: a store through a byte pointer might change any field, for all that the compiler knows.
    const int width = dest.width;
    for (int y = 0; y < dest.height; ++y) {
        const uint8_t* from = source.rows[y];
        uint8_t* to = dest.rows[y];
        for (int x = 0; x < width; ++x)
            To::Set(to, x, map(From::Get(from, x)));
    }
}

} // namespace kit
