/*
 * Reads the points of a path, fills the outlines they describe and measures how far two bitmaps
 * agree. FillOutlines splits each curve into short lines, and AddWinding adds each line to a
 * winding number per pixel; pixels whose sum is not 0 become ink. The sums do not depend on the
 * order of the lines.
 */
#include "tests/support/outlines.h"

#include <algorithm>
#include <cmath>

namespace test {
namespace {

constexpr int kLinesPerCurve = 16;

struct Position {
    double x;
    double y;
};

// Blends the start, control and end points of a quadratic curve. For coordinates 0, 8 and 0 at
// step 8, t is 0.5, both inner blends give 4, and so does the outer.
Position OnCurve(std::span<const OutlinePoint> curve, int step)
{
    const double t = static_cast<double>(step) / kLinesPerCurve;
    const auto blend = [t](double start, double control, double end) {
        return std::lerp(std::lerp(start, control, t), std::lerp(control, end, t), t);
    };
    return {blend(curve[0].x, curve[1].x, curve[2].x), blend(curve[0].y, curve[1].y, curve[2].y)};
}

/// The first of `count` pixels whose centre is not before the coordinate.
int FirstPixelFrom(double coordinate, int count)
{
    // Pixel 2 has its centre at 2.5, so 2.5 gives 2 and 2.6 gives 3. The clamp keeps lines outside
    // the bitmap from addressing pixels that do not exist.
    return static_cast<int>(std::clamp<double>(std::ceil(coordinate - 0.5), 0, count));
}

/// Counts the line for every pixel on its right.
void AddWinding(Position from, Position to, int width, int height, std::vector<int>& winding)
{
    // The end row is excluded, so a row centre where two lines meet is counted once. A horizontal
    // line covers no row, which also keeps the division below from being by zero.
    const int endRow = FirstPixelFrom(std::max(from.y, to.y), height);
    for (int y = FirstPixelFrom(std::min(from.y, to.y), height); y < endRow; ++y) {
        const double crossing = std::lerp(from.x, to.x, (y + 0.5 - from.y) / (to.y - from.y));
        for (int x = FirstPixelFrom(crossing, width); x < width; ++x)
            winding[static_cast<size_t>(y) * width + x] += to.y > from.y ? 1 : -1;
    }
}

} // namespace

std::vector<OutlinePoint> ReadPoints(framework::core::ocr::IOCR_PathData& path)
{
    std::vector<OutlinePoint> points;
    for (int i = 0; i < static_cast<int>(path.GetCount()); ++i)
        points.push_back({path.GetOperator(i), path.GetX(i), path.GetY(i)});
    return points;
}

GrayBitmap FillOutlines(std::span<const OutlinePoint> points, int width, int height)
{
    std::vector<int> winding(static_cast<size_t>(width) * height);
    // A curve takes three points, its own start included, and a MoveTo takes one. Fewer than three
    // points at the end cannot form a curve and are ignored.
    while (points.size() >= 3) {
        const bool isCurve = points.front().op != framework::core::ocr::MoveTo;
        for (int step = 0; isCurve && step < kLinesPerCurve; ++step)
            AddWinding(OnCurve(points, step), OnCurve(points, step + 1), width, height, winding);
        points = points.subspan(isCurve ? 3 : 1);
    }

    GrayBitmap filled{width, height, {}};
    for (const int turns : winding)
        filled.pixels.push_back(turns != 0 ? 0 : 255);
    return filled;
}

double IntersectionOverUnion(const GrayBitmap& a, const GrayBitmap& b)
{
    int both = 0;
    int either = 0;
    // The size is taken from `a` alone, so `b` must not be smaller.
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            both += a.IsInk(x, y) && b.IsInk(x, y);
            either += a.IsInk(x, y) || b.IsInk(x, y);
        }
    return either == 0 ? 1.0 : static_cast<double>(both) / either;
}

} // namespace test
