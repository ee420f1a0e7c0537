#pragma once

#include "image_interface/ocr_image.h"
#include "image_kit/raster/raster_image.h"
#include "vectorizer/path_point_list.h"

#include <cstddef>
#include <cstdint>

namespace framework::core::ocr {

/// What the caller said of its pixels, at full width: cut to 32 bits, a huge side could pass for a valid one.
struct PixelFormat {
    size_t width;
    size_t height;
    size_t channels;
    size_t bits;
};

/// See IOCR_Image::Create.
IOCR_Image* MakeImage(uint8_t* data, const PixelFormat& format, bool rowsAligned4, bool swapRB);

/// The record behind an image from MakeImage; null when its pixels were refused.
const kit::RasterImage* RasterOf(const IOCR_Image& image);

/// The outlines of a Binary8 image, for FreePathPointList. Null when the kit runs out of memory; std::bad_alloc when
/// the vectoriser does.
Depixelize::PathPointList* RasterImage_Vectorize(const kit::RasterImage* image);

} // namespace framework::core::ocr
