/*
 * Wraps Leptonica images in shared ownership and translates between its terms and those of
 * Windows: boxes with a width and height against rectangles whose right and bottom lie outside,
 * and packed pixels against COLORREF. A null image from Leptonica surfaces as std::bad_alloc
 * through the constructor.
 */
#include "engine/imaging/raster.h"

#include "engine/objects/region.h"

namespace engine {
namespace {

constexpr int kMidGray = 128;

BOX BoxOf(const RECT& rect)
{
    BOX box{};
    boxSetGeometry(&box, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    return box;
}

RECT RectOf(const BOX& box)
{
    return {box.x, box.y, box.x + box.w, box.y + box.h};
}

} // namespace

// The deleter also runs when the check below throws for null, which pixDestroy ignores. It gives
// up one reference, so a clone held inside Leptonica stays valid.
Raster::Raster(PIX* pix) : m_pix(pix, [](PIX* owned) { pixDestroy(&owned); })
{
    if (!pix)
        throw std::bad_alloc();
}

Raster Raster::Create(int64_t width, int64_t height, ColourType type)
{
    CheckRasterSize(width, height);
    const int depth = type == ColourType::Colour ? 32 : BitsPerPixel(type);
    return Raster(pixCreate(static_cast<int>(width), static_cast<int>(height), depth));
}

ColourType Raster::Type() const
{
    const int depth = pixGetDepth(*this);
    // Any depth besides 1 and 8 passes for colour, so only images of 1, 8 or 32 bits may be
    // wrapped.
    return depth == 1 ? ColourType::BlackWhite : depth == 8 ? ColourType::Gray : ColourType::Colour;
}

COLORREF Raster::ColourAt(int x, int y) const
{
    // Outside the image pixGetPixel answers 0, which reads as white in a 1-bit image and as black
    // in the others.
    l_uint32 value = 0;
    pixGetPixel(*this, x, y, &value);
    if (Type() == ColourType::BlackWhite)
        return value ? kBlack : kWhite;
    const auto byte = [&](int shift) { return static_cast<BYTE>(Type() == ColourType::Gray ? value : value >> shift); };
    return RGB(byte(L_RED_SHIFT), byte(L_GREEN_SHIFT), byte(L_BLUE_SHIFT));
}

l_uint32 Raster::ValueOf(COLORREF colour) const
{
    if (Type() == ColourType::BlackWhite)
        return GrayOf(colour) < kMidGray;
    if (Type() == ColourType::Gray)
        return GrayOf(colour);
    // COLORREF keeps red in its lowest byte, Leptonica in its highest: 0x00332211 becomes
    // 0x11223300.
    return (colour & 0xFF) << L_RED_SHIFT | (colour >> 8 & 0xFF) << L_GREEN_SHIFT |
           (colour >> 16 & 0xFF) << L_BLUE_SHIFT;
}

void Raster::Fill(const RECT& rect, COLORREF colour) const
{
    const RECT inside = Intersection(rect, Bounds());
    if (IsEmpty(inside))
        return;
    BOX box = BoxOf(inside);
    pixSetInRectArbitrary(*this, &box, ValueOf(colour));
}

// Copies the pixels even for the whole image, because Modified paints into the result while others
// may hold the original.
Raster Raster::Clipped(const RECT& rect) const
{
    // A copy of the whole image need not be cleared first.
    if (rect.left == 0 && rect.top == 0 && rect.right == Width() && rect.bottom == Height())
        return Raster(pixCopy(nullptr, *this));
    BOX box = BoxOf(rect);
    return Raster(pixClipRectangle(*this, &box, nullptr));
}

void CheckRasterSize(int64_t width, int64_t height)
{
    // The sides are tested first, so the product cannot overflow. 20000 x 20000 passes on its
    // sides but fails on its area of 400 million.
    if (width < 1 || height < 1 || width > kMaxRasterSide || height > kMaxRasterSide || width * height > kMaxRasterArea)
        throw ComError{E_INVALIDARG, L"The engine cannot work on an image of " + std::to_wstring(width) + L" x " +
                                         std::to_wstring(height) + L" pixels."};
}

std::vector<RECT> ConnectedPieces(const Raster& ink)
{
    const auto destroy = [](BOXA* owned) { boxaDestroy(&owned); };
    const std::unique_ptr<BOXA, decltype(destroy)> boxes(pixConnCompBB(ink, 8));
    if (!boxes)
        throw std::bad_alloc();
    std::vector<RECT> pieces;
    for (int index = 0; index < boxaGetCount(boxes.get()); ++index) {
        BOX box{};
        boxaGetBoxGeometry(boxes.get(), index, &box.x, &box.y, &box.w, &box.h);
        pieces.push_back(RectOf(box));
    }
    return pieces;
}

RECT InkBounds(const Raster& ink, const RECT& within)
{
    const RECT inside = Intersection(within, ink.Bounds());
    if (IsEmpty(inside))
        return {};
    BOX* box = nullptr;
    pixClipToForeground(ink.Clipped(inside), nullptr, &box);
    // The box counts from the corner of the cut-out: ink at x = 10 in a cut that starts at 100
    // lies at 110 in the image. Without ink the box stays null.
    const RECT bounds = box ? Moved(RectOf(*box), inside.left, inside.top) : RECT{};
    boxDestroy(&box);
    return bounds;
}

int GrayOf(COLORREF colour)
{
    // Leptonica's weights, so that this agrees with its conversion of whole images.
    return static_cast<int>(3 * (colour & 0xFF) + 5 * (colour >> 8 & 0xFF) + 2 * (colour >> 16 & 0xFF) + 5) / 10;
}

RECT Grown(const RECT& rect, int margin)
{
    return {rect.left - margin, rect.top - margin, rect.right + margin, rect.bottom + margin};
}

RECT Moved(const RECT& rect, int dx, int dy)
{
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

} // namespace engine
