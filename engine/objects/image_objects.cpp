/*
 * Holds the objects behind the image interfaces: a collected set of edits, a holder for one
 * bitmap, and a point converter with the affine arithmetic it needs. Callers add to an edit set
 * through its interface, and engine code then reads the whole set as a plain Modification through
 * ModificationOf. A bitmap enters through MakeImageHandle and leaves with the first getBitmap,
 * which passes ownership to the caller.
 */
#include "engine/objects/image_objects.h"

#include "engine/objects/region.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

class ImageModification final : public ComObject<IImageModification> {
public:
    const Modification& Changes() const { return m_changes; }

    HRESULT AddClipRegion(IRegion* region) override
    {
        return Call([&] {
            // An unset clip counts as an empty rectangle, which Union ignores, so the first region
            // sets the bounds alone. {0,0,10,10} followed by {20,5,30,15} gives {0,0,30,15}, gap
            // included. Adding an empty region still sets the clip, to an empty rectangle, which
            // differs from having none.
            m_changes.clip = Union(m_changes.clip.value_or(RECT{}), BoundingRect(Own<Region>(region).Rects()));
        });
    }

    HRESULT AddPaintRegion(IRegion* region, COLORREF colour) override
    {
        return Call([&] {
            for (const RECT& rect : Own<Region>(region).Rects())
                AddPaint({rect, colour == kNoColour ? kWhite : colour});
        });
    }

    HRESULT clearClipRegions() override { return Assign(m_changes.clip, std::nullopt); }

    HRESULT clearPaintRegions() override
    {
        return Call([&] { m_changes.paint.clear(); });
    }

    HRESULT setScale(double scale) override { return Assign(m_changes.scale, scale); }

private:
    void AddPaint(const PaintedRect& paint)
    {
        // A word's region arrives once for each of its characters.
        const auto fields = [](const PaintedRect& p) {
            return std::tie(p.rect.left, p.rect.top, p.rect.right, p.rect.bottom, p.colour);
        };
        // Only the last entry is compared, so A, A, B, A is kept as A, B, A.
        if (m_changes.paint.empty() || fields(m_changes.paint.back()) != fields(paint))
            m_changes.paint.push_back(paint);
    }

    Modification m_changes;
};

struct BitmapDeleter {
    void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
};
using OwnedBitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, BitmapDeleter>;

class ImageHandle final : public ComObject<IImageHandle> {
public:
    explicit ImageHandle(OwnedBitmap bitmap) : m_bitmap(std::move(bitmap)) {}

    HRESULT getBitmap(HBITMAP* bitmap) override
    {
        // The caller deletes what it was lent whatever becomes of returnBitmap, so we let go of it here.
        return Answer(bitmap, [&] { return m_bitmap.release(); });
    }

    // Takes nothing back, since getBitmap has already given up ownership; only the argument is
    // checked.
    HRESULT returnBitmap(HBITMAP* bitmap) override
    {
        return Call([&] { Required(bitmap); });
    }

    // Deletes the bitmap if getBitmap has not released it yet.
    HRESULT closeHandle() override { return Assign(m_bitmap, nullptr); }

private:
    OwnedBitmap m_bitmap;
};

class CoordinateConverter final : public ComObject<ICoordinateConverter> {
public:
    explicit CoordinateConverter(const AffineMap& hostToPage) : m_hostToPage(hostToPage) {}

    HRESULT ConvertPoint(CoordinateSpace source, CoordinateSpace target, LONG* x, LONG* y) override
    {
        return Call([&] {
            // Both coordinates are read before either is written, because the new y also depends
            // on the old x.
            const double sourceX = Required(x);
            const double sourceY = Required(y);
            if (source == target)
                return;
            // Any target other than PageImage takes the inverse map.
            const AffineMap map = target == CoordinateSpace::PageImage ? m_hostToPage : m_hostToPage.Inverse();
            *x = Nearest(map.xx * sourceX + map.xy * sourceY + map.dx);
            *y = Nearest(map.yx * sourceX + map.yy * sourceY + map.dy);
        });
    }

private:
    static LONG Nearest(double value)
    {
        using Limits = std::numeric_limits<LONG>;
        // Clamping comes before the cast, since casting a double that LONG cannot hold is
        // undefined. Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
        return static_cast<LONG>(std::clamp<double>(std::round(value), Limits::min(), Limits::max()));
    }

    AffineMap m_hostToPage;
};

} // namespace

InterfacePtr<IImageModification> MakeImageModification()
{
    return Make<ImageModification>();
}

// The result is a copy, so later calls on the object do not change it.
Modification ModificationOf(IImageModification* modification)
{
    return modification ? Own<ImageModification>(modification).Changes() : Modification{};
}

InterfacePtr<IImageHandle> MakeImageHandle(HBITMAP bitmap)
{
    if (!bitmap)
        throw std::bad_alloc();
    // The bitmap gets its owner before Make runs, so it is deleted if Make throws.
    return Make<ImageHandle>(OwnedBitmap(bitmap));
}

// Order matters: doubling and then shifting by 5 takes x = 3 to 11, while shifting first takes it
// to 16.
AffineMap AffineMap::Then(const AffineMap& next) const
{
    return {next.xx * xx + next.xy * yx, next.xx * xy + next.xy * yy, next.xx * dx + next.xy * dy + next.dx,
            next.yx * xx + next.yy * yx, next.yx * xy + next.yy * yy, next.yx * dx + next.yy * dy + next.dy};
}

// Undoes the shift first and the linear part second, the reverse of how the map applies them. For
// x -> 2x + 10 this gives 0.5x - 5, so 30 goes back to 10. The determinant must not be zero, as it
// is divided by unchecked.
AffineMap AffineMap::Inverse() const
{
    const double determinant = xx * yy - xy * yx;
    const AffineMap linear{yy / determinant, -xy / determinant, 0.0, -yx / determinant, xx / determinant, 0.0};
    return AffineMap{.dx = -dx, .dy = -dy}.Then(linear);
}

InterfacePtr<ICoordinateConverter> MakeCoordinateConverter(const AffineMap& hostToPage)
{
    return Make<CoordinateConverter>(hostToPage);
}

} // namespace engine
