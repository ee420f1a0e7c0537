/*
 * Puts a caller's pixels behind the IOCR_Image interface and traces their outlines on request. The
 * constructor wraps or copies the pixels once and keeps the record, which is null if they were
 * refused. GetPathData passes that record to OutlineOf, which has two-tone pixels traced and
 * copies the outline into a path of its own. No outline is kept, so each call traces the pixels as
 * they are at that moment.
 */
#include "image_interface/internal/image.h"

#include "image_interface/internal/glyph_path_data.h"
#include "image_interface/internal/raster_wrappers.h"
#include "image_kit/base/memory.h"
#include "image_kit/raster/conversions.h"
#include "vectorizer/vectorize_glyph.h"

#include <new>

namespace framework::core::ocr {
namespace {

constexpr size_t kRgbChannels = 3;

// Local to this file: MinGW exports the type information of any other class that derives from an exported one.
class COCR_Image final : public IOCR_Image {
public:
    COCR_Image(uint8_t* data, const PixelFormat& format, bool rowsAligned4, bool swapRB)
        : m_format(format), m_raster(WrapPixels(data, rowsAligned4, swapRB))
    {}

    void Release() override { delete this; }
#if QUILLORN_OCR_SPELLED_OUT_ABI
    PathHolder* GetPathData(PathHolder* result) noexcept override;
#else
    PathHolder GetPathData() override;
#endif

    const kit::RasterImage* Raster() const
    {
        return m_raster.get();
    }

private:
    ~COCR_Image() override = default;

    kit::RasterImage* WrapPixels(uint8_t* data, bool rowsAligned4, bool swapRB) const;

    // Must stay above `m_raster`: members are built in the order of declaration, and WrapPixels
    // reads the format while `m_raster` is being built.
    PixelFormat m_format;
    kit::ImagePtr m_raster;
};

Depixelize::PathPointList* VectorizeIfTwoTone(const kit::RasterImage* raster)
{
    if (kit::RasterImage_IsBinary8(raster))
        return RasterImage_Vectorize(raster);
    if (!kit::RasterImage_IsBits1(raster))
        return nullptr;
    // RasterImage_Vectorize reads one byte a pixel, so packed bits are first unpacked into a
    // separate record, which is freed on return.
    const kit::ImagePtr unpacked(kit::RasterImage_Bits1ToBinary(raster));
    return unpacked ? RasterImage_Vectorize(unpacked.get()) : nullptr;
}

kit::RasterImage* COCR_Image::WrapPixels(uint8_t* data, bool rowsAligned4, bool swapRB) const
{
    const auto [width, height, channels, bits] = m_format;
    if (channels == kRgbChannels)
        return CopyRgb24Pixels(nullptr, /*reserved=*/0, data, width, height, rowsAligned4, swapRB);
    if (channels != 1)
        return nullptr;
    return bits == 1 ? WrapBits1Rows(nullptr, data, width, height, rowsAligned4)
                     : WrapGray8Rows(nullptr, data, width, height, rowsAligned4);
}

PathHolder OutlineOf(const kit::RasterImage* raster)
{
    // The list has an owner while MakePathData copies it, so it is freed even if that throws.
    const Depixelize::PathPointListPtr list(raster ? VectorizeIfTwoTone(raster) : nullptr);
    return list ? MakePathData(list.get()) : PathHolder();
}

#if QUILLORN_OCR_SPELLED_OUT_ABI
PathHolder* COCR_Image::GetPathData(PathHolder* result) noexcept
{
    // A host of Microsoft's compiler could not catch what GCC's runtime throws.
    try {
        // Placement new does not destroy what `result` held before. An empty holder owns nothing,
        // so building over one loses nothing.
        return new (result) PathHolder(OutlineOf(m_raster.get()));
    } catch (...) {
        return new (result) PathHolder();
    }
}
#else
PathHolder COCR_Image::GetPathData()
{
    return OutlineOf(m_raster.get());
}
#endif

} // namespace

IOCR_Image* MakeImage(uint8_t* data, const PixelFormat& format, bool rowsAligned4, bool swapRB)
{
    return new COCR_Image(data, format, rowsAligned4, swapRB);
}

const kit::RasterImage* RasterOf(const IOCR_Image& image)
{
    // The cast is not checked, so `image` must come from MakeImage.
    return static_cast<const COCR_Image&>(image).Raster();
}

Depixelize::PathPointList* RasterImage_Vectorize(const kit::RasterImage* image)
{
    const size_t width = image->width;
    const auto pixels = kit::AllocBlock<uint8_t>(width * image->height);
    if (!pixels)
        return nullptr;
    // Rows may be padded in the caller's memory, but the tracer gets them back to back: with a
    // width of 10, row 2 starts at byte 20.
    for (int y = 0; y < image->height; ++y)
        kit::Mem_Move(&pixels[y * width], image->rows[y], width);
    return Depixelize::VectorizeGlyph(pixels.get(), image->width, image->height, /*reserved=*/1, /*debugSvg=*/false);
}

} // namespace framework::core::ocr
