/*
 * Resizes images and integer matrices by picking or repeating values, without blending. The
 * in-place image functions give SampleNearest a rule from result line to source line and pass its
 * answer to ReplaceContents, so the source stays whole until the result is complete. Halving and
 * matrix enlargement have loops of their own.
 */
#include "image_kit/geometry/resampling.h"

#include "image_kit/base/matrix.h"
#include "image_kit/geometry/nearest_sampling.h"

#include <algorithm>
#include <utility>

namespace kit {
namespace {

constexpr int kTenths = 10;
constexpr int kPercent = 100;
constexpr int64_t kThousandths = 1000;

// `width` counts result pixels, so twice as many are read from each row. The order is upper left,
// upper right, lower left, lower right: 0, 7 over 9, 0 gives 7.
void HalveRows(const uint8_t* upper, const uint8_t* lower, int width, uint8_t* half)
{
    const auto firstInk = [](uint8_t a, uint8_t b) { return a != 0 ? a : b; };
    for (int x = 0; x < width; ++x)
        half[x] = firstInk(firstInk(upper[2 * x], upper[2 * x + 1]), firstInk(lower[2 * x], lower[2 * x + 1]));
}

} // namespace

RasterImage* RasterImage_ReduceHalfAny(const RasterImage* image)
{
    if (!RowsFitBytePixels(image) || !image->rows)
        return nullptr;
    // An odd last row or column is dropped: 5 x 7 becomes 2 x 3.
    ImagePtr half = CreateImageLike(*image, image->width / 2, image->height / 2, kNoFill);
    if (!half)
        return nullptr;
    for (const auto edge : {&RasterImage::left, &RasterImage::right, &RasterImage::top, &RasterImage::bottom})
        (*half).*edge = static_cast<int16_t>(image->*edge >> 1);
    for (int y = 0; y < half->height; ++y)
        HalveRows(image->rows[2 * y], image->rows[2 * y + 1], half->width, half->rows[y]);
    return half.release();
}

RasterImage* RasterImage_EnlargeTenths(RasterImage* image, int tenths)
{
    if (tenths <= kTenths || tenths > 2 * kTenths || !RowsFitBytePixels(image))
        return image;
    ImagePtr result =
        CreateImageLike(*image, image->width * tenths / kTenths, image->height * tenths / kTenths, kNoFill);
    // At 15 tenths a width of 4 becomes 6, and the columns come from 0, 0, 1, 2, 2, 3. As the
    // sides were rounded down, the last index stays inside the source.
    const auto lineOf = [tenths](int index) { return index * kTenths / tenths; };
    ReplaceContents(image, SampleNearest(*image, std::move(result), 0, lineOf, lineOf));
    return image;
}

int RasterImage_ResampleThousandths(RasterImage* image, int xStep, int yStep)
{
    if (!RowsFitKind(image) || (image->kind != Rgb24 && !RowsFitBytePixels(image)) || xStep < 1 || yStep < 1)
        return 0;
    // A step of 500 doubles a side and 2000 halves it. The 64-bit constant keeps the products from
    // overflowing, and the fill of 0 is what remains in the margin of 1 below.
    ImagePtr result =
        CreateImage(image->width * kThousandths / xStep, image->height * kThousandths / yStep, image->kind, 0, nullptr);
    const auto every = [](int64_t step) {
        return [step](int index) { return static_cast<int>(index * step / kThousandths); };
    };
    return ReplaceContents(image, SampleNearest(*image, std::move(result), 1, every(xStep), every(yStep))) != nullptr;
}

int Matrix_EnlargeInt(int32_t*** matrix, int cols, int rows, int percentX, int percentY)
{
    if (!matrix)
        return 0;
    // Only full hundreds count: 250 percent repeats a value twice, and anything from 0 to 99 gives
    // an empty result.
    const int factorX = percentX / kPercent;
    const int factorY = percentY / kPercent;
    const int64_t newCols = int64_t{factorX} * cols;
    const int64_t newRows = int64_t{factorY} * rows;
    if (newCols < 1 || newRows < 1) {
        Matrix_FreeInt(std::exchange(*matrix, nullptr));
        return 1;
    }
    // Two negative numbers multiply to a positive size, so the signs need a test of their own.
    if (!*matrix || cols < 0 || rows < 0 || newCols > INT32_MAX || newRows > INT32_MAX)
        return 0;
    int32_t** enlarged = Matrix_AllocInt(static_cast<int>(newCols), static_cast<int>(newRows));
    if (!enlarged)
        return 0;

    // Each source row is widened once into the first of its `factorY` rows and then copied to the
    // others.
    for (int y = 0; y < rows; ++y) {
        int32_t** copies = enlarged + y * factorY;
        for (int x = 0; x < cols; ++x)
            std::fill_n(copies[0] + x * factorX, factorX, (*matrix)[y][x]);
        for (int copy = 1; copy < factorY; ++copy)
            std::copy_n(copies[0], newCols, copies[copy]);
    }
    // The old matrix is freed only now, so a failed allocation leaves the caller's matrix intact.
    Matrix_FreeInt(std::exchange(*matrix, enlarged));
    return 1;
}

} // namespace kit
