#pragma once

#include "image_kit/raster/raster_image.h"

// A box of an image, or for a null box all of it, as a new record with the source's context and resolutions, which the
// caller frees. Null for a null source, one without pixels or whose rows do not fit its kind, a box of no pixels, and
// when memory runs out.

namespace kit {

/// Binary8, of the box as FitBoxToImage places it. Gray8 is refused, and Rgb24 gives a blank image. With `half` a pixel
/// is ink when any of 2 x 2 source pixels is, the resolutions are halved and HalfResolution is set.
RasterImage* RasterImage_CropToBinary(const RasterImage* source, const KitRect* box, int half);

/// Gray8, of the box as FitBoxToImage places it. Ink becomes black, and colour gray by BgrRowToGray.
RasterImage* RasterImage_CropToGray(const RasterImage* source, const KitRect* box);

/// Without `share`, RasterImage_Duplicate. With it, a record of the source's kind word over the source's own rows,
/// which must outlive it; the box is cut to the image. A view of a Bits1 box is widened to whole bytes, and the pixels
/// gained are cleared *in the source*.
RasterImage* RasterImage_CropView(const RasterImage* source, const KitRect* box, int share);

} // namespace kit
