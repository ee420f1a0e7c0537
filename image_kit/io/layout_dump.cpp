/*
 * Saves a picture of a layout tree drawn over a copy of its image. RasterImage_SaveLayoutBmp makes
 * the copy, widened eightfold if its columns count bytes, lets LayoutNode_Draw add the boxes and
 * passes the result to RasterImage_SaveBmp. The mode scales image and nodes separately, so that
 * both end up in pixels.
 */
#include "image_kit/io/layout_dump.h"

#include "image_kit/io/bmp_writer.h"
#include "image_kit/raster/box_drawing.h"
#include "image_kit/raster/duplicate.h"

namespace kit {
namespace {

ImagePtr CopyOfByteColumns(const RasterImage* image)
{
    if (!HasPixels(image) || 8 * image->width > kMaxImageSide)
        return nullptr;
    // Only then can the duplicate tell that packed rows are too short, and refuse them.
    const bool showsRowLength = image->rowStorage == RowsInOneBlock && image->height > 1;
    if (PlainKind(*image) != Binary8 && !(PlainKind(*image) == Bits1 && showsRowLength))
        return nullptr;
    // Width and kind are changed on a local record, so the caller's image keeps its own. A width
    // of 100 byte columns becomes 800 pixels.
    RasterImage inPixels = *image;
    inPixels.width = static_cast<int16_t>(8 * image->width);
    RasterImage_SetKindBits1(&inPixels);
    return ImagePtr(RasterImage_Duplicate(&inPixels, nullptr));
}

} // namespace

int LayoutNode_Draw(RasterImage* image, const LayoutNode* node, int byteColumns)
{
    if (!node)
        return 0;
    if (node->childCount == 0) {
        const int scale = byteColumns ? 8 : 1;
        // Both corners belong to the box. In byte columns, x 2 and width 3 span the pixels 16 to
        // 39.
        const KitRect box =
            MakeRect(scale * node->x, node->y, scale * (node->x + node->width) - 1, node->y + node->height - 1);
        RasterImage_DrawBox(image, &box);
    }
    // The answers of the children are ignored, so a null child is passed over and its siblings are
    // still drawn.
    for (int i = 0; node->children && i < node->childCount; ++i)
        LayoutNode_Draw(image, node->children[i], byteColumns);
    return 1;
}

int RasterImage_SaveLayoutBmp(const RasterImage* image, const LayoutNode* root, const char* path, int mode)
{
    const bool both = mode == kBothInByteColumns;
    const ImagePtr copy = both || mode == kImageInByteColumns ? CopyOfByteColumns(image)
                                                              : ImagePtr(RasterImage_Duplicate(image, nullptr));
    if (!copy)
        return 0;
    // A null root draws nothing, and the bare copy is saved.
    LayoutNode_Draw(copy.get(), root, both || mode == kNodesInByteColumns);
    return RasterImage_SaveBmp(copy.get(), path);
}

} // namespace kit
