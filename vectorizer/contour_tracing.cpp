/*
 * Finds the boundaries of ink regions and of their holes by walking along pixel edges.
 * TraceContours scans a working copy for ink, follows the boundary from there, inverts what it
 * encloses and resumes the scan. The turn at each corner depends on the two pixels ahead and,
 * where ink meets only diagonally, on the turn policy and the pixels further around. Small regions
 * are inverted like the others but not reported.
 */
#include "vectorizer/contour_tracing.h"

#include <algorithm>

namespace Depixelize {
namespace {

constexpr int64_t kMaxSpeckArea = 2;
constexpr int kFirstRingRadius = 2;
constexpr int kLastRingRadius = 4;
constexpr size_t kInitialPathCapacity = 64;

// With y growing downward, up is (0, -1); turned right it becomes (1, 0), and turned left (-1, 0).
struct Direction {
    int dx;
    int dy;

    Direction TurnedRight() const { return {-dy, dx}; }
    Direction TurnedLeft() const { return {dy, -dx}; }
};

/// Where to go from corner (x, y) so that the ink stays on the right.
Direction NextDirection(ConstBitmap bitmap, int x, int y, Direction heading, TurnPolicy turnPolicy)
{
    const auto [dx, dy] = heading;
    // Each sum in brackets is 0 or -2, so the halving is exact. Heading up from (x, y), this reads
    // row y - 1, column x, and the next line reads column x - 1 of the same row.
    const bool inkAheadRight = BitmapAtChecked(bitmap, y + (dx + dy - 1) / 2, x + (dx - dy - 1) / 2) != 0;
    const bool inkAheadLeft = BitmapAtChecked(bitmap, y + (dy - dx - 1) / 2, x + (dx + dy - 1) / 2) != 0;
    if (!inkAheadLeft)
        return inkAheadRight ? heading : heading.TurnedRight();
    // With ink on both sides the boundary must turn left. With ink only on the left the two pixels
    // touch at a corner: turning left joins them into one region, turning right keeps them apart.
    const bool connected = inkAheadRight || (turnPolicy == TurnPolicy::ConnectMinority && !MajorityTurn(bitmap, x, y));
    return connected ? heading.TurnedLeft() : heading.TurnedRight();
}

void InvertRowSpan(Bitmap bitmap, int row, int begin, int end)
{
    for (int column = begin; column < end; ++column)
        SetBitmapAt(bitmap, row, column, BitmapAt(bitmap, row, column) == 0);
}

} // namespace

ContourList TraceContours(ConstBitmap bitmap)
{
    // Inverting each region once it is traced takes it out of the search and turns its holes into regions to be found.
    std::vector<uint8_t> pixels(bitmap.pixels, bitmap.pixels + static_cast<size_t>(bitmap.width) * bitmap.height);
    const Bitmap untraced{pixels.data(), bitmap.width, bitmap.height};

    ContourList contours;
    int x = 0;
    int y = bitmap.height - 1;
    while (FindNextInkPixel(untraced, x, y)) {
        int64_t area = 0;
        // Row y + 1 is the lower edge of pixel row y.
        Contour path = TraceContour(untraced, area, x, y + 1, TurnPolicy::ConnectMinority);
        InvertEnclosedPixels(untraced, path);
        if (area > kMaxSpeckArea) {
            contours.paths.push_back(std::move(path));
            // The sign comes from the untouched input, since in the copy the found pixel is ink
            // for holes as well.
            contours.signs.push_back(BitmapAt(bitmap, y, x) ? ContourSign::Outer : ContourSign::Hole);
        }
    }
    return contours;
}

bool FindNextInkPixel(ConstBitmap bitmap, int& x, int& y)
{
    for (int row = y, firstColumn = x; row >= 0; --row, firstColumn = 0)
        for (int column = firstColumn; column < bitmap.width; ++column)
            if (BitmapAt(bitmap, row, column)) {
                x = column;
                y = row;
                return true;
            }
    return false;
}

Contour TraceContour(ConstBitmap bitmap, int64_t& area, int x0, int y0, TurnPolicy turnPolicy)
{
    Contour path;
    path.reserve(kInitialPathCapacity);
    area = 0;
    int x = x0;
    int y = y0;
    for (Direction heading{0, -1};; heading = NextDirection(bitmap, x, y, heading, turnPolicy)) {
        path.push_back({static_cast<float>(x), static_cast<float>(y)});
        x += heading.dx;
        y += heading.dy;
        // Only vertical steps count. Around the single pixel (3, 5) the step up at x = 3 adds -3
        // and the step down at x = 4 adds 4, which makes 1.
        area += heading.dy * x;
        if (x == x0 && y == y0)
            return path;
    }
}

bool MajorityTurn(ConstBitmap bitmap, int x, int y)
{
    const auto vote = [bitmap](int column, int row) { return BitmapAtChecked(bitmap, row, column) ? 1 : -1; };
    for (int radius = kFirstRingRadius; radius <= kLastRingRadius; ++radius) {
        int inkLead = 0;
        // Takes one pixel from each of the four sides per step and none twice: radius 2 covers the
        // 12 border pixels of the 4 by 4 square around the corner.
        for (int along = 1 - radius; along < radius; ++along)
            inkLead += vote(x + along, y + radius - 1) + vote(x + radius - 1, y + along - 1) +
                       vote(x + along - 1, y - radius) + vote(x - radius, y + along);
        if (inkLead != 0)
            return inkLead > 0;
    }
    // An even split on all the rings counts as no ink majority, so ConnectMinority then joins the
    // ink.
    return false;
}

void InvertEnclosedPixels(Bitmap bitmap, ContourView path)
{
    // Every vertical step flips its row up to one fixed column, so the pixels outside flip an even number of times.
    const int fixedColumn = static_cast<int>(path.front().x);
    // Starting from the last point includes the step that closes the path.
    int previousY = static_cast<int>(path.back().y);
    for (const ContourPoint point : path) {
        const int x = static_cast<int>(point.x);
        const int y = static_cast<int>(point.y);
        if (y != previousY)
            InvertRowSpan(bitmap, std::min(y, previousY), std::min(x, fixedColumn), std::max(x, fixedColumn));
        previousY = y;
    }
}

} // namespace Depixelize
