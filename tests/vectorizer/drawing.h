#pragma once

#include "vectorizer/bitmap.h"
#include "vectorizer/polygon_fitting.h"
#include "vectorizer/spline_building.h"
#include "vectorizer/vectorize_glyph.h"

#include <initializer_list>
#include <ostream>
#include <string_view>
#include <vector>

namespace Depixelize {

inline void PrintTo(const ContourPoint& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

/// A bitmap for the vectoriser, and what its stages make of it.
struct Drawing {
    /// '#' is ink.
    Drawing(std::initializer_list<std::string_view> rows)
        : Drawing(static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()),
                  [rows](int x, int y) { return rows.begin()[y][x] == '#'; })
    {}

    template <class IsInk>
    Drawing(int columns, int rows, IsInk isInk) : width(columns), height(rows)
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.push_back(isInk(x, y) ? 0x80 : 0);
    }

    ConstBitmap View() const { return {pixels.data(), width, height}; }
    ContourList Contours() const { return TraceContours(View()); }
    std::vector<Contour> Polygons() const { return FitPolygons(Contours().paths); }
    GlyphSplines Splines() const { return BuildSplines(Polygons(), Contours().signs); }
    PathPointListPtr Outlines(bool debugSvg = false) const
    {
        return PathPointListPtr(VectorizeGlyph(pixels.data(), width, height, 1, debugSvg));
    }

    int width;
    int height;
    std::vector<uint8_t> pixels;
};

inline Drawing Block(int width, int height)
{
    return {width, height, [](int, int) { return true; }};
}

inline Drawing SquareRing()
{
    return {7, 7, [](int x, int y) { return x < 2 || x > 4 || y < 2 || y > 4; }};
}

inline Contour Vertices(const PointList& points)
{
    Contour vertices;
    for (const Point* point : points)
        vertices.push_back({static_cast<float>(point->x), static_cast<float>(point->y)});
    return vertices;
}

} // namespace Depixelize
