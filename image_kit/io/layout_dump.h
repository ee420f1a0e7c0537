#pragma once

#include "image_kit/raster/raster_image.h"

#include <cstdint>

namespace kit {

/// A node of a layout tree. It does not own its children.
struct LayoutNode {
    uint16_t x;
    uint16_t y;
    uint16_t width;
    uint16_t height;
    uint16_t childCount;
    const LayoutNode* const* children;
};

/// Modes of RasterImage_SaveLayoutBmp, which say whose columns count bytes of eight pixels. Any other value: nobody's.
inline constexpr int kImageInByteColumns = 1;
inline constexpr int kNodesInByteColumns = 2;
inline constexpr int kBothInByteColumns = 3;

/// Draws the leaves of the tree with RasterImage_DrawBox. 0 for a null node, else 1.
int LayoutNode_Draw(RasterImage* image, const LayoutNode* node, int byteColumns);

/// Saves a copy of the image with the tree, if any, drawn in. 1, or 0 when the copy cannot be made or saved.
///
/// An image in byte columns is saved as Bits1 at eight times its width, and refused unless its rows are known to be
/// that long. They are in a Binary8 record (see RasterImage_DuplicatePackedAsBytes), and in a Bits1 record whose own
/// block of several rows shows it.
int RasterImage_SaveLayoutBmp(const RasterImage* image, const LayoutNode* root, const char* path, int mode);

} // namespace kit
