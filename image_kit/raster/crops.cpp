/*
 * Makes new records from a box of an image, either with converted pixels or as a view over the
 * source's rows. PartOf settles first which pixels are meant, using a placing function chosen by
 * the caller, and later steps rely on that part lying inside the source. The converting crops then
 * fill a zeroed image from CreateCrop, while the view builds a row table that points into the
 * source.
 */
#include "image_kit/raster/crops.h"

#include "image_kit/raster/bit_rows.h"
#include "image_kit/raster/box_walks.h"
#include "image_kit/raster/duplicate.h"
#include "image_kit/raster/gray_conversions.h"

#include <functional>
#include <optional>

namespace kit {
namespace {

// `place` is what sets the callers apart: FitBoxToImage may move a box, whereas CutBoxToImage only
// trims it. The source is checked before either of them reads its size.
std::optional<KitRect> PartOf(const RasterImage* source, const KitRect* box,
                              KitRect place(const RasterImage&, const KitRect&))
{
    if (!HasPixels(source))
        return std::nullopt;
    const KitRect part = box ? place(*source, *box) : BoxOfImage(*source);
    return CoversPixels(part) ? std::optional(part) : std::nullopt;
}

/// A zeroed image for `part`, with both sides divided by 2 to the power of `shift`.
ImagePtr CreateCrop(const RasterImage& source, const KitRect& part, RasterKind kind, int shift)
{
    // Halving rounds up, so that an odd last column or row keeps a pixel: a side of 5 gives (4 >>
    // 1) + 1 = 3. A shift of 0 leaves the side as it is.
    const auto reduced = [shift](int side) { return ((side - 1) >> shift) + 1; };
    ImagePtr crop = CreateImage(reduced(part.Width()), reduced(part.Height()), kind, 0, source.context);
    if (crop) {
        crop->xResolution = static_cast<int16_t>(source.xResolution >> shift);
        crop->yResolution = static_cast<int16_t>(source.yResolution >> shift);
    }
    return crop;
}

// Up to four source pixels fall on one crop pixel and are joined by OR, which works only because
// the crop starts out zeroed.
template <class Pixels>
void HalveInk(const RasterImage& source, const KitRect part, RasterImage& crop)
{
    VisitBox<Pixels>(source, part, [part, rows = crop.rows](int x, int y, uint8_t ink) {
        rows[(y - part.top) / 2][(x - part.left) / 2] |= ink != 0;
    });
}

// Expects rows that already start at the byte holding the left edge. For left 10 and width 9,
// `lead` is 2 and `end` is 11, so the view becomes 16 pixels wide, and the pixels before 2 and
// from 11 on are cleared.
void WidenToWholeBytes(RasterImage& view, const KitRect& part)
{
    const int lead = part.left % 8;
    const int end = lead + part.Width();
    view.width = static_cast<int16_t>(std::min(8 * BitPixels::RowBytes(end), kMaxImageSide));
    for (int y = 0; y < view.height; ++y) {
        ClearLeadingBits(view.rows[y], lead);
        ClearSpareBits(view.rows[y], end);
    }
}

} // namespace

RasterImage* RasterImage_CropToBinary(const RasterImage* source, const KitRect* box, int half)
{
    const auto part = PartOf(source, box, FitBoxToImage);
    if (!part || RasterImage_IsGray8(source))
        return nullptr;
    ImagePtr crop = CreateCrop(*source, *part, Binary8, half ? 1 : 0);
    if (!crop)
        return nullptr;
    if (half)
        RasterImage_SetHalfResolution(crop.get());
    if (HoldsInk(*source)) {
        WithInkPixels(*source, [&]<class Pixels>(Pixels) {
            if (half)
                HalveInk<Pixels>(*source, *part, *crop);
            else
                MapBox<Pixels, BytePixels>(*source, *part, *crop, 0, 0, std::identity{});
        });
    }
    return crop.release();
}

RasterImage* RasterImage_CropToGray(const RasterImage* source, const KitRect* box)
{
    const auto part = PartOf(source, box, FitBoxToImage);
    if (!part)
        return nullptr;
    // A given box goes to DuplicatePart because RasterImage_Duplicate would take a box one pixel
    // wide or high as a request for the whole image.
    if (PlainKind(*source) == Gray8)
        return box ? DuplicatePart(*source, *part).release() : RasterImage_Duplicate(source, nullptr);

    ImagePtr crop = CreateCrop(*source, *part, Gray8, 0);
    if (crop && HoldsInk(*source)) {
        WithInkPixels(*source, [&]<class Pixels>(Pixels) {
            MapBox<Pixels, BytePixels>(*source, *part, *crop, 0, 0, kInkToGray);
        });
    } else if (crop && PlainKind(*source) == Rgb24) {
        for (int y = 0; y < crop->height; ++y)
            BgrRowToGray(source->rows[part->top + y] + RgbPixels::RowBytes(part->left), crop->width, crop->rows[y]);
    }
    return crop.release();
}

RasterImage* RasterImage_CropView(const RasterImage* source, const KitRect* box, int share)
{
    if (!share)
        return RasterImage_Duplicate(source, box);
    const auto part = PartOf(source, box, CutBoxToImage);
    if (!part)
        return nullptr;
    // Width 0 gives a table of rows and no pixels.
    ImagePtr view = CreateImage(0, part->Height(), Binary8, 0, source->context);
    if (!view)
        return nullptr;
    // The real width is set only after creation, which is what keeps CreateImage from allocating
    // pixels that the view would not use.
    view->width = static_cast<int16_t>(part->Width());
    view->kind = source->kind;
    view->xResolution = source->xResolution;
    view->yResolution = source->yResolution;
    // The row pointers lead into the source's pixels, so the view must not count as their owner.
    view->rowStorage = RowsNotOwned;

    const bool packed = RasterImage_IsBits1(source);
    // A packed row can only start at a whole byte: left 10 gives offset 1, which is pixel 8, and
    // WidenToWholeBytes deals with the 2 pixels in between.
    const int offset = packed ? part->left / 8 : part->left * BytesPerPixel(*source);
    for (int y = 0; y < view->height; ++y)
        view->rows[y] = source->rows[part->top + y] + offset;
    if (packed && box)
        WidenToWholeBytes(*view, *part);
    return view.release();
}

} // namespace kit
