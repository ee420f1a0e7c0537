/*
 * Measures lists of rectangles, gathers the pixels under them and frees the lists. RectsOf turns a
 * null or empty list into an empty span, so the loops need no checks of their own.
 * RectList_GatherPixels first makes sure that the moved rectangles lie in the image, then sums
 * their areas, and only then lets Gather write into a block of exactly that many samples. A pixel
 * under two rectangles is counted and gathered twice.
 */
#include "image_interface/internal/rect_list.h"

#include "image_kit/base/memory.h"
#include "image_kit/raster/box_walks.h"
#include "image_kit/raster/gray_conversions.h"

#include <algorithm>
#include <span>
#include <utility>

namespace framework::core::ocr {
namespace {

using kit::KitRect;

std::span<const KitRect> RectsOf(const RectList* list)
{
    if (!list || !list->rects || list->count < 1)
        return {};
    return {list->rects, static_cast<size_t>(list->count)};
}

int64_t TotalArea(const RectList* list)
{
    // Summed in 64 bits, because three rectangles of 32,767 by 32,767 pixels already come to
    // 3,221,028,867, more than an `int` holds.
    int64_t area = 0;
    for (const KitRect& rect : RectsOf(list))
        area += int64_t{rect.Width()} * rect.Height();
    return area;
}

bool LiesInside(const RectList* list, const kit::RasterImage& image, int64_t dx, int64_t dy)
{
    const KitRect bounds = RectList_Bounds(list);
    // Edges are inclusive: in an image 100 wide, a right edge of 90 may move by 9 but not by 10.
    // The offsets are 64 bits wide, so the sums cannot overflow.
    return std::ranges::all_of(RectsOf(list), kit::CoversPixels) && bounds.left + dx >= 0 && bounds.top + dy >= 0 &&
           bounds.right + dx < image.width && bounds.bottom + dy < image.height;
}

PixelList* Gather(const RectList* list, int32_t count, const kit::RasterImage& image, int dx, int dy)
{
    auto pixels = kit::AllocRecord<PixelList>();
    auto samples = kit::AllocBlock<PixelSample>(count);
    if (!pixels || !samples)
        return nullptr;
    // The pointer advances without a bounds check. That holds only because `count` is the area of
    // these same rectangles and none of them leaves the image.
    PixelSample* next = samples.get();
    for (const KitRect& rect : RectsOf(list)) {
        const KitRect moved = kit::MakeRect(rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy);
        kit::VisitBox<kit::BytePixels>(image, moved, [&](int x, int y, uint8_t value) {
            *next++ = {value, static_cast<uint16_t>(x), static_cast<uint16_t>(y)};
        });
    }
    *pixels = {count, samples.release()};
    return pixels.release();
}

} // namespace

int RectList_Area(const RectList* list)
{
    return static_cast<int>(TotalArea(list));
}

KitRect RectList_Bounds(const RectList* list)
{
    if (!list)
        return {};
    // With no rectangles, this value stays in `left` and `top`, and MakeRect keeps its low 16
    // bits: 99,999 - 131,072 = -31,073.
    constexpr int kBeyondAnyEdge = 99999;
    int left = kBeyondAnyEdge;
    int top = kBeyondAnyEdge;
    int right = 0;
    int bottom = 0;
    for (const KitRect& rect : RectsOf(list)) {
        left = std::min<int>(left, rect.left);
        top = std::min<int>(top, rect.top);
        right = std::max<int>(right, rect.right);
        bottom = std::max<int>(bottom, rect.bottom);
    }
    return kit::MakeRect(left, top, right, bottom);
}

PixelList* RectList_GatherPixels(const RectList* list, const kit::RasterImage* image, int dx, int dy)
{
    if (!kit::HasPixels(image) || kit::RasterImage_IsBits1(image) || !LiesInside(list, *image, dx, dy))
        return nullptr;
    const int64_t area = TotalArea(list);
    // An empty list can pass LiesInside when `dx` and `dy` are large enough to bring its box at
    // -31,073 into the image, so a zero area is refused here.
    if (area == 0 || area > INT32_MAX)
        return nullptr;
    const auto count = static_cast<int32_t>(area);
    if (!kit::RasterImage_IsRgb24(image))
        return Gather(list, count, *image, dx, dy);
    const kit::ImagePtr gray(kit::RasterImage_RgbToGrayAverage(image));
    return gray ? Gather(list, count, *gray, dx, dy) : nullptr;
}

void RectList_Free(RectList** list)
{
    if (list)
        RectList_Release(std::exchange(*list, nullptr));
}

void PixelList_Free(PixelList** list)
{
    if (list && *list) {
        // The samples go first, because the pointer to them lies in the list's own block.
        kit::Mem_Free((*list)->samples);
        kit::Mem_Free(std::exchange(*list, nullptr));
    }
}

void RectList_Release(RectList* list)
{
    if (list)
        kit::Mem_Free(list->rects);
    kit::Mem_Free(list);
}

} // namespace framework::core::ocr
