#pragma once

#include "image_kit/base/memory.h"
#include "image_kit/raster/pixels.h"
#include "image_kit/raster/raster_image.h"

#include <algorithm>

namespace kit {

/// Answers `result` with its pixel (x, y) set to pixel (`columnOf(x)`, `rowOf(y)`) of `source`, whose rows have the
/// same layout; its last `margin` rows and columns keep their fill. Empty for an empty `result` and when memory runs
/// out.
template <class ColumnOf, class RowOf>
ImagePtr SampleNearest(const RasterImage& source, ImagePtr result, int margin, ColumnOf columnOf, RowOf rowOf)
{
    if (!result || result->width <= margin || result->height <= margin)
        return result;
    const int width = result->width - margin;
    const Block<int> columns = AllocBlock<int>(width);
    if (!columns)
        return nullptr;
    for (int x = 0; x < width; ++x)
        columns[x] = columnOf(x);

    WithPixels(source, [&](auto pixels) {
        const int* column = columns.get();
        for (int y = 0; y < result->height - margin; ++y) {
            const uint8_t* from = source.rows[rowOf(y)];
            uint8_t* to = result->rows[y];
            if (y > 0 && rowOf(y) == rowOf(y - 1)) {
                std::copy_n(result->rows[y - 1], pixels.RowBytes(width), to);
                continue;
            }
            for (int x = 0; x < width; ++x)
                pixels.Set(to, x, pixels.Get(from, column[x]));
        }
    });
    return result;
}

} // namespace kit
