/*
 * Finds bounding corners and maps shape coordinates to picture coordinates.
 */
#include "vectorizer/svg/layout.h"

#include <algorithm>

namespace svg {
namespace {

// Picks x and y separately, so the corner need not be one of the points: (1, 5) and (3, 2) have
// the minimum (1, 2).
template <class Pick>
OptionalPoint Corner(std::span<const Point> points, Pick pick)
{
    if (points.empty())
        return {};
    Point corner = points.front();
    for (const Point& point : points)
        corner = {pick(corner.x, point.x), pick(corner.y, point.y)};
    return {true, corner};
}

} // namespace

OptionalPoint MinCorner(std::span<const Point> points)
{
    return Corner(points, std::ranges::min);
}

OptionalPoint MaxCorner(std::span<const Point> points)
{
    return Corner(points, std::ranges::max);
}

// The offset is added before scaling and mirroring comes last. With width 100, scale 2 and offset
// 5, an x of 10 maps to 30, or to 70 when counted from the right.
double MapX(double x, const Layout& layout)
{
    const double distance = MapLength(x + layout.originOffset.x, layout);
    const bool mirrored = layout.origin == Origin::TopRight || layout.origin == Origin::BottomRight;
    return mirrored ? layout.width - distance : distance;
}

double MapY(double y, const Layout& layout)
{
    const double distance = MapLength(y + layout.originOffset.y, layout);
    const bool mirrored = layout.origin == Origin::BottomLeft || layout.origin == Origin::BottomRight;
    return mirrored ? layout.height - distance : distance;
}

// Leaves out offset and mirroring, which apply to positions and not to lengths.
double MapLength(double length, const Layout& layout)
{
    return length * layout.scale;
}

} // namespace svg
