/*
 * Turns each polygon into a spline: orient it by its sign, refine it, build the spline, then note
 * its flat corners. Both public functions share this path and differ in the refining step. The
 * three result lists grow together, so one index means the same outline in each.
 */
#include "vectorizer/spline_building.h"

#include "vectorizer/cyclic.h"
#include "vectorizer/geometry.h"
#include "vectorizer/polygon_cleanup.h"

#include <algorithm>

namespace Depixelize {
namespace {

// In radians, where a straight run measures pi: corners wider than about 172 degrees count as
// flat.
constexpr double kFlatAngle = 3.0;

Contour Oriented(Contour polygon, ContourSign sign)
{
    if (sign != ContourSign::Hole)
        std::ranges::reverse(polygon);
    return polygon;
}

VertexSet FindFlatVertices(ContourView polygon)
{
    VertexSet flat;
    flat.reserve(polygon.size());
    for (int i = 0; i < Count(polygon); ++i)
        if (CornerAngle(CyclicAt(polygon, i - 1), CyclicAt(polygon, i + 1), polygon[i]) > kFlatAngle)
            flat.push_back(i);
    return flat;
}

template <class Refine>
GlyphSplines BuildRefinedSplines(std::span<const Contour> polygons, std::span<const ContourSign> signs, Refine refine)
{
    GlyphSplines glyph;
    glyph.splines.reserve(polygons.size());
    glyph.pointLists.reserve(polygons.size());
    glyph.flatVertices.reserve(polygons.size());
    for (size_t i = 0; i < polygons.size(); ++i) {
        // Orientation comes first, since the flat indexes found below count along the reversed and
        // refined polygon.
        const Contour controlPolygon = refine(Oriented(polygons[i], signs[i]));
        glyph.splines.push_back(std::make_unique<BSpline>(controlPolygon));
        glyph.pointLists.push_back(glyph.splines.back()->ControlPolygon());
        glyph.flatVertices.push_back(FindFlatVertices(controlPolygon));
    }
    return glyph;
}

} // namespace

GlyphSplines BuildSplines(std::span<const Contour> polygons, std::span<const ContourSign> signs)
{
    const float longEdge = LongEdgeLength(polygons);
    return BuildRefinedSplines(polygons, signs, [longEdge](ContourView polygon) {
        // Cleaning has to precede pinning: a pinned vertex lies on its edge, which is just what
        // the cleaning drops.
        return PinCorners(RemoveRedundantVertices(polygon), longEdge);
    });
}

GlyphSplines BuildSplinesByChordTolerance(std::span<const Contour> polygons, std::span<const ContourSign> signs)
{
    return BuildRefinedSplines(polygons, signs, [](ContourView polygon) {
        return PinCornersAtFixedDistance(SimplifyByChords(polygon, SimplifyTolerance(PolygonArea(polygon))));
    });
}

} // namespace Depixelize
