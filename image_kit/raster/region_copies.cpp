/*
 * Copies a box of pixels between two images at unchanged coordinates, in three variants that
 * differ in the kinds they accept. Each first refuses unsuitable images, then lets BeginCopy cut
 * the box and, without a box, write the resolutions, and only then moves pixels. That order
 * matters because BeginCopy is the first step to change `dest`, so any refusal must come before it
 * or from it. CopyInk converts between ink formats, while CopyBytes moves bytes as they are.
 */
#include "image_kit/raster/region_copies.h"

#include "image_kit/base/memory.h"
#include "image_kit/raster/box_walks.h"

#include <functional>
#include <optional>

namespace kit {
namespace {

/// The pixels to copy, if any. Once it has answered them, the copy must go ahead.
std::optional<KitRect> BeginCopy(RasterImage& dest, const RasterImage& source, const KitRect* box)
{
    // With no box, a source of 100 by 50 and a `dest` of 80 by 60 share columns 0 to 79 and rows 0
    // to 49.
    const KitRect region = CutBoxToImage(dest, CutBoxToImage(source, box ? *box : BoxOfImage(source)));
    if (!CoversPixels(region))
        return std::nullopt;
    if (!box) {
        dest.xResolution = source.xResolution;
        dest.yResolution = source.yResolution;
    }
    return region;
}

// Takes one byte for each column. A Bits1 row of 80 pixels has only 10 bytes, so callers must keep
// that kind out.
void CopyBytes(RasterImage& dest, const RasterImage& source, const KitRect& region)
{
    for (int y = region.top; y <= region.bottom; ++y)
        Mem_Move(dest.rows[y] + region.left, source.rows[y] + region.left, region.Width());
}

// `From` reads the source as 0 or non-zero. BitPixels::Set stores any non-zero value as a set bit,
// Binary8 takes the value unchanged, and Gray8 needs kInkToGray because there 0 is black. An Rgb24
// `dest` matches no branch.
template <class From>
void CopyInk(RasterImage& dest, const RasterImage& source, const KitRect& region)
{
    if (PlainKind(dest) == Bits1)
        MapBox<From, BitPixels>(source, region, dest, region.left, region.top, std::identity{});
    else if (PlainKind(dest) == Binary8)
        MapBox<From, BytePixels>(source, region, dest, region.left, region.top, std::identity{});
    else if (PlainKind(dest) == Gray8)
        MapBox<From, BytePixels>(source, region, dest, region.left, region.top, kInkToGray);
}

} // namespace

int RasterImage_CopyRegion(RasterImage* dest, const RasterImage* source, const KitRect* box)
{
    if (!HasPixels(dest) || !HasPixels(source) || RasterImage_IsGray8(source))
        return 0;
    const auto region = BeginCopy(*dest, *source, box);
    if (region && PlainKind(*source) == Bits1)
        CopyInk<BitPixels>(*dest, *source, *region);
    else if (region && PlainKind(*source) == Binary8)
        CopyInk<BytePixels>(*dest, *source, *region);
    // Tells whether a region was left, not whether pixels were written: an Rgb24 source gets 1
    // here with no pixel copied.
    return region.has_value();
}

int RasterImage_CopyRegionGray8(RasterImage* dest, const RasterImage* source, const KitRect* box)
{
    if (!HasPixels(dest) || !HasPixels(source) || RasterImage_IsBinary8(dest) || RasterImage_IsBinary8(source))
        return 0;
    const auto region = BeginCopy(*dest, *source, box);
    // The refusal above looks at the Binary8 bit alone, so Bits1 and Rgb24 images get this far and
    // are passed over here.
    if (region && PlainKind(*source) == Gray8 && PlainKind(*dest) == Gray8)
        CopyBytes(*dest, *source, *region);
    return region.has_value();
}

int RasterImage_CopyRegionRaw(RasterImage* dest, const RasterImage* source, const KitRect* box)
{
    if (!HasPixels(dest) || !HasPixels(source) || RasterImage_IsBits1(dest) || RasterImage_IsBits1(source))
        return 0;
    // Without a box `dest` takes the source's kind below. Rows of 10 one-byte pixels would then be
    // read as 30 bytes long. It has to be tested before BeginCopy changes the resolutions.
    if (!box && RasterImage_IsRgb24(source) && !RasterImage_IsRgb24(dest))
        return 0;
    const auto region = BeginCopy(*dest, *source, box);
    if (!region)
        return 0;
    CopyBytes(*dest, *source, *region);
    if (!box) {
        dest->kind = source->kind;
        dest->attributes = source->attributes;
        dest->left = source->left;
        dest->right = source->right;
        dest->top = source->top;
        dest->bottom = source->bottom;
    }
    return 1;
}

} // namespace kit
