/*
 * Copies an image, or a part of it, into a new record that keeps the source's kind.
 * RasterImage_Duplicate checks the source and then chooses between CopyWhole and DuplicatePart;
 * the latter trusts its box, which is why FitBoxToImage runs first. The other entry points build
 * on that duplicate, one by swapping it into a caller's pointer and one by relabelling its rows.
 */
#include "image_kit/raster/duplicate.h"

#include "image_kit/raster/bit_rows.h"
#include "image_kit/raster/pixels.h"

#include <algorithm>
#include <utility>

namespace kit {
namespace {

/// The first and the last index.
std::pair<int, int> FitSpan(int first, int length, int size)
{
    // In a size of 100, first -5 with length 20 gives 0 to 19, and first 90 gives 90 to 99. A
    // length of 0 or less ends one before the start, which is a span of no pixels.
    const int start = first >= 0 && first < size ? first : 0;
    return {start, std::min(start + std::max(length, 0), size) - 1};
}

/// An edge of the region box as seen from `origin`, in a copy that is `size` long.
int16_t MovedEdge(int edge, int origin, int lowest, int size)
{
    return static_cast<int16_t>(std::min(std::max(edge - origin, lowest), size - 1));
}

ImagePtr CopyWhole(const RasterImage& source)
{
    ImagePtr copy = CreateImageLike(source, source.width, source.height, kNoFill);
    if (!copy)
        return nullptr;
    copy->left = source.left;
    copy->right = source.right;
    copy->top = source.top;
    copy->bottom = source.bottom;
    const int rowBytes = RasterImage_RowBytes(&source);
    for (int y = 0; y < source.height; ++y)
        std::copy_n(source.rows[y], rowBytes, copy->rows[y]);
    return copy;
}

} // namespace

ImagePtr DuplicatePart(const RasterImage& source, const KitRect& part)
{
    ImagePtr copy = CreateImageLike(source, part.Width(), part.Height(), kNoFill);
    if (!copy)
        return nullptr;
    // Left and top stop at 0, but right and bottom may turn negative. A region from 2 to 5 seen
    // from a part starting at 10 becomes 0 to -5, so it stays empty instead of gaining column 0.
    copy->left = MovedEdge(source.left, part.left, 0, copy->width);
    copy->right = MovedEdge(source.right, part.left, INT16_MIN, copy->width);
    copy->top = MovedEdge(source.top, part.top, 0, copy->height);
    copy->bottom = MovedEdge(source.bottom, part.top, INT16_MIN, copy->height);
    WithPixels(source, [&](auto pixels) {
        for (int y = 0; y < copy->height; ++y) {
            const uint8_t* row = source.rows[part.top + y];
            // A part of a packed row may start in the middle of a byte, so it is copied by bits;
            // the other kinds can be copied as a run of bytes.
            if constexpr (decltype(pixels)::kKind == Bits1)
                CopyBits(row, part.left, part.Width(), copy->rows[y]);
            else
                std::copy_n(row + pixels.RowBytes(part.left), pixels.RowBytes(part.Width()), copy->rows[y]);
        }
    });
    return copy;
}

KitRect FitBoxToImage(const RasterImage& image, const KitRect& box)
{
    const auto [left, right] = FitSpan(box.left, box.Width(), image.width);
    const auto [top, bottom] = FitSpan(box.top, box.Height(), image.height);
    return MakeRect(left, top, right, bottom);
}

RasterImage* RasterImage_Duplicate(const RasterImage* source, const KitRect* box)
{
    if (!RowsFitKind(source) || !source->rows)
        return nullptr;
    // The comparisons are strict, so a box with equal edges falls through to the whole copy.
    if (box && box->left < box->right && box->top < box->bottom)
        return DuplicatePart(*source, FitBoxToImage(*source, *box)).release();
    return CopyWhole(*source).release();
}

int RasterImage_ReplaceWithDuplicate(RasterImage** out, const RasterImage* source, const KitRect* box)
{
    // The copy is made before anything is freed, because `source` may be the very image that
    // `*out` holds.
    RasterImage* copy = out ? RasterImage_Duplicate(source, box) : nullptr;
    if (!copy)
        return 0;
    RasterImage_Free(out);
    *out = copy;
    return 1;
}

RasterImage* RasterImage_DuplicatePackedAsBytes(const RasterImage* source, const KitRect* box)
{
    RasterImage* copy = RasterImage_Duplicate(source, box);
    if (copy && RasterImage_IsBits1(copy)) {
        // The byte count has to be read while the copy still counts as Bits1. A row of 20 pixels
        // takes 3 bytes and so becomes 3 pixels wide, and a region edge at 17 moves to 17 >> 3 =
        // 2.
        copy->width = static_cast<int16_t>(RasterImage_RowBytes(copy));
        copy->left >>= 3;
        copy->right >>= 3;
        RasterImage_SetKindBinary8(copy);
    }
    return copy;
}

} // namespace kit
