#pragma once

// Bold and italic, told from a word's own ink, since the recogniser gives no font attributes.

#include "engine/imaging/raster.h"

namespace engine {

struct Emphasis {
    bool isBold = false;
    bool isItalic = false;
};

/// Measures the word that lies in `word` of a 1-bit image, black on white, whose type is `pixelsPerEm` high.
Emphasis MeasureEmphasis(const Raster& ink, const RECT& word, double pixelsPerEm);

} // namespace engine
