/*
 * Draws the outline of a rectangle straight into an image's pixels. Both entry points check the
 * box and the rows, let ClampedOutline bring the edges inside the image, and then have DrawEdges
 * paint four strips through the accessor that suits the kind. PaintBox checks no bounds, so the
 * clamping has to come first, and growth is allowed only where the wider strips still fit.
 */
#include "image_kit/raster/box_drawing.h"

#include "image_kit/raster/box_walks.h"

#include <algorithm>
#include <optional>

namespace kit {
namespace {

constexpr int kThickness = 3;

std::optional<KitRect> ClampedOutline(const RasterImage& image, const KitRect& rect)
{
    // An image without pixels has to leave here, because std::clamp may not be given a range such
    // as 0 to -1.
    if (!HasPixels(&image))
        return std::nullopt;
    const auto column = [&](int x) { return std::clamp(x, 0, image.width - 1); };
    const auto row = [&](int y) { return std::clamp(y, 0, image.height - 1); };
    const KitRect box = MakeRect(column(rect.left), row(rect.top), column(rect.right), row(rect.bottom));
    return CoversPixels(box) ? std::optional(box) : std::nullopt;
}

/// The sides grow outward by `growX`, the top and the bottom by `growY`.
template <class Pixels>
void DrawEdges(RasterImage& image, const KitRect& box, typename Pixels::Value value, int growX = 0, int growY = 0)
{
    // The top and bottom strips span only left to right and the side strips only top to bottom, so
    // growth never reaches the outer corner squares.
    PaintBox<Pixels>(image, MakeRect(box.left, box.top - growY, box.right, box.top), value);
    PaintBox<Pixels>(image, MakeRect(box.left, box.bottom, box.right, box.bottom + growY), value);
    PaintBox<Pixels>(image, MakeRect(box.left - growX, box.top, box.left, box.bottom), value);
    PaintBox<Pixels>(image, MakeRect(box.right, box.top, box.right + growX, box.bottom), value);
}

int Growth(int nearEdge, int farEdge, int size)
{
    // With size 10, edges 3 and 6 grow by 2 and reach columns 1 and 8. A far edge of 7 gives 7 + 3
    // = 10, which is not below 10, so neither edge grows.
    return nearEdge >= kThickness && farEdge + kThickness < size ? kThickness - 1 : 0;
}

Rgb BoxColour(int colour)
{
    if (colour == kBoxOrange)
        return {255, 128, 0};
    return colour == kBoxRed ? Rgb{255, 0, 0} : Rgb{0, 0, 255};
}

} // namespace

int RasterImage_DrawBox(RasterImage* image, const KitRect* rect)
{
    if (!rect || !RowsFitKind(image))
        return 0;
    const auto box = ClampedOutline(*image, *rect);
    if (!box)
        return 1;
    if (HoldsInk(*image))
        WithInkPixels(*image, [&]<class Pixels>(Pixels) { DrawEdges<Pixels>(*image, *box, 1); });
    else if (PlainKind(*image) == Gray8)
        DrawEdges<BytePixels>(*image, *box, kBlack);
    else if (PlainKind(*image) == Rgb24)
        DrawEdges<RgbPixels>(*image, *box, {kBlack, kBlack, kBlack});
    return 1;
}

int RasterImage_DrawThickBoxRgb(RasterImage* image, const KitRect* rect, int colour)
{
    if (!rect || !RowsFitKind(image))
        return 0;
    const auto box = ClampedOutline(*image, *rect);
    if (!box)
        return 1;
    if (image->kind & (Bits1 | Binary8 | Gray8))
        return 0;
    if (RasterImage_IsRgb24(image)) {
        DrawEdges<RgbPixels>(*image, *box, BoxColour(colour), Growth(box->left, box->right, image->width),
                             Growth(box->top, box->bottom, image->height));
    }
    return 1;
}

} // namespace kit
