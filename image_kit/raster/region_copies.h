#pragma once

#include "image_kit/raster/raster_image.h"

// Copying a box between two images, every pixel to its own coordinates. The box is cut to both images. Without a box
// their whole overlap is copied and `dest` takes the source's resolutions. Each answers 1, or 0 with `dest` untouched
// for a null image, one without pixels or whose rows do not fit its kind, and a box of which nothing is left.

namespace kit {

/// From Bits1 or Binary8 to either or to Gray8, where ink is black. A Gray8 source is refused; any other pair of kinds
/// copies no pixels.
int RasterImage_CopyRegion(RasterImage* dest, const RasterImage* source, const KitRect* box);

/// From Gray8 to Gray8. A Binary8 image is refused; any other pair of kinds copies no pixels.
int RasterImage_CopyRegionGray8(RasterImage* dest, const RasterImage* source, const KitRect* box);

/// One byte for each column, whatever it means; Bits1 rows are too short for that and are refused. Without a box `dest`
/// also takes the source's kind word, attributes and region box, and is refused if its rows are too short for that
/// kind.
int RasterImage_CopyRegionRaw(RasterImage* dest, const RasterImage* source, const KitRect* box);

} // namespace kit
