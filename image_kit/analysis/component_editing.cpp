/*
 * Edits labelled components together with the rows they were found in. Erasing and removing walk a
 * component's own pixel list, so other ink inside its box stays, while the scaled erase clears a
 * whole box because the list belongs to a smaller copy. Coordinates that may fall outside the
 * image are clamped to its edges before they index a row.
 */
#include "image_kit/analysis/component_editing.h"

#include "image_kit/base/memory.h"
#include "image_kit/raster/raster_image.h"

#include <algorithm>

namespace kit {
namespace {

// `size` must be at least 1: std::clamp is undefined when its upper bound, here size - 1, lies
// below the lower one.
int Clamped(int64_t coordinate, int size)
{
    return static_cast<int>(std::clamp<int64_t>(coordinate, 0, size - 1));
}

KitRect ClampedBox(const RasterImage& image, int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    return MakeRect(Clamped(left, image.width), Clamped(top, image.height), Clamped(right, image.width),
                    Clamped(bottom, image.height));
}

int64_t CountInk(const RasterImage& image, const KitRect& box)
{
    int64_t count = 0;
    for (int y = box.top; y <= box.bottom; ++y)
        count += box.Width() - std::count(image.rows[y] + box.left, image.rows[y] + box.right + 1, 0);
    return count;
}

bool IsIsolated(const RasterImage& image, const KitRect& box)
{
    const int reach = std::max(box.Width(), box.Height());
    const KitRect surroundings =
        ClampedBox(image, box.left - reach - 1, box.top - reach - 1, box.right + reach - 1, box.bottom + reach - 1);
    // The surroundings contain the box, so equal counts mean that they hold no ink outside it.
    return CountInk(image, surroundings) == CountInk(image, box);
}

} // namespace

void Component_Erase(ComponentRecord* record, uint8_t** rows)
{
    if (!record || !record->pixels || !rows)
        return;
    for (const auto [x, y] : record->Pixels())
        rows[y][x] = 0;
    record->removed = 1;
}

void Components_Remove(ComponentList* list, int index, uint8_t** rows)
{
    if (!list || !rows || index < 0 || index >= list->count || list->records[index].Pixels().empty())
        return;
    Component_Erase(&list->records[index], rows);
    // Only the records move. Their `pixels` still point into `coords`, where the run of the
    // removed component stays behind unused.
    std::shift_left(list->records + index, list->records + list->count, 1);

    const size_t size = --list->count * sizeof(ComponentRecord);
    void* smaller = Mem_Realloc(list->records, size, size + sizeof(ComponentRecord));
    // Null for a size other than 0 leaves the old, larger block in place, and the lowered count
    // holds for that one too.
    if (smaller || size == 0)
        list->records = static_cast<ComponentRecord*>(smaller);
}

void Components_Flip180(ComponentList* list, int width, int height)
{
    if (!list)
        return;
    const auto flipped = [&](ComponentPixel pixel) {
        return ComponentPixel{static_cast<uint16_t>(int64_t{width} - 1 - pixel.x),
                              static_cast<uint16_t>(int64_t{height} - 1 - pixel.y)};
    };
    for (ComponentRecord& record : list->Records()) {
        if (record.removed)
            continue;
        // Turning swaps the ends: in a width of 100, columns 10 to 30 become 69 to 89. Both
        // corners are computed before a field is written, since each new minimum comes from an old
        // maximum.
        const ComponentPixel least = flipped({record.maxX, record.maxY});
        const ComponentPixel most = flipped({record.minX, record.minY});
        record.minX = least.x;
        record.minY = least.y;
        record.maxX = most.x;
        record.maxY = most.y;
        std::ranges::transform(record.Pixels(), record.pixels, flipped);
    }
}

void Component_EraseScaled(const ComponentRecord* record, RasterImage* image, int k, int mode)
{
    if (!record || k < 1 || !RowsFitBytePixels(image) || !HasPixels(image))
        return;
    const int64_t factor = k;
    const KitRect box =
        ClampedBox(*image, record->minX * factor, record->minY * factor, record->maxX * factor, record->maxY * factor);
    if (box.Width() < 1 || box.Height() < 1 || (mode != 0 && !IsIsolated(*image, box)))
        return;
    for (int y = box.top; y <= box.bottom; ++y)
        std::fill_n(image->rows[y] + box.left, box.Width(), 0);
}

int Component_PlotShifted(uint8_t** rows, int height, int width, const ComponentRecord* record, int dy)
{
    if (rows && record && width > 0 && height > 0) {
        // With minX 40, a pixel of column 43 lands in column 4.
        for (const auto [x, y] : record->Pixels())
            rows[Clamped(int64_t{y} - dy, height)][Clamped(x - record->minX + 1, width)] = 1;
    }
    return 1;
}

} // namespace kit
