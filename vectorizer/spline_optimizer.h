#pragma once

#include "vectorizer/bspline.h"
#include "vectorizer/points.h"
#include "vectorizer/spline_building.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace Depixelize {

/// Smooths the outlines of a glyph image of the given size by nudging their points, in an order drawn from std::rand,
/// while holding each near where it began. The points in `fixedVertices` stay. The splines are not read: they follow
/// because they own the points.
void OptimizeControlPoints(std::span<const std::unique_ptr<BSpline>> splines, std::span<const PointList> outlines,
                           std::span<const VertexSet> fixedVertices, uint32_t width, uint32_t height);

/// How much the outline bends at a vertex and its two neighbours: least where it is straight, infinite at a cusp.
double CornerEnergy(const PointList& outline, int index);

/// The positions one `step` toward the chord between a vertex's neighbours and one away from it. For a vertex on that
/// chord, both are where it is.
std::array<Point, 2> CandidatePositions(const PointList& outline, int index, double step);

} // namespace Depixelize
