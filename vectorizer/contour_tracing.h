#pragma once

#include "vectorizer/bitmap.h"
#include "vectorizer/points.h"

#include <cstdint>
#include <vector>

namespace Depixelize {

enum class ContourSign : uint32_t { Hole = 0, Outer = 1 };

/// Closed paths of unit steps along pixel edges, and for each its sign. All of them run clockwise, holes too.
struct ContourList {
    std::vector<Contour> paths;
    std::vector<ContourSign> signs;
};

/// The boundaries of all regions and holes of more than two pixels. Each starts at the lower left corner of the
/// leftmost pixel in its lowest row; they come in the order in which FindNextInkPixel meets those pixels.
ContourList TraceContours(ConstBitmap bitmap);

/// Searches from pixel (x, y) to the right, then row by row upward, and stores the first ink pixel in `x` and `y`.
bool FindNextInkPixel(ConstBitmap bitmap, int& x, int& y);

/// What to do where two ink pixels touch only at a corner.
enum class TurnPolicy : int32_t { KeepInkApart = 0, ConnectMinority = 4 };

/// The boundary that leaves corner (x0, y0) upward with ink on its right; `area` receives the pixels it encloses.
Contour TraceContour(ConstBitmap bitmap, int64_t& area, int x0, int y0, TurnPolicy turnPolicy);

/// Whether ink is the majority on the nearest of three rings around corner (x, y) that is not evenly split.
bool MajorityTurn(ConstBitmap bitmap, int x, int y);

/// Ink inside the traced path becomes 0, and blank becomes 1.
void InvertEnclosedPixels(Bitmap bitmap, ContourView path);

} // namespace Depixelize
