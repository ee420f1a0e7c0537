#pragma once

#include "vectorizer/points.h"

// What turns a fitted polygon into the control polygon of a spline. A polygon keeps at least two vertices.

namespace Depixelize {

/// Drops the vertices that lie on the line through their neighbours, then those between parallel horizontal or
/// vertical edges that one line follows within a pixel. Either cut is undone, to the polygon given, when it leaves
/// fewer than three vertices.
Contour RemoveRedundantVertices(ContourView polygon);

/// A spline rounds a corner from the middle of one edge to the middle of the next. To keep a sharp corner, this adds
/// a vertex close to it on each of its edges that measures `longEdge` or more.
Contour PinCorners(ContourView polygon, float longEdge);

/// Replaces vertices by chords that pass within `tolerance` of them. The first and the last vertex stay.
Contour SimplifyByChords(ContourView polygon, float tolerance);

/// As PinCorners, with lengths that do not depend on the size of the glyph, and only where both edges are long.
Contour PinCornersAtFixedDistance(ContourView polygon);

} // namespace Depixelize
