/*
 * Joins two images of equal size into a new one, the second below or to the right of the first.
 * The first image decides the result's kind, and that kind decides whether both are placed by
 * PlaceOnColour or by PlaceOnGray. The result starts out black, so a part that is not placed stays
 * black.
 */
#include "image_kit/raster/side_by_side.h"

#include "image_kit/raster/box_walks.h"

#include <functional>

namespace kit {
namespace {

constexpr Rgb GrayColour(uint8_t gray)
{
    return {gray, gray, gray};
}

// `kind` is compared as a whole, so a Bits1 image or a kind word with flags matches nothing and
// leaves its area untouched.
void PlaceOnColour(const RasterImage& image, int kind, RasterImage& result, int left, int top)
{
    const KitRect all = BoxOfImage(image);
    if (kind == Rgb24)
        MapBox<RgbPixels, RgbPixels>(image, all, result, left, top, std::identity{});
    else if (kind == Gray8)
        MapBox<BytePixels, RgbPixels>(image, all, result, left, top, GrayColour);
    else if (kind == Binary8)
        MapBox<BytePixels, RgbPixels>(image, all, result, left, top,
                                      [](uint8_t ink) { return GrayColour(kInkToGray(ink)); });
}

// Goes by PlainKind, so flags do not matter here. The caller has already ruled out Rgb24, which
// the ink branch is not meant for.
void PlaceOnGray(const RasterImage& image, RasterImage& result, int left, int top)
{
    const KitRect all = BoxOfImage(image);
    if (PlainKind(image) == Gray8)
        MapBox<BytePixels, BytePixels>(image, all, result, left, top, std::identity{});
    else
        WithInkPixels(image, [&]<class Pixels>(Pixels) {
            MapBox<Pixels, BytePixels>(image, all, result, left, top, kInkToGray);
        });
}

} // namespace

RasterImage* RasterImage_ComposeSideBySide(const RasterImage* image, const RasterImage* second)
{
    if (!HasPixels(image) || !HasPixels(second) || BoxOfImage(*image) != BoxOfImage(*second))
        return nullptr;
    const RasterKind kind = PlainKind(*image);
    // An Rgb24 `image` accepts any kind of `second`; a Gray8 one accepts any but Rgb24, as colour
    // cannot be kept in a gray result.
    if (kind != Rgb24 && (kind != Gray8 || PlainKind(*second) == Rgb24))
        return nullptr;

    // Two images of 100 by 60 give 100 by 120 with the second at row 60; two of 60 by 100 give 120
    // by 100 with it at column 60. Squares go side by side. CreateImage refuses a sum above
    // kMaxImageSide, and `result` is then empty.
    const bool stacked = image->width > image->height;
    const int left = stacked ? 0 : image->width;
    const int top = stacked ? image->height : 0;
    ImagePtr result = CreateImage(left + image->width, top + image->height, kind, kBlack, image->context);
    if (result && kind == Rgb24) {
        // The kind is given as plain Rgb24 because PlainKind has settled it, so flags on the first
        // image do no harm. The second passes its whole kind word.
        PlaceOnColour(*image, Rgb24, *result, 0, 0);
        PlaceOnColour(*second, second->kind, *result, left, top);
    } else if (result) {
        PlaceOnGray(*image, *result, 0, 0);
        PlaceOnGray(*second, *result, left, top);
    }
    return result.release();
}

} // namespace kit
