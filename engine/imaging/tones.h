#pragma once

// Telling ink from the ground that it stands on.

#include "engine/imaging/raster.h"

namespace engine {

/// The image in another colour type, or itself. Black and white is cut halfway between its dark and its light tones.
Raster Converted(const Raster& raster, ColourType type);

/// A colour image whose pixels are all gray becomes a gray one, which costs a quarter of the memory; any other image
/// stays as it is.
Raster WithoutNeedlessColour(const Raster& raster);

/// Whether most of a 1-bit image is black.
bool IsMostlyBlack(const Raster& blackWhite);

/// The image in black and white, inverted if need be so that the ground is white.
Raster InkOf(const Raster& raster);

/// The colour around a rectangle, which must meet the image: the median along a frame just outside it.
COLORREF GroundColour(const Raster& raster, const RECT& rect);

/// The colour of most of the image: the median over a coarse grid.
COLORREF PaperColour(const Raster& raster);

/// A rectangle that is small enough to have one ground and one kind of ink, such as a word's.
struct Patch {
    /// The ink is black here, whatever its colour.
    Raster ink;
    bool isLightOnDark = false;
};

/// `rect` must lie inside the image and not be empty.
Patch SeparateInk(const Raster& raster, const RECT& rect, COLORREF ground);

} // namespace engine
