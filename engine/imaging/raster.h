#pragma once

#include "engine/objects/com_object.h"
#include "engine_api/images.h"

#include <leptonica/allheaders.h>

#include <memory>

namespace engine {

/// A Leptonica image of 1 bit (a set bit is black), 8 bits or 32 bits a pixel, without a colour map. Copies share the
/// pixels, so only the maker of an image changes it; and only one thread at a time may use it.
class Raster {
public:
    Raster() = default;
    /// Takes over what a Leptonica function answered; null counts as exhausted memory.
    explicit Raster(PIX* pix);

    /// A black image, or a white one of 1 bit. Throws for a size that the engine cannot work on.
    static Raster Create(int64_t width, int64_t height, ColourType type);

    operator PIX*() const { return m_pix.get(); }

    int Width() const { return pixGetWidth(*this); }
    int Height() const { return pixGetHeight(*this); }
    RECT Bounds() const { return {0, 0, Width(), Height()}; }
    ColourType Type() const;
    l_uint32* Row(int y) const { return pixGetData(*this) + static_cast<size_t>(y) * pixGetWpl(*this); }
    COLORREF ColourAt(int x, int y) const;

    /// The value of a pixel of this image that comes closest to a colour.
    l_uint32 ValueOf(COLORREF colour) const;
    void Fill(const RECT& rect, COLORREF colour) const;

    /// A copy of a rectangle, which must lie inside the image and not be empty.
    Raster Clipped(const RECT& rect) const;

    /// Whether no other Raster, and nothing in Leptonica, holds these pixels.
    bool IsOnlyHolder() const { return m_pix.use_count() == 1 && pixGetRefcount(m_pix.get()) == 1; }

private:
    std::shared_ptr<PIX> m_pix;
};

/// The recogniser counts in 16 bits; the area keeps a forged header from exhausting the memory.
inline constexpr int kMaxRasterSide = 32767;
inline constexpr int64_t kMaxRasterArea = 300'000'000;

void CheckRasterSize(int64_t width, int64_t height);

/// The rectangles around the 8-connected pieces of a 1-bit image's black pixels.
std::vector<RECT> ConnectedPieces(const Raster& ink);
/// The rectangle around a 1-bit image's black pixels inside `within`; empty when there are none.
RECT InkBounds(const Raster& ink, const RECT& within);

int GrayOf(COLORREF colour);
RECT Grown(const RECT& rect, int margin);
RECT Moved(const RECT& rect, int dx, int dy);

} // namespace engine
