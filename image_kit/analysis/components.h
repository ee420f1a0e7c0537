#pragma once

#include "image_kit/raster/raster_record.h"

#include <cstdint>
#include <memory>
#include <span>

// Connected components of rows with one byte a pixel, in which every non-zero byte is ink. The caller vouches that the
// rows hold the size or region given.
//
// A labelling rewrites the ink as 1. It has room for one component for every ten ink pixels, so it answers null for
// fewer than ten; also for null rows, coordinates that no image has, and when memory runs out.

namespace kit {

/// For `connectivity`; every other value means four neighbours.
inline constexpr int kEightNeighbours = 1;
inline constexpr int kFourNeighbours = 0;

struct ComponentPixel {
    uint16_t x;
    uint16_t y;
};

struct ComponentRecord {
    uint32_t pixelCount;
    uint16_t minX;
    uint16_t maxX;
    uint16_t minY;
    uint16_t maxY;
    uint16_t width;
    uint16_t height;
    /// In the order found, within the list's `coords`.
    ComponentPixel* pixels;
    /// It has been erased from its image.
    uint8_t removed;

    std::span<ComponentPixel> Pixels() const { return {pixels, pixels ? pixelCount : 0}; }
};

struct ComponentList {
    int32_t count;
    ComponentRecord* records;
    ComponentPixel* coords;

    std::span<ComponentRecord> Records() const { return {records, records + count}; }
};

/// Numbers the components row by row, for Components_Free. Those that find no room are left out, and their pixels keep
/// the value 2. More than 300 rows go to Components_LabelLarge.
ComponentList* Components_Label(uint8_t** rows, int width, int height, int connectivity);
/// The same, after erasing the first and the last row.
ComponentList* Components_LabelLarge(uint8_t** rows, int width, int height, int connectivity);
/// Numbers them column by column. Running out of room is a failure, reported as kErrorImageProcess.
ComponentList* Components_LabelByColumns(uint8_t** rows, int width, int height, int connectivity);
/// Looks only at a box, edges included. Running out of room is a failure.
ComponentList* Components_LabelRegion(uint8_t** rows, int x0, int x1, int y0, int y1, int connectivity);

/// Ignores null.
void Components_Free(ComponentList* list);

struct ComponentListDeleter {
    void operator()(ComponentList* list) const { Components_Free(list); }
};
using ComponentListPtr = std::unique_ptr<ComponentList, ComponentListDeleter>;

struct Labelling {
    ComponentListPtr list;
    /// Why there is no list, where it is not for want of ink or room.
    bool outOfMemory = false;
};

/// Components_Label of an image of one byte a pixel.
Labelling LabelImage(RasterImage& image, int connectivity);

} // namespace kit
