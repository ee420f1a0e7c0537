/*
 * Runs a bitmap through contour tracing, polygon fitting and spline building to Bezier outlines.
 * The returned list and the optional SVG dump are both made from those same outlines.
 */
#include "vectorizer/vectorize_glyph.h"

#include "vectorizer/bezier_outline.h"
#include "vectorizer/contour_tracing.h"
#include "vectorizer/polygon_fitting.h"
#include "vectorizer/spline_building.h"
#include "vectorizer/svg/renderer.h"

namespace Depixelize {

std::atomic<int32_t> g_svgDumpCounter = 0;

namespace {

void DumpSvg(std::span<const BezierOutline> outlines, uint32_t width, uint32_t height)
{
    // The atomic post-increment gives concurrent calls different file numbers, starting at 0.
    const SVGRenderer renderer(width, height);
    renderer.RenderBezierOutlines(renderer.MakeFileName(".//svg//" + std::to_string(g_svgDumpCounter++)), outlines);
}

} // namespace

PathPointList* VectorizeGlyph(const uint8_t* pixels, uint32_t width, uint32_t height, uint32_t /*reserved*/,
                              bool debugSvg)
{
    const ContourList contours = TraceContours({pixels, static_cast<int>(width), static_cast<int>(height)});
    // The signs bypass polygon fitting and meet the fitted contours again here.
    const GlyphSplines glyph = BuildSplines(FitPolygons(contours.paths), contours.signs);
    const std::vector<BezierOutline> outlines = SplinesToBezier(glyph.pointLists);
    if (debugSvg)
        DumpSvg(outlines, width, height);
    return BuildPathPointList(outlines);
}

} // namespace Depixelize
