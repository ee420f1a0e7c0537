/*
 * Treats each row or column of byte pixels as a sequence of ink runs and gaps. Smearing copies the
 * runs that are long enough to a new image and leaves the source alone, while gap filling changes
 * the caller's rows in place.
 */
#include "image_kit/analysis/smearing.h"

#include <algorithm>

namespace kit {
namespace {

enum class Along { Rows, Columns };

template <Along Direction>
uint8_t& PixelOfLine(const RasterImage& image, int line, int position)
{
    // A line is a row or a column, and the position runs along it.
    return Direction == Along::Rows ? image.rows[line][position] : image.rows[position][line];
}

/// Eroding and then dilating by the same amount restores exactly the runs that the erosion did not wipe out.
template <Along Direction>
RasterImage* KeepLongRuns(int k, const RasterImage* image)
{
    if (k < 0 || !RowsFitBytePixels(image))
        return nullptr;
    ImagePtr result = CreateImage(image->width, image->height, Binary8, 0, image->context);
    const int lineCount = Direction == Along::Rows ? image->height : image->width;
    const int length = Direction == Along::Rows ? image->width : image->height;
    // If the image could not be created, the loop is skipped and null is answered.
    for (int line = 0; result && line < lineCount; ++line) {
        // At the end of a pass `end` is on a zero or past the line, so the increment steps over
        // that zero.
        for (int start = 0, end = 0; start < length; start = ++end) {
            while (end < length && PixelOfLine<Direction>(*image, line, end) != 0)
                ++end;
            // With k = 4 the limit is 5: a run of 4 disappears, and one of 5 stays whole.
            if (end - start < ShortestKeptRun(k))
                continue;
            for (int position = start; position < end; ++position)
                PixelOfLine<Direction>(*result, line, position) = 1;
        }
    }
    return result.release();
}

void FillShortGaps(uint8_t* row, int width, int maxGap)
{
    const auto isInk = [](uint8_t pixel) { return pixel != 0; };
    uint8_t* const end = row + width;
    // Starting at the first ink leaves the zeros before it alone.
    for (uint8_t* ink = std::find_if(row, end, isInk); ink != end;) {
        uint8_t* const gap = std::find(ink, end, 0);
        ink = std::find_if(gap, end, isInk);
        // Zeros that reach the row's end have no ink behind them and stay. The limit is exclusive:
        // a `maxGap` of 3 fills gaps of 1 or 2.
        if (ink != end && ink - gap < maxGap)
            std::fill(gap, ink, *ink);
    }
}

} // namespace

int Rows_FillShortGaps(uint8_t** rows, int maxGap, int height, int width)
{
    constexpr int kLeastSide = 3;
    if (!rows || maxGap < 1 || height < kLeastSide || width < kLeastSide)
        return 0;
    for (int y = 0; y < height; ++y)
        FillShortGaps(rows[y], width, maxGap);
    return 1;
}

RasterImage* RasterImage_SmearRows(int k, const RasterImage* image)
{
    return KeepLongRuns<Along::Rows>(k, image);
}

RasterImage* RasterImage_SmearColumns(int k, const RasterImage* image)
{
    return image && image->width >= ShortestKeptRun(k) ? KeepLongRuns<Along::Columns>(k, image) : nullptr;
}

} // namespace kit
