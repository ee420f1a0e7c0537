/*
 * Approximates a small rotation by vertical shifts. RasterImage_ShearRotate duplicates the image,
 * and Shear then writes each row of the original from the duplicate, moving to a neighbouring
 * source row whenever the accumulated slope has crossed a whole one.
 */
#include "image_kit/geometry/shear.h"

#include "image_kit/raster/duplicate.h"
#include "image_kit/raster/pixels.h"

#include <array>
#include <cstdlib>

namespace kit {
namespace {

constexpr int kLastStep = 15;
// One row in fixed point; positions below are in units of 1/100000 row.
constexpr int kRow = 100000;

// By thirds of a degree, scaled by kRow.
constexpr std::array<int, kLastStep + 1> ShearSineTable = {0,    582,  1164, 1745, 2326, 2908, 3490, 4071,
                                                           4653, 5233, 5814, 6395, 6976, 7556, 8136, 8716};
// The index is the step without its sign: 15 is 5 degrees, whose cosine is 0.99619.
constexpr std::array<int, kLastStep + 1> ShearCosineTable = {100000, 99998, 99993, 99985, 99973, 99958, 99939, 99917,
                                                             99892,  99863, 99831, 99795, 99756, 99714, 99668, 99619};

/// `columnCount` columns of `Pixels`, each of which is `columnWidth` pixels of the image wide.
template <class Pixels>
void Shear(const RasterImage& source, RasterImage& image, int step, int columnCount, int columnWidth,
           typename Pixels::Value uncovered)
{
    // At most 8 * 8716 = 69,728, less than a row, so a single `if` per column is enough to keep
    // up.
    const int climb = columnWidth * ShearSineTable[std::abs(step)];
    for (int y = 0; y < source.height; ++y) {
        // Half a row is added for rounding. The product needs 64 bits from row 21,475 on.
        const int64_t start = kRow / 2 + int64_t{y} * ShearCosineTable[std::abs(step)];
        auto from = static_cast<int>(start / kRow);
        // The distance covered towards the next row, whichever way the slope goes. At step 15 row
        // 0 starts with 50,000 and gains 8,716 a column, so columns 0 to 5 read row 0 and column
        // 6, at 102,296, reads row 1.
        auto towardsNext = static_cast<int>(step > 0 ? start % kRow : kRow - start % kRow);
        for (int x = 0; x < columnCount; ++x, towardsNext += climb) {
            if (towardsNext > kRow) {
                from += step > 0 ? 1 : -1;
                towardsNext -= kRow;
            }
            const bool isCovered = from >= 0 && from < source.height;
            Pixels::Set(image.rows[y], x, isCovered ? Pixels::Get(source.rows[from], x) : uncovered);
        }
    }
}

} // namespace

int RasterImage_ShearRotate(RasterImage* image, int step)
{
    if (!RowsFitKind(image) || step < -kLastStep || step > kLastStep)
        return 0;
    if (step == 0 || !HasPixels(image))
        return 1;
    // A row is also read for rows written later, so the pixels must come from a copy.
    const ImagePtr source(RasterImage_Duplicate(image, nullptr));
    if (!source)
        return 0;
    if (LayoutKind(*image) == Rgb24)
        Shear<RgbPixels>(*source, *image, step, image->width, 1, {kWhite, kWhite, kWhite});
    else
        Shear<BytePixels>(*source, *image, step, RasterImage_RowBytes(image), RasterImage_IsBits1(image) ? 8 : 1,
                          kWhite);
    return 1;
}

} // namespace kit
