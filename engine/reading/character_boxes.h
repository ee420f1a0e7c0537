#pragma once

#include "engine/imaging/raster.h"

#include <span>
#include <string>

namespace engine {

/// Shares a word's ink among its symbols, since the recogniser's own boxes reach far into their neighbours.
///
/// `ink` is a 1-bit image of the word with a little room around it. The symbols, and the rectangles answered, run from
/// left to right, or from top to bottom with `isVertical`. No rectangle is empty.
std::vector<RECT> FitCharacterBoxes(const Raster& ink, std::span<const std::wstring> symbols, bool isVertical);

} // namespace engine
