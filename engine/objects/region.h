#pragma once

#include "engine/objects/com_object.h"

#include <span>

namespace engine {

bool IsEmpty(const RECT& rect);
/// Empty where they do not meet.
RECT Intersection(const RECT& a, const RECT& b);
/// The smallest rectangle around both; an empty one does not count.
RECT Union(const RECT& a, const RECT& b);
RECT BoundingRect(std::span<const RECT> rects);

class Region final : public ComObject<IRegion> {
public:
    Region() = default;
    explicit Region(const RECT& rect) { Add(rect); }

    /// None is empty; they may overlap.
    const std::vector<RECT>& Rects() const { return m_rects; }

    HRESULT AddRect(LONG left, LONG top, LONG right, LONG bottom) override;
    HRESULT applySymbolRect(LONG left, LONG top, LONG right, LONG bottom) override;
    HRESULT testRect(LONG left, LONG top, LONG right, LONG bottom, VARIANT_BOOL* inside) override;
    HRESULT clearRects() override;
    HRESULT get_BoundingRectangle(IRectangle** rectangle) override;

private:
    void Add(const RECT& rect);
    bool Covers(const RECT& rect) const;

    std::vector<RECT> m_rects;
};

} // namespace engine
