/*
 * Overwrites pixels of an image in place, chosen by blank columns, by a box or by a mask. Each
 * entry point finishes its checks before the first write, so a refusal leaves the image as it was.
 * The helpers work on rows directly and rely on those checks; packed rows need extra care where a
 * boundary falls inside a byte.
 */
#include "image_kit/raster/erasing.h"

#include "image_kit/raster/bit_rows.h"
#include "image_kit/raster/box_walks.h"

#include <algorithm>

namespace kit {
namespace {

constexpr int kWidestEdgeInk = 50;

bool IsBlankColumn(const RasterImage& image, int x)
{
    return std::all_of(image.rows, image.rows + image.height, [x](const uint8_t* row) { return row[x] == 0; });
}

// Nothing is written until a blank column turns up, so an edge whose ink runs on past the search
// limit stays whole. `inward` is 1 from the left edge and -1 from the right, hence the min and max
// when the box is made.
void ClearUpToBlankColumn(RasterImage& image, int edge, int inward)
{
    for (int i = 0; i < std::min<int>(image.width, kWidestEdgeInk); ++i) {
        if (const int x = edge + i * inward; IsBlankColumn(image, x)) {
            PaintBox<BytePixels>(image, MakeRect(std::min(edge, x), 0, std::max(edge, x), image.height - 1), 0);
            return;
        }
    }
}

/// Fills the columns before `keptBegin` and those from `keptEnd` on.
void FillRowEnds(const RasterImage& image, uint8_t* row, int keptBegin, int keptEnd, uint8_t value)
{
    uint8_t* rowEnd = row + RasterImage_RowBytes(&image);
    if (!RasterImage_IsBits1(&image)) {
        std::fill_n(row, keptBegin * BytesPerPixel(image), value);
        std::fill(row + keptEnd * BytesPerPixel(image), rowEnd, value);
        return;
    }
    // std::fill_n returns the byte after the filled ones, which is the one that the edge divides.
    // With `keptBegin` 11, byte 0 is filled and the first 3 pixels of byte 1 are cleared.
    ClearLeadingBits(std::fill_n(row, keptBegin / 8, value), keptBegin % 8);
    if (keptEnd < image.width) {
        // With `keptEnd` 13, pixels 13 to 15 are cleared within byte 1 and the fill goes on from
        // byte 2.
        ClearSpareBits(row, keptEnd);
        std::fill(row + BitPixels::RowBytes(keptEnd), rowEnd, value);
    }
}

template <class Pixels>
void ClearUnmasked(RasterImage& image, const RasterImage& mask)
{
    const int shift = RasterImage_IsHalfResolution(&image) ? 1 : 0;
    // A mask 10 wide reaches image column 9 << 1 = 18 at half resolution. Columns beyond the limit
    // are left alone, not cleared.
    const int right = std::min(image.width - 1, (mask.width - 1) << shift);
    const int bottom = std::min(image.height - 1, (mask.height - 1) << shift);
    for (int y = 0; y <= bottom; ++y) {
        const uint8_t* keep = mask.rows[y >> shift];
        uint8_t* row = image.rows[y];
        for (int x = 0; x <= right; ++x) {
            if (!keep[x >> shift])
                Pixels::Set(row, x, 0);
        }
    }
}

} // namespace

int RasterImage_ClearEdgeColumns(RasterImage* image)
{
    if (!RowsFitBytePixels(image) || !image->rows)
        return 0;
    ClearUpToBlankColumn(*image, 0, 1);
    ClearUpToBlankColumn(*image, image->width - 1, -1);
    return 1;
}

int RasterImage_FillOutsideBox(RasterImage* image, const KitRect* box, uint8_t value)
{
    if (!box || !RowsFitKind(image))
        return 0;
    // The edges themselves are overwritten: left 4 and right 9 keep columns 5 to 8. Clamping lets
    // the box reach beyond the image without moving a write out of the row.
    const int keptBegin = std::clamp<int>(box->left + 1, 0, image->width);
    const int keptEnd = std::clamp<int>(box->right, 0, image->width);
    for (int y = 0; y < image->height; ++y) {
        if (y > box->top && y < box->bottom)
            FillRowEnds(*image, image->rows[y], keptBegin, keptEnd, value);
        else
            std::fill_n(image->rows[y], RasterImage_RowBytes(image), value);
    }
    return 1;
}

int RasterImage_AndMask(RasterImage* image, const RasterImage* mask)
{
    if (!RowsFitKind(image) || !image->rows || !RowsFitKind(mask) || !mask->rows || (mask->kind & (Bits1 | Gray8)))
        return 0;
    if (PlainKind(*mask) == Binary8 && HoldsInk(*image))
        WithInkPixels(*image, [&]<class Pixels>(Pixels) { ClearUnmasked<Pixels>(*image, *mask); });
    return 1;
}

} // namespace kit
