#pragma once

#include <cstdint>
#include <span>

namespace svg {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

/// The point is (0, 0) when none was found.
struct OptionalPoint {
    bool found = false;
    Point point;
};

/// The corners of the box around the points, if there are any.
OptionalPoint MinCorner(std::span<const Point> points);
OptionalPoint MaxCorner(std::span<const Point> points);

/// The corner of the picture from which coordinates count.
enum class Origin : int32_t { TopLeft = 0, BottomLeft = 1, TopRight = 2, BottomRight = 3 };

/// The size of the picture, and how the coordinates of shapes map onto it.
struct Layout {
    double width = 0.0;
    double height = 0.0;
    double scale = 1.0;
    Origin origin = Origin::TopLeft;
    Point originOffset = {};
};

double MapX(double x, const Layout& layout);
double MapY(double y, const Layout& layout);
double MapLength(double length, const Layout& layout);

} // namespace svg
