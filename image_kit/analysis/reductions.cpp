/*
 * Shrinks an image by a whole factor: one shared loop checks the source, creates the smaller
 * record and asks a callback for the value of each block, which the two public functions supply.
 */
#include "image_kit/analysis/reductions.h"

#include "image_kit/geometry/ink_box.h"

namespace kit {
namespace {

/// `valueOfBlock` takes the block's top left corner.
template <class BlockValue>
RasterImage* Reduce(RasterImage* image, int k, bool freeSource, BlockValue valueOfBlock)
{
    if (k < 2 || !RowsFitBytePixels(image) || !image->rows)
        return nullptr;
    // The division drops leftover columns and rows: with k = 3, a width of 100 gives 33 pixels and
    // column 99 is not read.
    RasterImage* reduced = RasterImage_CreateBlank(image->width / k, image->height / k, 0);
    if (!reduced)
        return nullptr;
    reduced->xResolution = static_cast<int16_t>(image->xResolution / k);
    reduced->yResolution = static_cast<int16_t>(image->yResolution / k);
    for (int y = 0; y < reduced->height; ++y)
        for (int x = 0; x < reduced->width; ++x)
            reduced->rows[y][x] = valueOfBlock(x * k, y * k);
    // The callbacks read the source's rows, so it can go only after the last pixel. On the null
    // returns above, the caller still owns it.
    if (freeSource)
        RasterImage_Free(&image);
    return reduced;
}

} // namespace

RasterImage* RasterImage_ReduceBinary(RasterImage* image, int k, int freeSource)
{
    return Reduce(image, k, freeSource != 0, [&](int left, int top) {
        for (int y = top; y < top + k; ++y)
            if (RowHasInk(image->rows, y, left, left + k - 1))
                return true;
        return false;
    });
}

RasterImage* RasterImage_ReduceSample(RasterImage* image, int k, int freeSource)
{
    return Reduce(image, k, freeSource != 0, [&](int left, int top) { return image->rows[top][left]; });
}

} // namespace kit
