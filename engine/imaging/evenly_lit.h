#pragma once

// Taking out the light that falls unevenly across a page, so that one threshold tells ink from paper all over it.

#include "engine/imaging/raster.h"

#include <functional>

namespace engine {

/// The page without colours, as it is read: black and white as it is, or gray. Where the light on the paper varies,
/// the gray page is made as light everywhere as where it is lightest, and the ink keeps its share of the paper's
/// lightness. An evenly lit gray page comes back as it is, sharing its pixels. The light is measured only in the
/// rectangles for which `isPage` answers true, if it is given: the corners that straightening added show none.
Raster EvenlyLit(const Raster& page, const std::function<bool(const RECT&)>& isPage = nullptr);

} // namespace engine
