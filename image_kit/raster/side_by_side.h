#pragma once

#include "image_kit/raster/raster_image.h"

namespace kit {

/// A new record of the kind and context of `image`, which the caller frees: `second` is below an image that is wider
/// than high, and right of any other. Ink comes out black. Beside Rgb24, a `second` whose kind word is not exactly
/// Rgb24, Gray8 or Binary8 comes out all black.
///
/// Null for a null image, one without pixels or whose rows do not fit its kind, an `image` that is neither Rgb24 nor
/// Gray8, Rgb24 beside Gray8, different sizes, too large a result, and when memory runs out.
RasterImage* RasterImage_ComposeSideBySide(const RasterImage* image, const RasterImage* second);

} // namespace kit
