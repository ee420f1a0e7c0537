/*
 * Finds connected components by flood fill, using the rows themselves as the record of what has
 * been visited. Label first turns all ink of the area into 2, then scans for a remaining 2 and
 * lets Grow turn everything connected to it into 1, so no pixel is taken twice. The pixels of all
 * components lie one run after another in the single block `coords`, and each record points at its
 * own run. The public functions differ in area, scan order and in what happens when the records
 * run out.
 */
#include "image_kit/analysis/components.h"

#include "image_kit/base/error_slot.h"
#include "image_kit/base/memory.h"

#include <algorithm>
#include <cstring>

namespace kit {
namespace {

constexpr uint8_t kLabelled = 1;
// Ink that no component has taken yet. It must differ from 0 and from kLabelled, as both the scan
// and Grow look for exactly this value.
constexpr uint8_t kUnreached = 2;
constexpr size_t kPixelsPerRecord = 10;
constexpr int kTallestSmallImage = 300;

/// Edges included.
struct Area {
    int left;
    int top;
    int right;
    int bottom;

    int Width() const { return right - left + 1; }
    // Keeps out negative and reversed areas, so the loops and the narrowing of coordinates to 16
    // bits can rely on it.
    bool IsPossible() const
    {
        return left >= 0 && top >= 0 && left <= right && top <= bottom && right < kMaxImageSide &&
               bottom < kMaxImageSide;
    }
};

Area WholeArea(int width, int height)
{
    // A width or height of 0 or less gives a last index of -1, which IsPossible refuses.
    return {0, 0, std::max(width, 0) - 1, std::max(height, 0) - 1};
}

enum class ScanOrder { Rows, Columns };
enum class WhenFull { LeaveOut, Fail, FailAndReport };

// Rewrites the ink of the area and counts it; bytes outside the area stay as they are and so never
// join a component. The count sizes both blocks of the list.
size_t MarkInk(uint8_t** rows, Area area)
{
    size_t inkCount = 0;
    for (int y = area.top; y <= area.bottom; ++y) {
        unsigned inRow = 0;
        for (uint8_t& pixel : std::span(rows[y] + area.left, area.Width())) {
            inRow += pixel != 0;
            pixel = pixel != 0 ? kUnreached : 0;
        }
        inkCount += inRow;
    }
    return inkCount;
}

// Gives ink that is still 2 its final value 1, so that a labelling that fails leaves no
// half-scanned state in the rows.
void UnmarkInk(uint8_t** rows, Area area)
{
    for (int y = area.top; y <= area.bottom; ++y)
        std::replace(rows[y] + area.left, rows[y] + area.right + 1, kUnreached, kLabelled);
}

/// Calls `visit(x, y)` for each pixel that is still unreached when the scan comes to it, until that answers false.
template <class Visitor>
bool ForEachSeed(uint8_t** rows, Area area, ScanOrder order, Visitor visit)
{
    if (order == ScanOrder::Columns) {
        for (int x = area.left; x <= area.right; ++x)
            for (int y = area.top; y <= area.bottom; ++y)
                if (rows[y][x] == kUnreached && !visit(x, y))
                    return false;
        return true;
    }
    for (int y = area.top; y <= area.bottom; ++y) {
        uint8_t* const end = rows[y] + area.right + 1;
        // The search resumes at the seed itself, not after it. A visitor that answers true must
        // therefore have changed that byte, as Grow does, or the loop would find it again for
        // ever.
        for (uint8_t* seed = rows[y] + area.left;
             (seed = static_cast<uint8_t*>(std::memchr(seed, kUnreached, end - seed)));)
            if (!visit(static_cast<int>(seed - rows[y]), y))
                return false;
    }
    return true;
}

/// Breadth first from a seed. `queue` is the component's own list of pixels.
ComponentRecord Grow(uint8_t** rows, Area area, bool diagonals, int seedX, int seedY, ComponentPixel* queue)
{
    // The run is output and work list at once: `next` reads behind `end`, and the fill is over
    // when it catches up. A pixel is relabelled before it is appended, so it enters once, and all
    // runs together need no more than the counted ink.
    ComponentPixel* end = queue;
    const auto reach = [&](bool isInside, int x, int y) {
        // `isInside` is tested first, so a neighbour beyond the area is never read.
        if (isInside && rows[y][x] == kUnreached) {
            rows[y][x] = kLabelled;
            *end++ = {static_cast<uint16_t>(x), static_cast<uint16_t>(y)};
        }
    };
    reach(true, seedX, seedY);

    // Valid only because the seed was still unreached, which put it at the head of the queue.
    ComponentPixel least = *queue;
    ComponentPixel most = *queue;
    for (const ComponentPixel* next = queue; next != end; ++next) {
        const auto [x, y] = *next;
        least = {std::min(least.x, x), std::min(least.y, y)};
        most = {std::max(most.x, x), std::max(most.y, y)};
        const bool up = y > area.top;
        const bool left = x > area.left;
        const bool down = y < area.bottom;
        const bool right = x < area.right;
        reach(up, x, y - 1);
        reach(left, x - 1, y);
        reach(down, x, y + 1);
        reach(right, x + 1, y);
        if (diagonals) {
            reach(up && left, x - 1, y - 1);
            reach(up && right, x + 1, y - 1);
            reach(down && left, x - 1, y + 1);
            reach(down && right, x + 1, y + 1);
        }
    }
    return {.pixelCount = static_cast<uint32_t>(end - queue),
            .minX = least.x,
            .maxX = most.x,
            .minY = least.y,
            .maxY = most.y,
            .width = static_cast<uint16_t>(most.x - least.x + 1),
            .height = static_cast<uint16_t>(most.y - least.y + 1),
            .pixels = queue,
            .removed = 0};
}

/// With room for `inkCount` pixels, and no record in use.
ComponentListPtr AllocList(size_t inkCount)
{
    ComponentListPtr list(AllocRecord<ComponentList>().release());
    if (!list)
        return nullptr;
    list->coords = AllocBlock<ComponentPixel>(inkCount).release();
    list->records = AllocBlock<ComponentRecord>(inkCount / kPixelsPerRecord).release();
    // When one of the blocks is missing, the deleter of `list` gives back what was obtained.
    return list->coords && list->records ? std::move(list) : nullptr;
}

Labelling Label(uint8_t** rows, Area area, int connectivity, ScanOrder order, WhenFull whenFull)
{
    if (!rows || !area.IsPossible())
        return {};
    const size_t inkCount = MarkInk(rows, area);
    // 37 ink pixels give room for 3 components, and 9 give room for none.
    const size_t capacity = inkCount / kPixelsPerRecord;
    ComponentListPtr list = capacity > 0 ? AllocList(inkCount) : nullptr;
    if (!list) {
        UnmarkInk(rows, area);
        // Tells the two reasons for a missing list apart: with room for at least one record, only
        // an allocation can have failed.
        return {nullptr, capacity > 0};
    }

    ComponentPixel* unused = list->coords;
    const bool hadRoom = ForEachSeed(rows, area, order, [&](int x, int y) {
        // The scan stops at a seed beyond the last record, not when the last record is filled, so
        // exactly `capacity` components are still a full success.
        if (static_cast<size_t>(list->count) == capacity)
            return false;
        ComponentRecord& record = list->records[list->count++];
        record = Grow(rows, area, connectivity == kEightNeighbours, x, y, unused);
        unused += record.pixelCount;
        return true;
    });
    if (hadRoom || whenFull == WhenFull::LeaveOut)
        return {std::move(list)};
    if (whenFull == WhenFull::FailAndReport)
        Error_Report(nullptr, kErrorImageProcess, nullptr, 0, nullptr, 0);
    // The incomplete list is freed on return, and the rows keep their ink, all of it as 1.
    UnmarkInk(rows, area);
    return {};
}

Labelling LabelByRows(uint8_t** rows, int width, int height, int connectivity, bool eraseEdgeRows)
{
    const Area area = WholeArea(width, height);
    // The edge rows are cleared before the ink is counted, so they neither add room for records
    // nor link components. The area is checked first because the rows are indexed here, ahead of
    // the check in Label.
    if (eraseEdgeRows && rows && area.IsPossible()) {
        std::fill_n(rows[area.top], width, 0);
        std::fill_n(rows[area.bottom], width, 0);
    }
    return Label(rows, area, connectivity, ScanOrder::Rows, WhenFull::LeaveOut);
}

} // namespace

Labelling LabelImage(RasterImage& image, int connectivity)
{
    // An image of 300 rows keeps its edge rows; one of 301 loses them.
    return LabelByRows(image.rows, image.width, image.height, connectivity, image.height > kTallestSmallImage);
}

ComponentList* Components_Label(uint8_t** rows, int width, int height, int connectivity)
{
    return LabelByRows(rows, width, height, connectivity, height > kTallestSmallImage).list.release();
}

ComponentList* Components_LabelLarge(uint8_t** rows, int width, int height, int connectivity)
{
    return LabelByRows(rows, width, height, connectivity, true).list.release();
}

ComponentList* Components_LabelByColumns(uint8_t** rows, int width, int height, int connectivity)
{
    return Label(rows, WholeArea(width, height), connectivity, ScanOrder::Columns, WhenFull::FailAndReport)
        .list.release();
}

ComponentList* Components_LabelRegion(uint8_t** rows, int x0, int x1, int y0, int y1, int connectivity)
{
    // The arguments come as pairs of columns and rows, while Area wants left, top, right, bottom.
    return Label(rows, {x0, y0, x1, y1}, connectivity, ScanOrder::Rows, WhenFull::Fail).list.release();
}

void Components_Free(ComponentList* list)
{
    if (!list)
        return;
    // The `pixels` of the records point into `coords` and are not freed one by one; the list goes
    // last because it holds both pointers.
    Mem_Free(list->records);
    Mem_Free(list->coords);
    Mem_Free(list);
}

} // namespace kit
