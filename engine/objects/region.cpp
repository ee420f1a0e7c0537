/*
 * Keeps an area as a list of rectangles and answers questions about it by cutting rectangles out
 * of one another. Without does the cutting, both for removing an area and for testing coverage.
 * Right and bottom edges are exclusive, so a rectangle with equal left and right is empty.
 */
#include "engine/objects/region.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

class RectangleObject final : public ComObject<IRectangle> {
public:
    explicit RectangleObject(const RECT& rect) : m_rect(rect) {}

    HRESULT get_Left(LONG* left) override { return Answer(left, m_rect.left); }
    HRESULT get_Top(LONG* top) override { return Answer(top, m_rect.top); }
    HRESULT get_Right(LONG* right) override { return Answer(right, m_rect.right); }
    HRESULT get_Bottom(LONG* bottom) override { return Answer(bottom, m_rect.bottom); }

private:
    RECT m_rect;
};

// Cuts the hole out of each rectangle, leaving up to four pieces that do not overlap. {0,0,10,10}
// without {2,3,6,7} leaves {0,0,10,3} above, {0,3,2,7} before, {6,3,10,7} after and {0,7,10,10}
// below.
std::vector<RECT> Without(const std::vector<RECT>& rects, const RECT& hole)
{
    std::vector<RECT> rest;
    for (const RECT& rect : rects) {
        const RECT cut = Intersection(rect, hole);
        // Must be settled before splitting, since an empty cut can have edges that lie outside the
        // rectangle or are reversed.
        if (IsEmpty(cut)) {
            rest.push_back(rect);
            continue;
        }
        const RECT above{rect.left, rect.top, rect.right, cut.top};
        const RECT before{rect.left, cut.top, cut.left, cut.bottom};
        const RECT after{cut.right, cut.top, rect.right, cut.bottom};
        const RECT below{rect.left, cut.bottom, rect.right, rect.bottom};
        for (const RECT& piece : {above, before, after, below})
            if (!IsEmpty(piece))
                rest.push_back(piece);
    }
    return rest;
}

} // namespace

bool IsEmpty(const RECT& rect)
{
    return rect.left >= rect.right || rect.top >= rect.bottom;
}

RECT Intersection(const RECT& a, const RECT& b)
{
    // Where the two do not meet, left may exceed right or top exceed bottom; IsEmpty accepts both.
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

RECT Union(const RECT& a, const RECT& b)
{
    // Without this test the zero rectangle that BoundingRect starts from would pull every result
    // to the origin: {5,5,9,9} would become {0,0,9,9}.
    if (IsEmpty(a) || IsEmpty(b))
        return IsEmpty(b) ? a : b;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

RECT BoundingRect(std::span<const RECT> rects)
{
    return std::accumulate(rects.begin(), rects.end(), RECT{}, Union);
}

HRESULT Region::AddRect(LONG left, LONG top, LONG right, LONG bottom)
{
    return Call([&] { Add({left, top, right, bottom}); });
}

HRESULT Region::applySymbolRect(LONG left, LONG top, LONG right, LONG bottom)
{
    return Call([&] { m_rects = Without(m_rects, {left, top, right, bottom}); });
}

HRESULT Region::testRect(LONG left, LONG top, LONG right, LONG bottom, VARIANT_BOOL* inside)
{
    // True only if the whole rectangle is covered, not if it merely overlaps. An empty rectangle
    // is never inside.
    return Answer(inside, [&] { return Covers({left, top, right, bottom}); });
}

HRESULT Region::clearRects()
{
    return Call([&] { m_rects.clear(); });
}

HRESULT Region::get_BoundingRectangle(IRectangle** rectangle)
{
    return Answer(rectangle, [&] { return Make<RectangleObject>(BoundingRect(m_rects)); });
}

// Skipping empty rectangles keeps the promise made by Rects. A larger rectangle does not displace
// smaller ones already held, hence the overlaps.
void Region::Add(const RECT& rect)
{
    // A word's characters are added to a region that already holds the word.
    if (!IsEmpty(rect) && !Covers(rect))
        m_rects.push_back(rect);
}

// Cuts every held rectangle out of the given one and sees whether anything remains. Several may
// cover it jointly: {0,0,10,5} and {0,5,10,10} cover {0,0,10,10}, though neither does alone.
bool Region::Covers(const RECT& rect) const
{
    std::vector<RECT> uncovered{rect};
    for (const RECT& own : m_rects)
        uncovered = Without(uncovered, own);
    return uncovered.empty();
}

} // namespace engine
