#pragma once

#include "engine/imaging/raster.h"
#include "engine/objects/image_objects.h"

namespace engine {

struct Skew {
    /// As IImageDocument::get_skewValue has it; 0 for a page without clear lines.
    double slope = 0.0;
    /// The lines run down the page, so it may be lying on its side.
    bool linesAreVertical = false;
};

/// Of a page as EvenlyLit gives it; `mode` has the CorrectSkewMode bits.
Skew MeasureSkew(const Raster& tones, LONG mode);

/// An image that was made by moving another's pixels.
struct MovedRaster {
    Raster raster;
    AffineMap fromSource;
};

/// The page turned until its lines are level, on a ground that is large enough to lose nothing.
MovedRaster Straightened(const Raster& page, double slope, COLORREF cornerColour);

/// The pixels of a straightened page that come from inside its source's rectangle, clear of the edge that turning
/// blends with the corners.
class SourceArea {
public:
    SourceArea(const AffineMap& fromSource, const RECT& source);

    bool Contains(int x, int y) const;
    /// Whether all of the rectangle lies inside.
    bool Contains(const RECT& rect) const;

private:
    AffineMap m_toSource;
    RECT m_clean;
};

/// A copy of a straightened page, in which all that lies outside the source's rectangle has the colour of the paper.
Raster CornersHidden(const MovedRaster& page, const RECT& source);

/// The page set upright, given how it lies.
MovedRaster SetUpright(const Raster& page, Rotation lying);

} // namespace engine
