#include "image_interface/internal/raster_wrappers.h"

#include "image_kit/io/bmp_format.h"

#include <algorithm>

namespace framework::core::ocr {
namespace {

constexpr size_t kRowAlignment = 4;

bool AreUsablePixels(const uint8_t* data, size_t width, size_t height)
{
    return data && std::min(width, height) >= 1 && std::max(width, height) <= kit::kMaxImageSide;
}

size_t SourceStride(const kit::RasterImage& image, bool rowsAligned4)
{
    const size_t rowBytes = kit::RasterImage_RowBytes(&image);
    return rowsAligned4 ? (rowBytes + kRowAlignment - 1) / kRowAlignment * kRowAlignment : rowBytes;
}

kit::RasterImage* WrapRows(kit::RasterKind kind, const RasterOwner* owner, uint8_t* data, size_t width, size_t height,
                           bool rowsAligned4)
{
    // Width 0 gives a table of rows and no pixels.
    kit::RasterImage* image = nullptr;
    if (!AreUsablePixels(data, width, height) ||
        !kit::RasterImage_Create(&image, 0, static_cast<int>(height), kind, 0, ContextOf(owner)))
        return nullptr;

    image->width = static_cast<int16_t>(width);
    kit::RasterImage_SetRowsNotOwned(image);
    const size_t stride = SourceStride(*image, rowsAligned4);
    for (size_t y = 0; y < height; ++y)
        image->rows[y] = data + y * stride;
    return image;
}

} // namespace

kit::RasterImage* WrapBits1Rows(const RasterOwner* owner, uint8_t* data, size_t width, size_t height, bool rowsAligned4)
{
    return WrapRows(kit::Bits1, owner, data, width, height, rowsAligned4);
}

kit::RasterImage* WrapGray8Rows(const RasterOwner* owner, uint8_t* data, size_t width, size_t height, bool rowsAligned4)
{
    return WrapRows(kit::Gray8, owner, data, width, height, rowsAligned4);
}

kit::RasterImage* CopyRgb24Pixels(const RasterOwner* owner, int /*reserved*/, const uint8_t* data, size_t width,
                                  size_t height, bool rowsAligned4, bool swapRB)
{
    if (!AreUsablePixels(data, width, height))
        return nullptr;
    kit::ImagePtr image =
        kit::CreateImage(static_cast<int>(width), static_cast<int>(height), kit::Rgb24, kit::kWhite, ContextOf(owner));
    if (!image)
        return nullptr;

    const size_t stride = SourceStride(*image, rowsAligned4);
    for (size_t y = 0; y < height; ++y) {
        if (swapRB)
            kit::SwapRedAndBlue(data + y * stride, image->width, image->rows[y]);
        else
            std::copy_n(data + y * stride, kit::RasterImage_RowBytes(image.get()), image->rows[y]);
    }
    return image.release();
}

} // namespace framework::core::ocr
