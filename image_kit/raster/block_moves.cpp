/*
 * Moves a rectangular block of pixels within one image, where source and target may overlap. Both
 * entry points let MovableBlock check the rectangle and cut it to the image, then move its rows
 * with MoveBytes. On success `rect` is rewritten to the source area that was really used; on
 * failure it stays unchanged.
 */
#include "image_kit/raster/block_moves.h"

#include "image_kit/base/memory.h"
#include "image_kit/raster/bit_rows.h"
#include "image_kit/raster/box_walks.h"

#include <optional>

namespace kit {
namespace {

std::optional<KitRect> MovableBlock(const RasterImage* image, const KitRect* rect)
{
    // A negative corner is refused, not cut. After cutting, at least two columns and two rows must
    // remain.
    if (!rect || !HasPixels(image) || rect->left < 0 || rect->top < 0)
        return std::nullopt;
    const KitRect block = CutBoxToImage(*image, *rect);
    return block.Width() > 1 && block.Height() > 1 ? std::optional(block) : std::nullopt;
}

/// All columns count bytes here.
void MoveBytes(RasterImage& image, const KitRect& bytes, int left, int top)
{
    // No row may be overwritten before it has moved.
    const bool upward = top <= bytes.top;
    // A block in rows 2 to 5 that moves to row 3 starts with row 5, because row 3 would otherwise
    // land on row 4 too early.
    for (int i = 0; i < bytes.Height(); ++i) {
        const int y = upward ? i : bytes.Height() - 1 - i;
        Mem_Move(image.rows[top + y] + left, image.rows[bytes.top + y] + bytes.left, bytes.Width());
    }
}

} // namespace

int RasterImage_MoveBlock(RasterImage* image, int dstX, int dstY, KitRect* rect)
{
    const auto block = MovableBlock(image, rect);
    if (!block || RasterImage_IsBits1(image) || dstX < 0 || dstX >= image->width - 1 || dstY < 0 ||
        dstY >= image->height - 1)
        return 0;
    // In an image 100 wide, a block of 40 columns sent to column 80 is cut to 20.
    const int width = std::min(block->Width(), image->width - dstX);
    const int height = std::min(block->Height(), image->height - dstY);
    *rect = MakeRect(block->left, block->top, block->left + width - 1, block->top + height - 1);
    MoveBytes(*image, *rect, dstX, dstY);
    return 1;
}

int RasterImage_MoveBlockToOrigin(RasterImage* image, KitRect* rect)
{
    const auto block = MovableBlock(image, rect);
    if (!block)
        return 0;
    *rect = *block;
    if (!RasterImage_IsBits1(image)) {
        MoveBytes(*image, *block, 0, 0);
        return 1;
    }
    // Packed rows move by whole bytes. A left edge of 13 gives a lead of 5: the move starts at
    // byte 1, `rect->left` becomes 8, and the block itself begins at column 5 of the target.
    const int lead = block->left % 8;
    rect->left = static_cast<int16_t>(block->left - lead);
    MoveBytes(*image, MakeRect(block->left / 8, block->top, block->right / 8, block->bottom), 0, 0);
    // The lead came from pixels left of the block, so it is blanked in the rows just written.
    for (int y = 0; y < block->Height(); ++y)
        ClearLeadingBits(image->rows[y], lead);
    return 1;
}

} // namespace kit
