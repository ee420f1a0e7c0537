/*
 * Makes kit records from a caller's pixels, either with rows that point into the caller's memory
 * or with a copy. One-channel pixels go through WrapRows and colour through CopyRgb24Pixels; both
 * check the sides first and share one way to find the distance between source rows. The variants
 * that fill an output pointer wrap these two with StoreFlagged, which sets a context flag before
 * the record is made, so the flag stays set even if that fails. The rest creates images from a
 * number or passes rows through a buffer.
 */
#include "image_interface/internal/raster_wrappers.h"

#include "image_kit/base/context.h"
#include "image_kit/base/memory.h"
#include "image_kit/io/bmp_format.h"

#include <algorithm>

namespace framework::core::ocr {
namespace {

constexpr size_t kRowAlignment = 4;

bool AreUsablePixels(const uint8_t* data, size_t width, size_t height)
{
    // The sides are compared at full width, so the later casts to `int` and `int16_t` lose
    // nothing. Cut to 16 bits first, a width of 65,537 would pass as 1.
    return data && std::min(width, height) >= 1 && std::max(width, height) <= kit::kMaxImageSide;
}

size_t SourceStride(const kit::RasterImage& image, bool rowsAligned4)
{
    const size_t rowBytes = kit::RasterImage_RowBytes(&image);
    // Rounds up to the next multiple of 4: 10 bytes become (10 + 3) / 4 * 4 = 12, and 12 stay 12.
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

    // The width must be set before SourceStride is called, because the size of a row is worked out
    // from the record, which was created with width 0.
    image->width = static_cast<int16_t>(width);
    // The rows stored below belong to the caller and are not the kit's to free.
    kit::RasterImage_SetRowsNotOwned(image);
    const size_t stride = SourceStride(*image, rowsAligned4);
    for (size_t y = 0; y < height; ++y)
        image->rows[y] = data + y * stride;
    return image;
}

template <class Make>
int StoreFlagged(const RasterOwner* owner, kit::RasterImage** out, const uint8_t* data, int width, int height,
                 Make make)
{
    // Negative sides must stop here, since `make` turns them into `size_t`. A side above the upper
    // limit does get past: the flag is then set, `*out` becomes null and the answer is 0.
    if (!out || !data || width < 1 || height < 1)
        return 0;
    kit::KitContext_SetFlag(1, ContextOf(owner));
    *out = make();
    return *out != nullptr;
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

    // The record is created with the real width, so it gives the size of a source row too. A width
    // of 5 takes 15 bytes, and with `rowsAligned4` the source rows start 16 bytes apart.
    const size_t stride = SourceStride(*image, rowsAligned4);
    for (size_t y = 0; y < height; ++y) {
        if (swapRB)
            kit::SwapRedAndBlue(data + y * stride, image->width, image->rows[y]);
        else
            std::copy_n(data + y * stride, kit::RasterImage_RowBytes(image.get()), image->rows[y]);
    }
    return image.release();
}

kit::RasterImage* WrapGray8RowsFlagged(const RasterOwner* owner, uint8_t* data, size_t width, size_t height,
                                       bool rowsAligned4)
{
    // WrapGray8Rows makes the same test again; it is made here as well so that refused pixels
    // leave the flag alone.
    if (AreUsablePixels(data, width, height))
        kit::KitContext_SetFlag(1, ContextOf(owner));
    return WrapGray8Rows(owner, data, width, height, rowsAligned4);
}

int WrapGray8RowsInto(const RasterOwner* owner, kit::RasterImage** out, uint8_t* data, int width, int height)
{
    return StoreFlagged(owner, out, data, width, height,
                        [&] { return WrapGray8Rows(owner, data, width, height, /*rowsAligned4=*/false); });
}

int CopyBgrPixelsInto(const RasterOwner* owner, kit::RasterImage** out, const uint8_t* data, int width, int height)
{
    return StoreFlagged(owner, out, data, width, height, [&] {
        return CopyRgb24Pixels(owner, /*reserved=*/0, data, width, height, /*rowsAligned4=*/false, /*swapRB=*/true);
    });
}

int RasterImage_CreateByCode(const RasterOwner* owner, kit::RasterImage** out, int width, int height, int code)
{
    kit::KitContext_SetFlag(1, ContextOf(owner));
    const auto create = [&](kit::RasterKind kind, int fill) {
        return kit::RasterImage_Create(out, width, height, kind, fill, ContextOf(owner));
    };
    // The code is limited before its sign is changed, because the smallest `int` has no positive
    // counterpart. A code of -40 fills with 40, and one below `-kWhite` fills with `kWhite`.
    if (code < 0)
        return create(kit::Rgb24, -std::max(code, -kit::kWhite));
    if (code == 0)
        return create(kit::Bits1, 0);
    // The code doubles as the fill value: 1 gives Binary8 filled with 1, and 200 gives Gray8
    // filled with 200.
    return create(code == 1 ? kit::Binary8 : kit::Gray8, code);
}

int RasterImage_MakeByCode(const RasterOwner* owner, kit::RasterImage** out, int width, int height, int code)
{
    return RasterImage_CreateByCode(owner, out, width, height, code);
}

int RasterImage_CopyRowsThroughBuffer(kit::RasterImage* image)
{
    if (!kit::RowsFitKind(image))
        return 0;
    // An image with nothing to copy counts as done.
    if (!kit::HasPixels(image) || kit::RasterImage_IsBits1(image))
        return 1;
    const size_t rowBytes = kit::RasterImage_RowBytes(image);
    const auto scratch = kit::AllocBlock<uint8_t>(rowBytes * image->height);
    if (!scratch)
        return 0;
    for (int y = 0; y < image->height; ++y)
        std::copy_n(image->rows[y], rowBytes, &scratch[y * rowBytes]);
    // Writing starts only after all rows have been read.
    for (int y = 0; y < image->height; ++y)
        std::copy_n(&scratch[y * rowBytes], rowBytes, image->rows[y]);
    return 1;
}

} // namespace framework::core::ocr
