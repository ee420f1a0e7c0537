/*
 * Creates image records with their rows, checks that the rows suit the kind, and releases both.
 * The creating functions all end in CreateImage, which makes the record first and then its row
 * table, with ImagePtr freeing the record if the rows cannot be had. Release runs the other way:
 * RasterImage_ReleaseRows reads size, kind and row storage from the record, so it must come before
 * the record itself is freed. An operation in place builds a second image and swaps it in through
 * ReplaceContents.
 */
#include "image_kit/raster/raster_image.h"

#include "image_kit/base/error_slot.h"
#include "image_kit/base/matrix.h"
#include "image_kit/base/memory.h"
#include "image_kit/raster/pixels.h"

#include <algorithm>
#include <utility>

namespace kit {
namespace {

constexpr int16_t kDefaultResolution = 300;
// Sets all eight pixels of a Bits1 byte.
constexpr int kAllInk = 0xFF;

// Compares the whole value, so a kind with any flag added, such as 0x8001, becomes Gray8.
// CreateImageLike therefore passes the bare layout kind and restores the full word afterwards.
RasterKind KnownKind(int kind)
{
    return kind == Bits1 || kind == Binary8 || kind == Rgb24 ? static_cast<RasterKind>(kind) : Gray8;
}

// `rows`, `next`, `left` and `top` are not assigned here and hold what AllocRecord left in them.
ImagePtr CreateRecord(int16_t width, int16_t height, RasterKind kind, KitContext* ctx)
{
    ImagePtr image(AllocRecord<RasterImage>().release());
    if (!image) {
        Error_Report(nullptr, kErrorNoMemory, nullptr, 1, nullptr, 0);
        return nullptr;
    }
    image->width = width;
    image->height = height;
    image->xResolution = kDefaultResolution;
    image->yResolution = kDefaultResolution;
    image->kind = kind;
    image->attributes = kAttribute1 | kAttribute4;
    image->rowStorage = RowsInOneBlock;
    // The box edges are inclusive, so width 100 gives 99; width 0 gives 0 rather than -1.
    image->right = static_cast<int16_t>(std::max(width - 1, 0));
    image->bottom = static_cast<int16_t>(std::max(height - 1, 0));
    image->context = ctx;
    image->setMasks = kSetMasks;
    image->clearMasks = kClearMasks;
    image->leftMasks = kLeftMasks;
    return image;
}

} // namespace

ImagePtr CreateImage(int64_t width, int64_t height, int kind, int fill, KitContext* ctx)
{
    if (width < 0 || width > kMaxImageSide || height > kMaxImageSide)
        return nullptr;
    // Keeps the narrowing below from wrapping: -65535 cast to int16_t would become 1 and pass for
    // a real height.
    height = std::max<int64_t>(height, INT16_MIN);
    ImagePtr image = CreateRecord(static_cast<int16_t>(width), static_cast<int16_t>(height), KnownKind(kind), ctx);
    if (!image || height < 1)
        return image;

    const int rowBytes = RasterImage_RowBytes(image.get());
    if (fill == kNoFill)
        image->rows = Matrix_AllocBytesForOverwrite(rowBytes, image->height);
    else
        image->rows = Matrix_AllocBytes(rowBytes, image->height, kind == Bits1 && fill != 0 ? kAllInk : fill);
    // If the table could not be allocated, `image` still owns the record and frees it on return.
    return image->rows ? std::move(image) : nullptr;
}

ImagePtr CreateImageLike(const RasterImage& model, int64_t width, int64_t height, int fill)
{
    // LayoutKind gives the same row length as the model's full kind word, so storing that word
    // below does not change how the rows are read.
    ImagePtr image = CreateImage(width, height, LayoutKind(model), fill, model.context);
    if (image) {
        image->kind = model.kind;
        image->xResolution = model.xResolution;
        image->yResolution = model.yResolution;
        image->attributes = model.attributes;
    }
    return image;
}

// The clamp turns kNoFill, which is -1, into 0, so rows made through this function are always
// filled.
int RasterImage_Create(RasterImage** out, int width, int height, int kind, int fill, KitContext* ctx)
{
    if (!out)
        return 0;
    *out = CreateImage(width, height, kind, std::clamp(fill, 0, UINT8_MAX), ctx).release();
    return *out != nullptr;
}

// The kind is chosen before the fill is clamped: -5 gives a Gray8 image filled with 0, not a
// Binary8 one.
RasterImage* RasterImage_CreateBlank(int width, int height, int fill)
{
    RasterImage* image = nullptr;
    RasterImage_Create(&image, width, height, fill ? Gray8 : Binary8, fill, nullptr);
    return image;
}

RasterImage* RasterImage_FromPixels(const uint8_t* buffer, int width, int height, int channels)
{
    if (!buffer || width < 1 || height < 1 || (channels != 1 && channels != RgbPixels::kBytes))
        return nullptr;
    ImagePtr image = CreateImage(width, height, channels == 1 ? Gray8 : Rgb24, kNoFill, nullptr);
    // One copy serves all rows because they lie in one block from row 0. The size_t factor comes
    // first to widen the product: 32767 * 32767 * 3 does not fit an int.
    if (image)
        std::copy_n(buffer, size_t{1} * width * height * channels, image->rows[0]);
    return image.release();
}

int RasterImage_UseOneBlockRows()
{
    return 1;
}

int RasterImage_Free(RasterImage** image)
{
    if (!image)
        return 0;
    for (RasterImage* link = std::exchange(*image, nullptr); link;) {
        RasterImage_ReleaseRows(link);
        // `link->next` is read as an argument before the exchange hands the old record to
        // Mem_Free, so no freed record is read.
        Mem_Free(std::exchange(link, link->next));
    }
    return 1;
}

// Images chained to this one are freed too, their rows as their own `rowStorage` says. Only the
// local pointer is set to null; the caller's still holds the old address.
int RasterImage_FreeKeepRows(RasterImage* image)
{
    if (image)
        RasterImage_SetRowsNotOwned(image);
    return RasterImage_Free(&image);
}

void RasterImage_ReleaseRows(RasterImage* image)
{
    if (!image)
        return;
    uint8_t** table = std::exchange(image->rows, nullptr);
    // Tested first because a borrowed buffer may also carry RowsInOneBlock. The sizes passed below
    // are worked out from width, height and kind, which must still describe the rows.
    if (RasterImage_HasRowsNotOwned(image))
        Mem_Free(table);
    else if (RasterImage_HasRowsInOneBlock(image))
        Matrix_FreeBlock(table, RasterImage_RowBytes(image), image->height);
    else
        Matrix_FreeRows(table, RasterImage_RowBytes(image), image->height);
}

// `rowStorage` has to travel with `rows`, or the wrong release would follow, and width and kind
// with them for the row length. Resolutions, attributes, region box and `next` stay with their
// record.
int RasterImage_SwapContents(RasterImage* a, RasterImage* b)
{
    if (!a || !b)
        return 0;
    std::swap(a->width, b->width);
    std::swap(a->height, b->height);
    std::swap(a->rows, b->rows);
    std::swap(a->rowStorage, b->rowStorage);
    std::swap(a->kind, b->kind);
    std::swap(a->context, b->context);
    return 1;
}

// After the swap `result` holds the former rows and frees them when it goes out of scope.
RasterImage* ReplaceContents(RasterImage* image, ImagePtr result)
{
    return RasterImage_SwapContents(image, result.get()) ? image : nullptr;
}

// A width of 10 takes (10 + 7) >> 3 = 2 bytes in Bits1, 30 in Rgb24 and 10 otherwise.
int RasterImage_RowBytes(const RasterImage* image)
{
    return image ? WithPixels(*image, [&](auto pixels) { return pixels.RowBytes(image->width); }) : 0;
}

bool RowsFitKind(const RasterImage* image)
{
    if (!image || image->width < 0 || image->height < 0)
        return false;
    if (image->height == 0)
        return true;
    if (!image->rows)
        return false;
    if (image->width == 0)
        return true;
    // Only the first and last row pointers are looked at; the ones between are taken on trust.
    if (!image->rows[0] || !image->rows[image->height - 1])
        return false;
    // The distance between two rows shows their real length only inside one block. If a Gray8
    // image 10 wide is relabelled Rgb24, its rows may lie 10 bytes apart where 30 are needed, and
    // it is refused. A single row has no neighbour to measure against.
    const bool ownsOneBlock = RasterImage_HasRowsInOneBlock(image) && !RasterImage_HasRowsNotOwned(image);
    return !ownsOneBlock || image->height == 1 || image->rows[1] - image->rows[0] >= RasterImage_RowBytes(image);
}

bool HasPixels(const RasterImage* image)
{
    return RowsFitKind(image) && image->width > 0 && image->height > 0;
}

// A kind word with no kind bit passes as well, since WithPixels reads such rows as bytes.
bool RowsFitBytePixels(const RasterImage* image)
{
    return RowsFitKind(image) && !RasterImage_IsBits1(image) && !RasterImage_IsRgb24(image);
}

} // namespace kit
