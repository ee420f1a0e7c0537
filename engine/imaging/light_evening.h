#pragma once

// Taking out the light that falls unevenly across a page, so that one threshold tells ink from paper all over it.

#include "engine/imaging/raster.h"

namespace engine {

/// The page without colours, as it is read: black and white as it is, or gray. Where the light on the paper varies,
/// the gray page is made as light everywhere as where it is lightest, and the ink keeps its share of the paper's
/// lightness. An evenly lit gray page comes back as it is, sharing its pixels.
Raster EvenlyLit(const Raster& page);

} // namespace engine
