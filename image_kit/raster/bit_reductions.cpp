/*
 * Shrinks packed rows to byte maps that hold 1 where a cell has any ink and 0 elsewhere. The three
 * entry points differ only in the cell size they give MarkInkedCells, which combines the cell's
 * rows and tests its bits with one mask.
 */
#include "image_kit/raster/bit_reductions.h"

#include "image_kit/raster/pixels.h"

namespace kit {
namespace {

/// Marks the cells that hold ink. A cell lies within one byte column and is one or two rows high.
template <int kCellWidth, int kCellHeight>
RasterImage* MarkInkedCells(const RasterImage* image)
{
    constexpr int kCellsPerByte = 8 / kCellWidth;
    if (!RowsFitKind(image))
        return nullptr;
    // Byte cells include a partly used last byte: 13 pixels give 2 marks, but 6 when halved.
    const int width = kCellsPerByte == 1 ? BitPixels::RowBytes(image->width) : image->width / kCellWidth;
    ImagePtr result = CreateImage(width, image->height / kCellHeight, Binary8, kNoFill, image->context);
    for (int y = 0; result && y < result->height; ++y) {
        const uint8_t* upper = image->rows[y * kCellHeight];
        // The same row as `upper` when cells are one row high.
        const uint8_t* lower = image->rows[y * kCellHeight + kCellHeight - 1];
        uint8_t* marks = result->rows[y];
        for (int x = 0; x < width; ++x) {
            // For 2 x 2 cells, x = 5 lies in byte 1 and the mask is 0xC0 >> 2 = 0x30, which covers
            // pixels 10 and 11.
            const int cell = kLeftMasks[kCellWidth - 1] >> (x % kCellsPerByte * kCellWidth);
            marks[x] = ((upper[x / kCellsPerByte] | lower[x / kCellsPerByte]) & cell) != 0;
        }
    }
    return result.release();
}

} // namespace

RasterImage* RasterImage_Bits1ByteFlags(const RasterImage* image)
{
    return MarkInkedCells<8, 1>(image);
}

RasterImage* RasterImage_Bits1ByteFlagsHalfHeight(const RasterImage* image)
{
    return MarkInkedCells<8, 2>(image);
}

RasterImage* RasterImage_Bits1HalfSize(const RasterImage* image)
{
    return MarkInkedCells<2, 2>(image);
}

} // namespace kit
