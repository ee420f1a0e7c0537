#pragma once

#include "image_interface/ocr_image.h"
#include "image_kit/raster/raster_image.h"
#include "vectorizer/path_point_list.h"

#include <cstddef>
#include <cstdint>

namespace framework::core::ocr {

class COCR_Image final : public IOCR_Image {
public:
    /// What the caller said of its pixels, at full width: cut to 32 bits, a huge side could pass for a valid one.
    struct Format {
        size_t width;
        size_t height;
        size_t channels;
        size_t bits;
    };

    COCR_Image(uint8_t* data, const Format& format, bool rowsAligned4, bool swapRB);

    void Release() override { delete this; }
    PathHolder GetPathData() override;

    /// Null when the pixels were refused.
    const kit::RasterImage* Raster() const { return m_raster.get(); }

private:
    ~COCR_Image() override = default;

    kit::RasterImage* WrapPixels(uint8_t* data, bool rowsAligned4, bool swapRB) const;

    Format m_format;
    kit::ImagePtr m_raster;
};

/// The outlines of a Binary8 image, for FreePathPointList. Null when the kit runs out of memory; std::bad_alloc when
/// the vectoriser does.
Depixelize::PathPointList* RasterImage_Vectorize(const kit::RasterImage* image);

} // namespace framework::core::ocr
