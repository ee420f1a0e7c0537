/*
 * Cuts ink into solid rectangles by taking them out of a working copy one at a time.
 * RasterImage_SplitRects makes the copy and the list, then TakeRects scans from the top: it finds
 * a run, follows it down while the rows match, records the rectangle and clears it. The clearing
 * keeps the rectangles disjoint, since lower rows no longer show ink that was taken.
 */
#include "image_interface/internal/rect_split.h"

#include "image_kit/base/memory.h"
#include "image_kit/raster/box_walks.h"
#include "image_kit/raster/conversions.h"
#include "image_kit/raster/duplicate.h"

#include <algorithm>
#include <functional>

namespace framework::core::ocr {
namespace {

bool HasByteRow(const kit::RasterImage* image, int y)
{
    return kit::RowsFitBytePixels(image) && y >= 0 && y < image->height;
}

/// Moves the ink of `image` into `rects` and answers how many it took.
int32_t TakeRects(kit::RasterImage* image, kit::KitRect* rects)
{
    int32_t count = 0;
    for (int top = 0; top < image->height; ++top) {
        // The search starts right of `left`, hence -1 for column 0. In a row 0 1 1 0 1 it finds
        // columns 1 to 2, goes on from 2 and finds column 4 alone.
        for (int left = -1, right = 0; RasterImage_FindRun(image, &left, top, &right); left = right) {
            int bottom = top;
            // A row below the image answers 0, which ends the loop at the last row.
            while (RasterImage_IsSolidRowSpan(image, left, right, bottom + 1))
                ++bottom;
            rects[count] = kit::MakeRect(left, top, right, bottom);
            RasterImage_ClearRect(image, rects[count++]);
        }
    }
    return count;
}

} // namespace

RectList* RasterImage_SplitRects(kit::RasterImage* image)
{
    if (!kit::RowsFitKind(image) || !image->rows || !kit::HoldsInk(*image))
        return nullptr;
    const bool packed = kit::RasterImage_IsBits1(image);
    const kit::ImagePtr work(packed ? kit::RasterImage_Bits1ToBinary(image)
                                    : kit::RasterImage_Duplicate(image, nullptr));
    auto list = kit::AllocRecord<RectList>();
    // A chequerboard has the most.
    auto rects = kit::AllocBlock<kit::KitRect>(size_t{1} * image->width * image->height / 2 + 1);
    // Converting the caller's image comes last in this chain, so a failed allocation leaves it
    // unchanged.
    if (!work || !list || !rects || (packed && !kit::RasterImage_Bits1ToBinaryInPlace(image)))
        return nullptr;
    list->count = TakeRects(work.get(), rects.get());
    list->rects = rects.release();
    return list.release();
}

int RasterImage_FindRun(const kit::RasterImage* image, int* x, int y, int* xEnd)
{
    if (!x || !xEnd || !HasByteRow(image, y))
        return 0;
    const uint8_t* row = image->rows[y];
    const uint8_t* end = row + image->width;
    // The clamp keeps the start within the row. With a width of 8, an `*x` of 20 becomes 7, so the
    // search starts at the end and finds nothing; anything below -1 starts at column 0.
    const uint8_t* first = std::find_if(row + std::clamp(*x, -1, image->width - 1) + 1, end, std::identity{});
    if (first == end)
        return 0;
    *x = static_cast<int>(first - row);
    *xEnd = static_cast<int>(std::find(first, end, 0) - row) - 1;
    return 1;
}

int RasterImage_IsSolidRowSpan(const kit::RasterImage* image, int x0, int x1, int y)
{
    if (!HasByteRow(image, y) || !kit::RasterImage_IsBinary8(image))
        return 0;
    // Columns are 64 bits wide so that `x0 - 1` and `x1 + 1` below cannot overflow.
    const auto isInk = [&](int64_t x) { return x >= 0 && x < image->width && image->rows[y][x] != 0; };
    for (int x = x0; x <= x1; ++x) {
        if (!isInk(x))
            return 0;
    }
    // Ink just beside means a longer run: ink in columns 2 to 5 does not match a span of 2 to 4.
    return !isInk(int64_t{x0} - 1) && !isInk(int64_t{x1} + 1);
}

int RasterImage_ClearRect(kit::RasterImage* image, kit::KitRect rect)
{
    // A rectangle that changes when cut to the image reaches outside, and is refused whole instead
    // of being clipped.
    if (!kit::RowsFitBytePixels(image) || !kit::RasterImage_IsBinary8(image) ||
        kit::CutBoxToImage(*image, rect) != rect)
        return 0;
    kit::PaintBox<kit::BytePixels>(*image, rect, 0);
    return 1;
}

} // namespace framework::core::ocr
