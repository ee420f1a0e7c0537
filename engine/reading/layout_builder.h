#pragma once

#include "engine/imaging/raster.h"
#include "engine/objects/layout_records.h"
#include "engine/reading/findings.h"

namespace engine {

struct PageLayout {
    LayoutRecord layout;
    /// The page in black and white, with every word black on white whatever its colours.
    Raster ink;
};

/// Holds the findings against the page's pixels, for the characters' rectangles, the grounds and the rules' sizes.
/// The grounds are the colours of `page`, while the ink is told from its ground in `tones`, the same page as it was
/// read. `pageInk` is the whole page, black on white.
PageLayout BuildLayout(const Findings& findings, const Raster& page, const Raster& tones, const Raster& pageInk,
                       int dpi);

} // namespace engine
