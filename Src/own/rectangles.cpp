/*
 * Does rectangle arithmetic in 64-bit or unsigned numbers before narrowing it, and maps rectangles
 * between the page image and the host's bitmap by boxing their converted corners.
 */
#include "Src/own/rectangles.h"

#include "Src/own/failure_log.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace own {

using engine_api::CoordinateSpace;

LONG WrappingDifference(LONG a, LONG b)
{
    // The widened difference cannot overflow, and the cast wraps it: 2147483647 minus -1 is
    // 2147483648, which comes back as -2147483648.
    return static_cast<LONG>(int64_t{a} - b);
}

bool IntersectRect(RECT& a, const RECT& b)
{
    a = {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    // Right and bottom are exclusive, so rectangles that merely touch, with edges 0 to 10 and 10
    // to 20, share no pixel.
    return a.left < a.right && a.top < a.bottom;
}

bool Contains(const RECT& outer, const RECT& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

RECT Grown(const RECT& rect, int64_t dx, int64_t dy)
{
    return {static_cast<LONG>(rect.left - dx), static_cast<LONG>(rect.top - dy), static_cast<LONG>(rect.right + dx),
            static_cast<LONG>(rect.bottom + dy)};
}

RECT BoundingBox(std::span<const RECT> rects)
{
    // Needs at least one rectangle, since front() of an empty span is undefined.
    RECT box = rects.front();
    for (const RECT& rect : rects)
        box = {std::min({box.left, rect.left, rect.right}), std::min({box.top, rect.top, rect.bottom}),
               std::max({box.right, rect.left, rect.right}), std::max({box.bottom, rect.top, rect.bottom})};
    return box;
}

int RectArea(const RECT& rect)
{
    const auto side = [](LONG a, LONG b) { return static_cast<uint32_t>(std::abs(int64_t{a} - b)); };
    // Unsigned multiplication wraps where int would overflow: 50000 by 50000 is 2500000000 and
    // becomes -1794967296.
    return static_cast<int>(side(rect.right, rect.left) * side(rect.bottom, rect.top));
}

bool ConvertRectCoordinates(engine_api::ICoordinateConverter* coordConverter, RECT& rect, bool direction)
{
    if (!coordConverter)
        return false;
    const auto source = direction ? CoordinateSpace::PageImage : CoordinateSpace::HostBitmap;
    const auto target = direction ? CoordinateSpace::HostBitmap : CoordinateSpace::PageImage;
    const auto corner = [&](LONG x, LONG y) {
        coordConverter->ConvertPoint(source, target, &x, &y);
        return RECT{x, y, x, y};
    };
    return Guarded([&] {
        // All four corners are converted, since a turned page can put any of them outermost, and
        // rect changes after the last one.
        rect = BoundingBox(std::array{corner(rect.left, rect.top), corner(rect.left, rect.bottom),
                                      corner(rect.right, rect.bottom), corner(rect.right, rect.top)});
    });
}

} // namespace own
