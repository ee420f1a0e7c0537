#pragma once

// Whatever coordinates an engine or a host gives, the arithmetic here wraps around instead of overflowing.

#include "engine_api/images.h"

#include <span>

namespace own {

LONG WrappingDifference(LONG a, LONG b);

/// Makes `a` the intersection, even an empty one, and tells whether it holds a pixel.
bool IntersectRect(RECT& a, const RECT& b);

/// Shared edges count as inside.
bool Contains(const RECT& outer, const RECT& inner);

/// Moves each edge outward; a negative amount moves it inward.
RECT Grown(const RECT& rect, int64_t dx, int64_t dy);

/// The box around all corners of one or more rectangles, whichever way round their edges are.
RECT BoundingBox(std::span<const RECT> rects);

int RectArea(const RECT& rect);

/// Replaces the rectangle by the box around its converted corners: from the page image to the host's bitmap when
/// `direction` is set, else the other way. False, and no change, without a converter.
bool ConvertRectCoordinates(engine_api::ICoordinateConverter* coordConverter, RECT& rect, bool direction);

inline constexpr bool kToHostBitmap = true;
inline constexpr bool kToPageImage = false;

} // namespace own
