#pragma once

#include "vectorizer/bspline.h"
#include "vectorizer/contour_tracing.h"
#include "vectorizer/points.h"

#include <memory>
#include <span>
#include <vector>

namespace Depixelize {

/// Indexes into one outline, in rising order.
using VertexSet = std::vector<int>;

/// Three lists with one entry for each outline.
struct GlyphSplines {
    std::vector<std::unique_ptr<BSpline>> splines;
    /// The control polygon of each spline.
    std::vector<PointList> pointLists;
    /// The control points at which that polygon runs on almost straight.
    std::vector<VertexSet> flatVertices;
};

/// Cleans up the fitted polygons of a glyph, pins their sharp corners and makes a spline of each. Outer boundaries
/// come out counter-clockwise and holes clockwise.
GlyphSplines BuildSplines(std::span<const Contour> polygons, std::span<const ContourSign> signs);

/// As BuildSplines, but simplifies each polygon by chords, within a tolerance that grows with its area.
GlyphSplines BuildSplinesByChordTolerance(std::span<const Contour> polygons, std::span<const ContourSign> signs);

} // namespace Depixelize
