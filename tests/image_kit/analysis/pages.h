#pragma once

#include "image_kit/raster/raster_image.h"

#include <algorithm>

namespace test {

inline kit::ImagePtr BlankPage(int width, int height)
{
    return kit::CreateImage(width, height, kit::Binary8, 0, nullptr);
}

inline void FillBox(kit::RasterImage& page, int left, int top, int width, int height, uint8_t ink = 1)
{
    for (int y = top; y < top + height; ++y)
        std::fill_n(page.rows[y] + left, width, ink);
}

/// Lines of solid characters, 22 by 30 pixels, each of which stands `rise` rows above the one before it.
inline kit::ImagePtr BlockText(int lines, int characters, int rise = 0)
{
    const int climb = characters * std::abs(rise);
    auto page = BlankPage(80 + 28 * characters, 80 + 60 * lines + climb);
    for (int line = 0; line < lines; ++line)
        for (int i = 0; i < characters; ++i)
            FillBox(*page, 40 + 28 * i, 40 + 60 * line + (rise > 0 ? climb : 0) - rise * i, 22, 30);
    return page;
}

} // namespace test
