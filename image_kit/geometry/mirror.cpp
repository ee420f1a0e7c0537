/*
 * Mirrors, flips and half-turns images on a duplicate of the picture or of a part of it. The
 * copying functions share CopyRearranged, which makes the duplicate and then applies one of the
 * in-place steps. Rows are mirrored pixel by pixel, except packed ones, which go through a table
 * of reversed bytes.
 */
#include "image_kit/geometry/mirror.h"

#include "image_kit/raster/duplicate.h"
#include "image_kit/raster/pixels.h"

#include <algorithm>
#include <array>

namespace kit {
namespace {

constexpr auto kReversedBits = [] {
    std::array<uint8_t, 256> table{};
    for (size_t byte = 0; byte < table.size(); ++byte) {
        // Bit x, counted from the low end, moves to the mask of pixel x.
        for (size_t x = 0; x < kSetMasks.size(); ++x)
            table[byte] |= (byte >> x & 1) != 0 ? kSetMasks[x] : uint8_t{0};
    }
    return table;
}();

template <class Pixels>
void MirrorRow(Pixels pixels, uint8_t* row, int width)
{
    // Pixels are swapped from both ends inwards. The middle one of an odd width stays, and a width
    // of 1 or less needs no work.
    for (int left = 0, right = width - 1; left < right; ++left, --right) {
        const auto held = pixels.Get(row, left);
        pixels.Set(row, left, pixels.Get(row, right));
        pixels.Set(row, right, held);
    }
}

// Being no template, this overload is preferred for BitPixels.
void MirrorRow(BitPixels pixels, uint8_t* row, int width)
{
    const int count = pixels.RowBytes(width);
    std::reverse(row, row + count);
    // The spare bits are now in front, and are shifted out.
    const int spare = 8 * count - width;
    for (int i = 0; i < count; ++i) {
        // row[i + 1] has not been rewritten yet, because i rises; going downwards would reverse it
        // twice. The last byte takes in zeros, which become the new spare bits.
        const int next = i + 1 < count ? kReversedBits[row[i + 1]] : 0;
        // For 12 pixels in 2 bytes, 4 bits are spare, so each result byte joins the low 4 bits of
        // its own reversed byte to the high 4 bits of the next.
        row[i] = static_cast<uint8_t>((kReversedBits[row[i]] << 8 | next) >> (8 - spare));
    }
}

void MirrorInPlace(RasterImage& image)
{
    WithPixels(image, [&](auto pixels) {
        for (int y = 0; y < image.height; ++y)
            MirrorRow(pixels, image.rows[y], image.width);
    });
}

void FlipInPlace(RasterImage& image)
{
    const int rowBytes = RasterImage_RowBytes(&image);
    // The contents are swapped, not the row pointers, so the row table keeps its order. An odd
    // middle row stays.
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(image.rows[top], image.rows[top] + rowBytes, image.rows[bottom]);
}

int CopyRearranged(const RasterImage* image, RasterImage** out, const KitRect* rect, void (*rearrange)(RasterImage&))
{
    // Without `out` no duplicate is made, as nobody could take it over. On failure `*out` is left
    // alone; on success the caller receives the copy.
    RasterImage* copy = out ? RasterImage_Duplicate(image, rect) : nullptr;
    if (!copy)
        return 0;
    rearrange(*copy);
    *out = copy;
    return 1;
}

} // namespace

// Pixel (x, y) ends at (width - 1 - x, height - 1 - y); the two steps could run in either order.
void HalfTurnInPlace(RasterImage& image)
{
    MirrorInPlace(image);
    FlipInPlace(image);
}

RasterImage* RasterImage_Mirror(const RasterImage* image, const KitRect* rect)
{
    // Stays null when the copy fails, and is then the answer.
    RasterImage* copy = nullptr;
    RasterImage_MirrorCopy(image, &copy, rect);
    return copy;
}

int RasterImage_MirrorCopy(const RasterImage* image, RasterImage** out, const KitRect* rect)
{
    return CopyRearranged(image, out, rect, MirrorInPlace);
}

int RasterImage_FlipCopy(const RasterImage* image, RasterImage** out, const KitRect* rect)
{
    return CopyRearranged(image, out, rect, FlipInPlace);
}

int RasterImage_HalfTurnCopy(const RasterImage* image, RasterImage** out, const KitRect* rect)
{
    return CopyRearranged(image, out, rect, HalfTurnInPlace);
}

int Matrix_ReverseRowsScratch(uint8_t** rows, int rowBytes, int rowCount)
{
    // Having nothing to work on also answers 1.
    if (!rows || rowBytes < 1 || rowCount < 1)
        return 1;
    // `from` and `to` must be different rows, since reverse_copy does not allow overlapping
    // ranges.
    const auto copyReversed = [&](int from, int to) { std::reverse_copy(rows[from], rows[from] + rowBytes, rows[to]); };

    int top = 1;
    int bottom = rowCount - 1;
    for (; top < bottom; ++top, --bottom) {
        copyReversed(bottom, top - 1);
        copyReversed(top, bottom);
    }
    if (top == bottom)
        copyReversed(bottom, top - 1);
    std::reverse(rows[bottom], rows[bottom] + rowBytes);
    std::fill_n(rows[0], rowBytes, 0);
    return 1;
}

} // namespace kit
